// Moving items to the home trash.
//
// Layout ($XDG_DATA_HOME/Trash, each folder made with mode 0700 when missing):
//   files/<name>            the trashed file, folder or link itself
//   info/<name>.trashinfo   its record, a small key file in UTF-8:
//       [Trash Info]
//       Path=<the original absolute path, percent-encoded as the path of a URI>
//       DeletionDate=<local time, YYYY-MM-DDThh:mm:ss>
// <name> is the item's own name; when files/ or info/ holds it already, ".2", ".3", ... is
// appended. The record is created first and exclusively, which reserves the name against
// other programs trashing at the same time; it is removed again when the move fails.
//
// Items on another file system than the trash: a file is copied into the home trash and the
// original deleted (the freedesktop.org trash rules allow the home trash for them); a folder
// is refused with ERROR_NOT_SAME_DEVICE. Per-volume trash folders ($topdir/.Trash-$uid) are
// not used.
#include "platform/shell/trash.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "platform/kernel/file_path.h"
#include "platform/kernel/unicode_text.h"
#include "platform/shell/xdg_folders.h"

namespace platform {

namespace {

constexpr int kMaxNameTries = 1000;

// Everything but the unreserved characters of a URI and '/' as %XX.
std::string PercentEncoded(const std::string& path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : path) {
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

std::string Record(const std::string& original) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // strftime reports a date that does not fit (0) instead of cutting it short.
    char date[32];
    if (std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local) == 0) date[0] = '\0';
    return "[Trash Info]\nPath=" + PercentEncoded(original) + "\nDeletionDate=" + date + "\n";
}

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

// Creates the record exclusively and writes it whole; ERROR_FILE_EXISTS when the name is
// taken.
DWORD WriteRecord(const std::string& path, const std::string& text) {
    const std::wstring wide = FromUtf8(path);
    HANDLE file =
        CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError();
    DWORD written = 0;
    const bool wrote = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                       written == text.size();
    DWORD error = wrote ? ERROR_SUCCESS : GetLastError();
    if (!CloseHandle(file) && error == ERROR_SUCCESS) error = GetLastError();
    if (error == ERROR_SUCCESS) return ERROR_SUCCESS;
    DeleteFileW(wide.c_str());
    return error == ERROR_SUCCESS ? ERROR_WRITE_FAULT : error;
}

} // namespace

DWORD MoveToTrash(LPCWSTR path) {
    std::string native;
    DWORD error = ERROR_SUCCESS;
    if (!DiskPath(path, native, &error)) return error;
    std::error_code ec;
    // Not normalized: dropping "x/.." by its text would name another item when x is a link.
    std::string original = std::filesystem::absolute(native, ec).string();
    if (ec) return ERROR_PATH_NOT_FOUND;
    while (original.size() > 1 && original.back() == '/')
        original.pop_back();
    const std::string name = std::filesystem::path(original).filename().string();
    if (name.empty() || name == "." || name == "..") return ERROR_INVALID_PARAMETER;
    struct stat item {};
    if (::lstat(original.c_str(), &item) != 0) return ErrorFromErrno(errno, original);

    const std::string home = DataHome();
    if (home.empty()) return ERROR_PATH_NOT_FOUND;
    const std::string trash = home + "/Trash";
    if (!MakeFolders(trash + "/files") || !MakeFolders(trash + "/info")) return ERROR_PATH_NOT_FOUND;
    if (original == trash || original.rfind(trash + "/", 0) == 0)
        return ERROR_ACCESS_DENIED; // the trash itself

    const std::string record = Record(original);
    for (int i = 1; i <= kMaxNameTries; ++i) {
        const std::string trashName = i == 1 ? name : name + "." + std::to_string(i);
        const std::string target = trash + "/files/" + trashName;
        const std::string info = trash + "/info/" + trashName + ".trashinfo";
        if (Exists(target)) continue;
        const DWORD written = WriteRecord(info, record);
        if (written == ERROR_FILE_EXISTS || written == ERROR_ALREADY_EXISTS) continue;
        if (written != ERROR_SUCCESS) return written;
        // The name is ours now; the move refuses to replace what another program put there
        // meanwhile.
        const std::wstring from = FromUtf8(original);
        const std::wstring to = FromUtf8(target);
        if (MoveFileExW(from.c_str(), to.c_str(), 0)) return ERROR_SUCCESS;
        const DWORD moveError = GetLastError();
        DeleteFileW(FromUtf8(info).c_str());
        if (moveError != ERROR_ALREADY_EXISTS) return moveError;
    }
    return ERROR_FILE_EXISTS;
}

} // namespace platform
