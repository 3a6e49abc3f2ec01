/*
 * Splits paths as plain text at the last separator of either kind, without asking the disk; only
 * the file size and program folder come from Windows.
 */
#include "host/shell/path_utilities.h"

#include <cwchar>

#include "platform/windows.h"

namespace {

std::size_t LastSeparator(const std::wstring& path) {
    return path.find_last_of(L"\\/");
}

} // namespace

std::wstring GetFileTitleFromPath(const std::wstring& path, bool keepExtension) {
    const std::size_t slash = LastSeparator(path);
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    if (!keepExtension) {
        // Searched after the folder is cut off, so a dot in a folder name does no harm:
        // "plan.v2.dwg" becomes "plan.v2", and ".cfg" becomes empty.
        if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos) name.erase(dot);
    }
    return name;
}

std::wstring GetFolderOfPath(const std::wstring& path) {
    const std::size_t slash = LastSeparator(path);
    return slash == std::wstring::npos ? path : path.substr(0, slash + 1);
}

wchar_t FindInvalidFileNameChar(const wchar_t* text) {
    if (!text) return 0;
    for (const wchar_t* c = text; *c; ++c) {
        // The loop must stop at the terminator itself, since wcschr would find it in the list.
        if (*c < 32 || std::wcschr(L"\"*/:<>?\\|", *c)) return *c;
    }
    return 0;
}

bool WideTextEquals(const wchar_t* a, const wchar_t* b) {
    if (!a || !b) return a == b;
    return std::wcscmp(a, b) == 0;
}

std::int32_t GetFileSizeOf(const wchar_t* path) {
    // Sharing for writing lets the size be read while another handle is writing.
    HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 0;
    const DWORD low = GetFileSize(file, nullptr);
    CloseHandle(file);
    return low == INVALID_FILE_SIZE ? 0 : static_cast<std::int32_t>(low);
}

void GetProgramFolder(std::wstring& out) {
    wchar_t path[256]{};
    const DWORD length = GetModuleFileNameW(nullptr, path, 256);
    // A return of 256 means the path was cut to 255 characters plus the terminator.
    out.assign(path, length < 256 ? length : 255);
    const std::size_t slash = LastSeparator(out);
    out.erase(slash == std::wstring::npos ? 0 : slash);
}
