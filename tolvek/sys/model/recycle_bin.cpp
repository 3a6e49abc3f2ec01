// The trash as the desktop keeps it: the file goes to "<data folder>/Trash/files/<name>"
// and a record "<data folder>/Trash/info/<name>.trashinfo" says where it came from and
// when, so that the file manager can put it back:
//
//   [Trash Info]
//   Path=<the original absolute path, UTF-8, percent-encoded>
//   DeletionDate=<local time, YYYY-MM-DDThh:mm:ss>
//
// The record is created first and exclusively, which reserves the name; a name that is
// taken gets ".2", ".3", ... appended.
#include "tolvek/sys/model/recycle_bin.h"

#include <cstdio>
#include <ctime>
#include <string>

#include "platform/kernel/codepage.h"
#include "platform/kernel/file.h"
#include "platform/shell/special_folder.h"
#include "tolvek/sys/model/model_paths.h"

namespace sys {

namespace {

constexpr int kMaxNameTries = 100;

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int n = static_cast<int>(text.size());
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), n, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return {};
    std::string out(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), n, out.data(), bytes, nullptr, nullptr);
    return out;
}

// Percent-encodes everything but the unreserved characters and "/".
std::string EncodePath(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
    }
    return out;
}

bool EnsureFolder(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return CreateDirectoryW(folder.c_str(), nullptr) != FALSE;
}

std::string DeletionRecord(const std::wstring& original) {
    std::wstring slashed = original;
    for (wchar_t& c : slashed)
        if (c == L'\\') c = L'/';
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[64];
    std::snprintf(date, sizeof date, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return "[Trash Info]\nPath=" + EncodePath(Utf8(slashed)) + "\nDeletionDate=" + date + "\n";
}

bool WriteWhole(HANDLE file, const std::string& text) {
    DWORD written = 0;
    return WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
           written == text.size();
}

} // namespace

bool MoveToRecycleBin(const std::wstring& path) {
    wchar_t data[MAX_PATH];
    if (path.empty() || !SHGetSpecialFolderPathW(nullptr, data, CSIDL_LOCAL_APPDATA, TRUE)) return false;
    const std::wstring trash = std::wstring(data) + L"/Trash";
    const std::wstring files = trash + L"/files";
    const std::wstring info = trash + L"/info";
    if (!EnsureFolder(trash) || !EnsureFolder(files) || !EnsureFolder(info)) return false;

    const std::wstring name = FileNameOf(path);
    const std::string record = DeletionRecord(path);
    for (int i = 1; i <= kMaxNameTries; ++i) {
        const std::wstring trashName = i == 1 ? name : name + L"." + std::to_wstring(i);
        const std::wstring infoPath = info + L"/" + trashName + L".trashinfo";
        HANDLE file = CreateFileW(infoPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) continue; // taken (or not writable: every try then fails alike)
        const bool written = WriteWhole(file, record);
        const bool closed = CloseHandle(file) != FALSE;
        if (written && closed && MoveFileExW(path.c_str(), (files + L"/" + trashName).c_str(), 0))
            return true;
        DeleteFileW(infoPath.c_str());
        return false;
    }
    return false;
}

} // namespace sys
