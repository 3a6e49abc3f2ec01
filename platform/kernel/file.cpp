// CreateFileW and the file and folder functions over POSIX. Handles name FileObjects in the
// handle table; every read and write goes through FileObject, where the fault hook sits.
#include "platform/kernel/file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/kernel/case_insensitive_path.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "platform/kernel/file_fault_state.h"
#include "platform/kernel/file_object.h"
#include "platform/kernel/file_path.h"
#include "platform/kernel/file_time.h"
#include "platform/kernel/pipe.h"

namespace {

using platform::FileObject;

// Carries the Win32 file calls over to POSIX: a path is turned into its native spelling, the rules
// that Linux does not enforce by itself (read-only files, sharing, existing targets) are checked
// by hand, and then the system call is made and its errno translated. Calls on an open handle look
// the object up first and hold a shared pointer to it while they work. CopyFileW and a move
// between file systems share copyFile, and a write-through move ends by syncing the folders.
// Failures set the last error, either here or in the helper that answered.
BOOL FileFail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// The path goes along for the translation; callers that have only a handle pass an empty one.
// errno must be read before another call can change it.
BOOL failErrno(int e, const std::string& path) {
    return FileFail(platform::ErrorFromErrno(e, path));
}

// Reading, writing and flushing need only a StreamObject, so they take more kinds of handle than
// the size, position and truncation calls, which ask fileOf for a FileObject. A handle of another
// kind gives a null pointer.
std::shared_ptr<platform::StreamObject> streamOf(HANDLE h) {
    return platform::LookupHandleAs<platform::StreamObject>(h);
}
std::shared_ptr<FileObject> fileOf(HANDLE h) {
    return platform::LookupHandleAs<FileObject>(h);
}

// Only the owner's write bit counts: mode 0464 is read-only although the group may write. It
// describes the file's mode, not whether this process could write.
bool isReadOnly(const struct stat& st) {
    return (st.st_mode & S_IWUSR) == 0;
}

// Copies `from` to `to` through FileObjects, so that the fault hook and the sharing table
// apply; a failed copy leaves no partial target behind.
BOOL copyFile(const std::string& from, const std::string& to, bool failIfExists) {
    bool existed = false;
    // A failed open returns without setting an error here, so the caller sees the code OpenFile
    // left.
    auto source = platform::OpenFile(from, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, 0, &existed);
    if (!source) return FALSE;
    struct stat st {};
    if (source->WithFd([&](int fd) { return ::fstat(fd, &st); }) != 0) return failErrno(errno, from);
    // Folders and devices are refused before the target is opened, so an existing target is not
    // truncated for nothing.
    if (!S_ISREG(st.st_mode)) return FileFail(ERROR_ACCESS_DENIED);
    auto target =
        platform::OpenFile(to, GENERIC_WRITE, 0, failIfExists ? CREATE_NEW : CREATE_ALWAYS, 0, &existed);
    if (!target) return FALSE;
    std::vector<char> buffer(1 << 16);
    DWORD error = ERROR_SUCCESS;
    for (;;) {
        DWORD got = 0, put = 0;
        if (!source->Read(buffer.data(), static_cast<DWORD>(buffer.size()), &got)) {
            error = GetLastError();
            break;
        }
        // A successful read of 0 bytes is the end of the file. An empty source gets here at once
        // and still leaves an empty target.
        if (got == 0) break;
        // `put` needs no check, since an incomplete write answers FALSE.
        if (!target->Write(buffer.data(), got, &put)) {
            error = GetLastError();
            break;
        }
    }
    if (error == ERROR_SUCCESS) {
        // CopyFile keeps the last-write time and the read-only attribute.
        timespec times[2] = {st.st_atim, st.st_mtim};
        // Set after the last write, because a write would move the modification time again.
        target->WithFd([&](int fd) { return ::futimens(fd, times); });
        // The descriptor is already open for writing, so dropping the write bits does not hinder
        // the close. The mask 0555 removes them for everyone: 0464 becomes 0444.
        if (isReadOnly(st)) target->WithFd([&](int fd) { return ::fchmod(fd, st.st_mode & 0555); });
    }
    // Close runs in either case, and its failure counts as a failed copy. An earlier error is
    // kept, as it names the real cause.
    if (!target->Close() && error == ERROR_SUCCESS) error = GetLastError();
    if (error != ERROR_SUCCESS) {
        ::unlink(to.c_str());
        return FileFail(error);
    }
    return TRUE;
}

// The folder that holds `path`, as the rename saw it.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Puts the folder's entries on the disk: after a rename the new name is durable only once
// its folder is synced.
void syncFolder(const std::string& folder) {
    DWORD faultError = 0;
    // A simulated failure is dropped like a real one, since this function has no result to report
    // it with.
    if (platform::FileFaultFails(PLATFORM_FAULT_SYNC_FOLDER, &faultError)) return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// MOVEFILE_WRITE_THROUGH: both folders of a move are synced. A folder that cannot be synced
// does not make the move fail: the move is done and cannot be taken back, and a power loss
// can then at worst undo it, which leaves the old file whole. Answering FALSE would tell
// the caller that the old file is still in place when it is not.
void syncFoldersOfMove(const std::string& from, const std::string& to) {
    const std::string target = folderOf(to);
    const std::string source = folderOf(from);
    // The target goes first, so the new name reaches the disk before the removal of the old one is
    // forced there.
    syncFolder(target);
    // Compared as text; two spellings of one folder only cost a second sync.
    if (source != target) syncFolder(source);
}

} // namespace

extern "C" {

// Pipe names are picked out before the path is converted, so they do not reach the file system.
// Failure is INVALID_HANDLE_VALUE, not null. The security attributes and the template file are
// ignored.
PLATFORM_API HANDLE WINAPI CreateFileW(LPCWSTR lpFileName, DWORD dwDesiredAccess, DWORD dwShareMode,
                                       LPSECURITY_ATTRIBUTES /*lpSecurityAttributes*/,
                                       DWORD dwCreationDisposition, DWORD dwFlagsAndAttributes,
                                       HANDLE /*hTemplateFile*/) {
    // "\\.\pipe\NAME" is the client end of a named pipe, served by the pipe family.
    if (lpFileName != nullptr && PlatformIsNamedPipePath(lpFileName))
        return PlatformOpenNamedPipe(lpFileName, dwDesiredAccess);
    std::string path;
    DWORD error = 0;
    if (!platform::DiskPath(lpFileName, path, &error)) {
        SetLastError(error);
        return INVALID_HANDLE_VALUE;
    }
    bool existed = false;
    auto file = platform::OpenFile(path, dwDesiredAccess, dwShareMode, dwCreationDisposition,
                                   dwFlagsAndAttributes, &existed);
    if (!file) return INVALID_HANDLE_VALUE;
    HANDLE h = platform::InsertHandle(file);
    // Documented: success on an existing file with OPEN_ALWAYS or CREATE_ALWAYS says so.
    bool says = existed && (dwCreationDisposition == OPEN_ALWAYS || dwCreationDisposition == CREATE_ALWAYS);
    // The last error is written on success too, so a caller that tests for ERROR_ALREADY_EXISTS
    // does not see a code left by an earlier call.
    SetLastError(says ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return h;
}

PLATFORM_API BOOL WINAPI ReadFile(HANDLE hFile, LPVOID lpBuffer, DWORD nNumberOfBytesToRead,
                                  LPDWORD lpNumberOfBytesRead, LPVOID lpOverlapped) {
    // Cleared before the checks, so a refused call reports 0 bytes and not the caller's old value.
    if (lpNumberOfBytesRead != nullptr) *lpNumberOfBytesRead = 0;
    // Overlapped requests are refused, as the transfer is done before the call returns. A null
    // buffer is accepted for 0 bytes.
    if (lpOverlapped != nullptr || (lpBuffer == nullptr && nNumberOfBytesToRead > 0))
        return FileFail(ERROR_INVALID_PARAMETER);
    auto stream = streamOf(hFile);
    if (!stream) return FileFail(ERROR_INVALID_HANDLE);
    DWORD done = 0;
    BOOL ok = stream->Read(lpBuffer, nNumberOfBytesToRead, &done);
    if (lpNumberOfBytesRead != nullptr) *lpNumberOfBytesRead = done;
    return ok;
}

PLATFORM_API BOOL WINAPI WriteFile(HANDLE hFile, LPCVOID lpBuffer, DWORD nNumberOfBytesToWrite,
                                   LPDWORD lpNumberOfBytesWritten, LPVOID lpOverlapped) {
    if (lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = 0;
    if (lpOverlapped != nullptr || (lpBuffer == nullptr && nNumberOfBytesToWrite > 0))
        return FileFail(ERROR_INVALID_PARAMETER);
    auto stream = streamOf(hFile);
    if (!stream) return FileFail(ERROR_INVALID_HANDLE);
    DWORD done = 0;
    BOOL ok = stream->Write(lpBuffer, nNumberOfBytesToWrite, &done);
    // Stored even when the write failed, so the caller learns how much went out before the error.
    if (lpNumberOfBytesWritten != nullptr) *lpNumberOfBytesWritten = done;
    return ok;
}

PLATFORM_API BOOL WINAPI FlushFileBuffers(HANDLE hFile) {
    auto stream = streamOf(hFile);
    if (!stream) return FileFail(ERROR_INVALID_HANDLE);
    return stream->Flush();
}

PLATFORM_API BOOL WINAPI GetFileSizeEx(HANDLE hFile, LARGE_INTEGER* lpFileSize) {
    auto file = fileOf(hFile);
    if (!file) return FileFail(ERROR_INVALID_HANDLE);
    if (lpFileSize == nullptr) return FileFail(ERROR_INVALID_PARAMETER);
    struct stat st {};
    if (file->WithFd([&](int fd) { return ::fstat(fd, &st); }) != 0) return failErrno(errno, std::string());
    lpFileSize->QuadPart = static_cast<LONGLONG>(st.st_size);
    return TRUE;
}

PLATFORM_API DWORD WINAPI GetFileSize(HANDLE hFile, LPDWORD lpFileSizeHigh) {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(hFile, &size)) return INVALID_FILE_SIZE;
    auto u = static_cast<ULONGLONG>(size.QuadPart);
    // A size of 5 GiB, 0x140000000, gives 1 here and 0x40000000 as the result. A caller that
    // passes null loses the upper half without notice.
    if (lpFileSizeHigh != nullptr) *lpFileSizeHigh = static_cast<DWORD>(u >> 32);
    // A size whose low part is 0xFFFFFFFF is told from a failure by the last error.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(u & 0xFFFFFFFFu);
}

PLATFORM_API DWORD WINAPI SetFilePointer(HANDLE hFile, LONG lDistanceToMove, LONG* lpDistanceToMoveHigh,
                                         DWORD dwMoveMethod) {
    auto file = fileOf(hFile);
    if (!file) {
        SetLastError(ERROR_INVALID_HANDLE);
        return INVALID_SET_FILE_POINTER;
    }
    int whence = dwMoveMethod == FILE_BEGIN     ? SEEK_SET
                 : dwMoveMethod == FILE_CURRENT ? SEEK_CUR
                 : dwMoveMethod == FILE_END     ? SEEK_END
                                                : -1;
    if (whence < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    // Without a high part the 32-bit distance is sign-extended, so -10 from FILE_END works.
    LONGLONG distance = lDistanceToMove;
    // With a high part the two halves form one signed 64-bit distance. The low half goes through
    // DWORD so that its sign does not spill into the upper bits: high -1 and low 0xFFFFFFF6 give
    // -10.
    if (lpDistanceToMoveHigh != nullptr)
        distance =
            static_cast<LONGLONG>((static_cast<ULONGLONG>(static_cast<DWORD>(*lpDistanceToMoveHigh)) << 32) |
                                  static_cast<DWORD>(lDistanceToMove));
    DWORD error = ERROR_SUCCESS;
    // The base is worked out first and the file is moved once, to an absolute position, so a
    // refused move leaves the position where it was.
    off_t result = file->WithFd([&](int fd) -> off_t {
        off_t base = 0;
        if (whence == SEEK_CUR) base = ::lseek(fd, 0, SEEK_CUR);
        if (whence == SEEK_END) {
            struct stat st {};
            base = ::fstat(fd, &st) == 0 ? st.st_size : -1;
        }
        if (base < 0) {
            error = platform::ErrorFromErrno(errno, std::string());
            return -1;
        }
        // From base 100 a distance of -150 would land at -50 and is refused. The second test
        // subtracts instead of adding, so the check cannot overflow itself. A target beyond the
        // end of the file is allowed.
        if ((distance < 0 && base + distance < 0) || (distance > 0 && base > INT64_MAX - distance)) {
            error = ERROR_NEGATIVE_SEEK;
            return -1;
        }
        off_t r = ::lseek(fd, base + distance, SEEK_SET);
        if (r < 0) error = platform::ErrorFromErrno(errno, std::string());
        return r;
    });
    if (result < 0) {
        SetLastError(error);
        return INVALID_SET_FILE_POINTER;
    }
    auto u = static_cast<ULONGLONG>(result);
    if (lpDistanceToMoveHigh != nullptr) *lpDistanceToMoveHigh = static_cast<LONG>(u >> 32);
    // A position whose low half is 0xFFFFFFFF looks like INVALID_SET_FILE_POINTER; the cleared
    // error tells the two apart.
    SetLastError(ERROR_SUCCESS);
    return static_cast<DWORD>(u & 0xFFFFFFFFu);
}

// Makes the current position the new length. At 40 in a file of 100 bytes the rest is cut off; at
// 100 in a file of 40 bytes the file grows with zeros.
PLATFORM_API BOOL WINAPI SetEndOfFile(HANDLE hFile) {
    auto file = fileOf(hFile);
    if (!file) return FileFail(ERROR_INVALID_HANDLE);
    if (!file->CanWrite()) return FileFail(ERROR_ACCESS_DENIED);
    int r = file->WithFd([](int fd) {
        off_t at = ::lseek(fd, 0, SEEK_CUR);
        return at < 0 ? -1 : ::ftruncate(fd, at);
    });
    return r == 0 ? TRUE : failErrno(errno, std::string());
}

PLATFORM_API DWORD WINAPI GetFileAttributesW(LPCWSTR lpFileName) {
    std::string path;
    DWORD error = 0;
    if (!platform::DiskPath(lpFileName, path, &error)) {
        SetLastError(error);
        return INVALID_FILE_ATTRIBUTES;
    }
    struct stat st {};
    // stat follows symbolic links, so a link reports what it points to, and a dangling one fails.
    if (::stat(path.c_str(), &st) != 0) {
        SetLastError(platform::ErrorFromErrno(errno, path));
        return INVALID_FILE_ATTRIBUTES;
    }
    if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    return isReadOnly(st) ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
}

PLATFORM_API BOOL WINAPI SetFileAttributesW(LPCWSTR lpFileName, DWORD dwFileAttributes) {
    std::string path;
    DWORD error = 0;
    if (!platform::DiskPath(lpFileName, path, &error)) return FileFail(error);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return failErrno(errno, path);
    // Only the read-only attribute has a counterpart here: the write permission bits.
    mode_t mode = st.st_mode & 07777;
    // Setting the attribute clears three write bits, but removing it gives back only the owner's:
    // 0664 becomes 0444 and then 0644.
    if ((dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0)
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    // A folder's mode is left alone and the call still succeeds.
    if (!S_ISDIR(st.st_mode) && ::chmod(path.c_str(), mode) != 0) return failErrno(errno, path);
    return TRUE;
}

PLATFORM_API BOOL WINAPI CreateDirectoryW(LPCWSTR lpPathName,
                                          LPSECURITY_ATTRIBUTES /*lpSecurityAttributes*/) {
    std::string path;
    DWORD error = 0;
    if (!platform::DiskPath(lpPathName, path, &error)) return FileFail(error);
    // The umask narrows 0777. Only the last component is created, so a missing parent ends in
    // ERROR_PATH_NOT_FOUND below.
    if (::mkdir(path.c_str(), 0777) == 0) return TRUE;
    if (errno == EEXIST) return FileFail(ERROR_ALREADY_EXISTS);
    if (errno == ENOENT) return FileFail(ERROR_PATH_NOT_FOUND);
    return failErrno(errno, path);
}

PLATFORM_API BOOL WINAPI RemoveDirectoryW(LPCWSTR lpPathName) {
    std::string path;
    DWORD error = 0;
    if (!platform::DiskPath(lpPathName, path, &error)) return FileFail(error);
    // rmdir takes only an empty folder, so contents are not deleted along with it.
    if (::rmdir(path.c_str()) == 0) return TRUE;
    if (errno == ENOTDIR) return FileFail(ERROR_DIRECTORY);
    return failErrno(errno, path);
}

PLATFORM_API BOOL WINAPI DeleteFileW(LPCWSTR lpFileName) {
    std::string path;
    DWORD error = 0;
    if (!platform::DiskPath(lpFileName, path, &error)) return FileFail(error);
    if (platform::FileFaultFails(PLATFORM_FAULT_DELETE, &error)) return FileFail(error);
    struct stat st {};
    // lstat looks at the name itself: a symbolic link to a folder is deleted as a link and not
    // refused as a directory.
    if (::lstat(path.c_str(), &st) != 0) return failErrno(errno, path);
    if (S_ISDIR(st.st_mode)) return FileFail(ERROR_ACCESS_DENIED);
    // On Linux the right to unlink comes from the folder, not from the file's mode, so the
    // read-only rule has to be applied here. Other kinds, such as links, skip it.
    if (S_ISREG(st.st_mode) && isReadOnly(st)) return FileFail(ERROR_ACCESS_DENIED);
    // unlink would also succeed on an open file, so sharing must be checked before it.
    if (DWORD sharing = platform::CheckDeleteSharing(path); sharing != ERROR_SUCCESS) return FileFail(sharing);
    if (::unlink(path.c_str()) != 0) return failErrno(errno, path);
    return TRUE;
}

PLATFORM_API BOOL WINAPI CopyFileW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, BOOL bFailIfExists) {
    std::string from, to;
    DWORD error = 0;
    if (!platform::DiskPath(lpExistingFileName, from, &error) ||
        !platform::DiskPath(lpNewFileName, to, &error))
        return FileFail(error);
    // Copies and moves share one fault point, which is asked before anything on the disk changes.
    if (platform::FileFaultFails(PLATFORM_FAULT_MOVE, &error)) return FileFail(error);
    return copyFile(from, to, bFailIfExists != FALSE);
}

PLATFORM_API BOOL WINAPI MoveFileExW(LPCWSTR lpExistingFileName, LPCWSTR lpNewFileName, DWORD dwFlags) {
    std::string from, to;
    DWORD error = 0;
    if (lpNewFileName == nullptr) return FileFail(ERROR_INVALID_PARAMETER);
    std::string given;
    if (!platform::DiskPath(lpExistingFileName, from, &error) ||
        !platform::NativePath(lpNewFileName, given, &error))
        return FileFail(error);
    // The target is kept in two spellings: `given` as the caller wrote it, and `to` as an existing
    // entry spells it.
    to = platform::ResolvePathCase(given);
    if (platform::FileFaultFails(PLATFORM_FAULT_MOVE, &error)) return FileFail(error);
    bool replace = (dwFlags & MOVEFILE_REPLACE_EXISTING) != 0;
    struct stat src {
    }, dst{};
    if (::lstat(from.c_str(), &src) != 0) return failErrno(errno, from);
    if (DWORD sharing = platform::CheckDeleteSharing(from); sharing != ERROR_SUCCESS) return FileFail(sharing);
    bool targetExists = ::lstat(to.c_str(), &dst) == 0;
    // Device and inode together identify a file, however its path is written.
    bool sameFile = targetExists && src.st_dev == dst.st_dev && src.st_ino == dst.st_ino;
    // A new name that differs from the old one only in case names the same file: the move
    // gives it the spelling the caller asked for. A file that is replaced keeps its own.
    if (sameFile) {
        // Moving "a.txt" to "A.txt": ResolvePathCase found "a.txt", the source itself. With the
        // last component as given, `to` becomes "A.txt", which normally does not exist, so the
        // checks below let the rename through.
        to = platform::ResolveFolderCase(given);
        targetExists = ::lstat(to.c_str(), &dst) == 0;
        sameFile = targetExists && src.st_dev == dst.st_dev && src.st_ino == dst.st_ino;
    }
    if (targetExists && !sameFile) {
        if (!replace) return FileFail(ERROR_ALREADY_EXISTS);
        // rename would replace a read-only file without complaint, so it is refused here. A folder
        // is not replaced even when the flag is set.
        if (S_ISDIR(dst.st_mode) || (S_ISREG(dst.st_mode) && isReadOnly(dst)))
            return FileFail(ERROR_ACCESS_DENIED);
        if (DWORD sharing = platform::CheckDeleteSharing(to); sharing != ERROR_SUCCESS) return FileFail(sharing);
    }
    // Without the replace flag the kernel itself refuses an existing target, which also covers one
    // created after the lstat above.
    int r = replace ? ::rename(from.c_str(), to.c_str())
                    : ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    // EINVAL can also mean a folder moved into itself; the plain rename then fails with the same
    // error.
    if (r != 0 && !replace && errno == EINVAL) // a file system without RENAME_NOREPLACE
        r = ::rename(from.c_str(), to.c_str());
    const bool writeThrough = (dwFlags & MOVEFILE_WRITE_THROUGH) != 0;
    if (r == 0) {
        if (writeThrough) syncFoldersOfMove(from, to);
        return TRUE;
    }
    if (errno == EEXIST) return FileFail(ERROR_ALREADY_EXISTS);
    if (errno == ENOENT) return failErrno(errno, to); // the source was there: the target's folder is not
    if (errno != EXDEV) return failErrno(errno, from);
    // Another file system: copy, then delete the original.
    if (!S_ISREG(src.st_mode)) return FileFail(ERROR_NOT_SAME_DEVICE);
    // The copy's data is synced when copyFile closes it.
    if (!copyFile(from, to, !replace)) return FALSE;
    // The original goes only after the copy was closed without error. If it cannot be removed, the
    // call fails and both files remain.
    if (::unlink(from.c_str()) != 0) return failErrno(errno, from);
    if (writeThrough) syncFoldersOfMove(from, to);
    return TRUE;
}
}
