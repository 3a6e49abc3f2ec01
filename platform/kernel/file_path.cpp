// Path conversion and errno mapping of the file functions.
#include "platform/kernel/file_path.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/kernel/case_insensitive_path.h"
#include "platform/kernel/error.h"
#include "platform/kernel/unicode_text.h"

namespace platform {

// Converts wide Win32 paths to UTF-8 paths and errno values to Win32 codes. DiskPath runs
// NativePath first and then looks up the spelling on the disk, while ErrorFromErrno uses ParentOf
// to tell a missing file from a missing folder. The path functions write *error only when they
// return false.
bool NativePath(LPCWSTR path, std::string& out, DWORD* error) {
    // AppendUtf8 adds to what is there, so an old value must go first.
    out.clear();
    if (path == nullptr || path[0] == 0) {
        *error = ERROR_PATH_NOT_FOUND;
        return false;
    }
    std::wstring wide(path);
    for (wchar_t& c : wide)
        if (c == L'\\') c = L'/';
    if (!AppendUtf8(out, wide.data(), wide.size(), true)) {
        *error = ERROR_INVALID_NAME;
        return false;
    }
    return true;
}

bool DiskPath(LPCWSTR path, std::string& out, DWORD* error) {
    if (!NativePath(path, out, error)) return false;
    out = ResolvePathCase(out);
    return true;
}

std::string ParentOf(const std::string& path) {
    std::string p = path;
    // "/a/b/" is first cut to "/a/b" and then gives "/a". The size test keeps "/" from becoming
    // empty.
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    std::size_t slash = p.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return p.substr(0, slash);
}

DWORD ErrorFromErrno(int e, const std::string& path) {
    switch (e) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT: {
        struct stat st {};
        // For "/data/x.txt" the answer depends on whether "/data" is a folder; stat follows links,
        // so a link to a folder counts. An empty path is judged by the current folder.
        if (stat(ParentOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return ERROR_FILE_NOT_FOUND;
        return ERROR_PATH_NOT_FOUND;
    }
    case ENOTDIR:
    case ELOOP:
        return ERROR_PATH_NOT_FOUND;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case ETXTBSY:
    case EBUSY:
        return ERROR_SHARING_VIOLATION;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case EXDEV:
        return ERROR_NOT_SAME_DEVICE;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    default:
        // ioError in file_object.cpp recognises this code as "no specific mapping" and puts its
        // own fallback in its place.
        return ERROR_GEN_FAILURE;
    }
}

} // namespace platform
