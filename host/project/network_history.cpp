// "History.txt": entries in the ANSI code page separated by one "\n", oldest first, at most
// ten written. It is rewritten beside itself and renamed over the old one, so an
// interrupted write never leaves half a history.
#include "host/project/network_history.h"

#include <algorithm>

#include "platform/windows.h"

namespace {

// Buffer sizes for one converted entry, in UTF-16 units when reading and in bytes when writing. An
// entry that does not fit fails its conversion and is left out whole, not cut short.
constexpr int kMaxEntryUnits = 1024;
constexpr int kMaxEntryBytes = 1024;
// A history of ten folders is a few kilobytes; more is not read.
constexpr DWORD kMaxFileBytes = 1u << 20;

// A file that cannot be opened and a failed read both give an empty string. The buffer starts at
// the 1 MiB limit and is cut to the count actually read.
std::string ReadAll(const std::wstring& path) {
    std::string bytes;
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return bytes;
    bytes.resize(kMaxFileBytes);
    DWORD read = 0;
    if (!ReadFile(file, bytes.data(), kMaxFileBytes, &read, nullptr)) read = 0;
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

} // namespace

bool NetworkHistoryPath(std::wstring& path) {
    wchar_t folder[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(nullptr, folder, CSIDL_APPDATA, TRUE)) return false;
    std::wstring z3d = std::wstring(folder) + L"\\Z3d";
    if (GetFileAttributesW(z3d.c_str()) == INVALID_FILE_ATTRIBUTES && !CreateDirectoryW(z3d.c_str(), nullptr))
        return false;
    path = z3d + L"\\History.txt";
    // MAX_PATH (260) counts the terminating null, so the longest path accepted has 259 characters.
    return path.size() < MAX_PATH;
}

// Appends to entries without clearing it first. Empty lines are dropped and the last entry needs
// no newline: "a\n\nb" adds a and b.
void ReadNetworkHistory(std::vector<std::wstring>& entries) {
    std::wstring path;
    if (!NetworkHistoryPath(path)) return;
    const std::string bytes = ReadAll(path);
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        const int length = static_cast<int>(end - start);
        if (length > 0) {
            wchar_t text[kMaxEntryUnits];
            const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data() + start, length, text, kMaxEntryUnits);
            if (n > 0) entries.emplace_back(text, static_cast<std::size_t>(n));
        }
        start = end + 1;
    }
}

// A folder that is already the last entry returns before anything is written; one found further up
// is moved to the end, so adding A to A, B, C gives B, C, A. The comparison is exact, so another
// letter case makes another entry.
void AddNetworkHistory(const wchar_t* folder) {
    if (folder == nullptr || folder[0] == 0) return;
    std::vector<std::wstring> entries;
    ReadNetworkHistory(entries);
    if (!entries.empty() && entries.back() == folder) return;
    if (auto same = std::find(entries.begin(), entries.end(), folder); same != entries.end()) entries.erase(same);
    entries.emplace_back(folder);

    std::wstring path;
    if (!NetworkHistoryPath(path)) return;
    std::string text;
    // Eleven entries give first = 1, which drops the oldest.
    const std::size_t first = entries.size() > kNetworkHistoryEntries ? entries.size() - kNetworkHistoryEntries : 0;
    for (std::size_t i = first; i < entries.size(); ++i) {
        char bytes[kMaxEntryBytes];
        const int n = WideCharToMultiByte(CP_ACP, 0, entries[i].c_str(), static_cast<int>(entries[i].size()), bytes,
                                          kMaxEntryBytes, nullptr, nullptr);
        if (n <= 0) continue;
        // The separator goes in front of an entry only when text is already there, so a skipped
        // entry leaves no blank line and the file does not end in a newline.
        if (!text.empty()) text += '\n';
        text.append(bytes, static_cast<std::size_t>(n));
    }

    const std::wstring temporary = path + L".new";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    const bool ok = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
                    written == text.size();
    // The file was opened without sharing, so it must be closed before it can be renamed or
    // deleted.
    CloseHandle(file);
    // After a short write or a failed rename only the temporary file is removed; the old history
    // stays as it was.
    if (!ok || !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) DeleteFileW(temporary.c_str());
}
