#include "tolvek/sys/stream/local_file_writing.h"

#include "platform/kernel/error.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/stream/local_file_reading.h"

namespace sys {

namespace {

// Creates the folders of path that do not exist yet; the first four characters (a drive,
// a UNC or root prefix) are never taken as a folder. Failures show when the file is
// created afterwards.
void CreateMissingFolders(const std::wstring& path) {
    for (std::size_t i = 4; i < path.size(); ++i) {
        if (path[i] != L'/' && path[i] != L'\\') continue;
        const std::wstring folder = path.substr(0, i);
        if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
            CreateDirectoryW(folder.c_str(), nullptr);
    }
}

HANDLE CreateForWriting(const std::wstring& path) {
    return CreateFileW(path.c_str(), GENERIC_WRITE, kFileShareAll, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

HANDLE CreateSaveFile(const std::wstring& target) {
    const std::wstring temporary = target + kSaveSuffix;
    HANDLE created = CreateForWriting(temporary);
    if (created == INVALID_HANDLE_VALUE) {
        CreateMissingFolders(target);
        created = CreateForWriting(temporary);
    }
    if (created == nullptr) created = INVALID_HANDLE_VALUE;
    if (created == INVALID_HANDLE_VALUE && GetLastError() == ERROR_USER_MAPPED_FILE)
        ShowHostWarning(kFileBusyText, L"保存文件");
    return created;
}

bool WriteAll(HANDLE file, const std::uint8_t* data, std::uint32_t size) {
    while (size != 0) {
        DWORD written = 0;
        if (!WriteFile(file, data, size, &written, nullptr) || written == 0 || written > size) return false;
        data += written;
        size -= written;
    }
    return true;
}

bool PutSaveInPlace(HANDLE file, bool written, const std::wstring& target, bool syncFolder) {
    const std::wstring temporary = target + kSaveSuffix;
    bool ok = written && FlushFileBuffers(file) != FALSE;
    ok = CloseHandle(file) != FALSE && ok;
    const DWORD flags = MOVEFILE_REPLACE_EXISTING | (syncFolder ? MOVEFILE_WRITE_THROUGH : 0);
    if (ok && !MoveFileExW(temporary.c_str(), target.c_str(), flags)) {
        if (GetLastError() == ERROR_USER_MAPPED_FILE) ShowHostWarning(kFileBusyText, L"保存文件");
        ok = false;
    }
    if (!ok) {
        // The error that failed the save is the one the user is told, not the removal's.
        const DWORD error = GetLastError();
        DeleteFileW(temporary.c_str());
        SetLastError(error);
    }
    return ok;
}

} // namespace sys
