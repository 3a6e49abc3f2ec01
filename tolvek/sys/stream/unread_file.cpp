// sys::WhyUnread: a missing or empty file apart from one that could not be read.
#include "tolvek/sys/stream/unread_file.h"

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"

namespace sys {

namespace {

// As MemoryStream's whole-file functions tell the store's paths.
bool IsStorePath(const wchar_t* path) {
    return (path[0] == L'I' || path[0] == L'i') && (path[1] == L'P' || path[1] == L'p');
}

} // namespace

UnreadFile WhyUnread(const wchar_t* path) {
    if (path == nullptr || path[0] == L'\0' || IsStorePath(path)) return UnreadFile::kMissing;
    const DWORD attributes = GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? UnreadFile::kMissing
                                                                              : UnreadFile::kUnreadable;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return UnreadFile::kUnreadable;
    // Its size is asked of the folder entry, so that a file that cannot even be opened still
    // tells whether it held anything.
    WIN32_FIND_DATAW data{};
    const HANDLE find = FindFirstFileW(path, &data);
    if (find == INVALID_HANDLE_VALUE) return UnreadFile::kUnreadable;
    FindClose(find);
    return data.nFileSizeHigh == 0 && data.nFileSizeLow == 0 ? UnreadFile::kMissing : UnreadFile::kUnreadable;
}

bool IsEmptyFile(const wchar_t* path) {
    if (path == nullptr || path[0] == L'\0' || IsStorePath(path)) return false;
    const DWORD attributes = GetFileAttributesW(path);
    // A file that is there is "missing" to WhyUnread only when it holds no bytes.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           WhyUnread(path) == UnreadFile::kMissing;
}

} // namespace sys
