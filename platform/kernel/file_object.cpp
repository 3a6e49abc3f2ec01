// Open files: reads and writes with the fault hook, and the sharing table.
#include "platform/kernel/file_object.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "platform/kernel/file_fault.h"
#include "platform/kernel/file_fault_state.h"
#include "platform/kernel/file_path.h"

namespace platform {
namespace {

// Backs file handles with POSIX descriptors and applies Win32 sharing rules between them. OpenFile
// opens the descriptor, checks it against the table entry for the same device and inode, truncates
// if asked and then registers a FileObject. Reads, writes and flushes run under the object's lock
// and consult the fault hook before the system call. Close and the destructor both use release to
// leave the table. Close takes the table lock while holding the object's lock, so code holding the
// table lock must not take an object's lock.
constexpr DWORD kGenericAll = 0x10000000u;

bool wantsRead(DWORD access) {
    return (access & (GENERIC_READ | kGenericAll)) != 0;
}
bool wantsWrite(DWORD access) {
    return (access & (GENERIC_WRITE | kGenericAll)) != 0;
}

// `owner` only identifies the entry for removal and is not dereferenced.
struct Opening {
    const FileObject* owner;
    DWORD access;
    DWORD share;
};

// The key is device and inode, not the path, so hard links and other spellings of a path meet in
// the same entry.
struct ShareTable {
    std::mutex lock;
    std::map<std::pair<dev_t, ino_t>, std::vector<Opening>> files;
};

ShareTable& shareTable() {
    static ShareTable* t = new ShareTable; // files may still close while statics are destroyed
    return *t;
}

// The documented rule: a new opening must share what the earlier ones do, and the earlier
// ones must share what it does.
bool conflicts(const Opening& earlier, DWORD access, DWORD share) {
    // If an earlier reader shares only reading, a new writer is refused by the second test, even
    // if it shares everything itself. An opening with neither read nor write access passes all
    // four tests.
    if (wantsRead(access) && (earlier.share & FILE_SHARE_READ) == 0) return true;
    if (wantsWrite(access) && (earlier.share & FILE_SHARE_WRITE) == 0) return true;
    if (wantsRead(earlier.access) && (share & FILE_SHARE_READ) == 0) return true;
    if (wantsWrite(earlier.access) && (share & FILE_SHARE_WRITE) == 0) return true;
    return false;
}

BOOL fileObjectFail(DWORD error) {
    SetLastError(error);
    return FALSE;
}

DWORD ioError(int e, DWORD fallback) {
    // A specific code such as ERROR_DISK_FULL for ENOSPC is kept. EIO has no mapping of its own,
    // so it becomes the caller's read or write fault.
    DWORD code = ErrorFromErrno(e, std::string());
    return code == ERROR_GEN_FAILURE ? fallback : code;
}

} // namespace

// Takes over the descriptor but does not enter the sharing table; OpenFile does that while it
// holds the table lock.
FileObject::FileObject(int fd, DWORD access, DWORD share, dev_t dev, ino_t ino)
    : fd_(fd), access_(access), share_(share), dev_(dev), ino_(ino) {}

FileObject::~FileObject() {
    // After Close the descriptor is -1 and nothing is left to do. Otherwise the file is closed
    // without the sync and the error report that Close gives.
    if (fd_ < 0) return;
    int fd = fd_;
    release();
    ::close(fd);
}

bool FileObject::CanRead() const {
    return wantsRead(access_);
}
bool FileObject::CanWrite() const {
    return wantsWrite(access_);
}

BOOL FileObject::Read(void* buffer, DWORD size, DWORD* done) {
    std::lock_guard<std::mutex> guard(lock_);
    *done = 0;
    if (fd_ < 0) return fileObjectFail(ERROR_INVALID_HANDLE);
    if (!CanRead()) return fileObjectFail(ERROR_ACCESS_DENIED);
    DWORD faultError = 0;
    DWORD allowed = FileFaultAllowance(PLATFORM_FAULT_READ, size, &faultError);
    auto* out = static_cast<char*>(buffer);
    DWORD total = 0;
    while (total < allowed) {
        // read may return less than asked, so the loop goes on until the allowance is filled or
        // the file ends.
        ssize_t got = ::read(fd_, out + total, allowed - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            *done = total;
            return fileObjectFail(ioError(errno, ERROR_READ_FAULT));
        }
        if (got == 0) break; // end of file
        total += static_cast<DWORD>(got);
    }
    *done = total;
    // If 40 of 100 bytes are allowed and all 40 arrive, the call fails with 40 in *done. If the
    // file ends after 30, that is an ordinary end of file and the call succeeds.
    if (total == allowed && allowed < size) return fileObjectFail(faultError);
    return TRUE;
}

BOOL FileObject::Write(const void* data, DWORD size, DWORD* done) {
    std::lock_guard<std::mutex> guard(lock_);
    *done = 0;
    if (fd_ < 0) return fileObjectFail(ERROR_INVALID_HANDLE);
    if (!CanWrite()) return fileObjectFail(ERROR_ACCESS_DENIED);
    DWORD faultError = 0;
    DWORD allowed = FileFaultAllowance(PLATFORM_FAULT_WRITE, size, &faultError);
    const auto* in = static_cast<const char*>(data);
    DWORD total = 0;
    // Set before the first write, so that Close also syncs after a write that failed partway.
    written_ = true;
    while (total < allowed) {
        ssize_t put = ::write(fd_, in + total, allowed - total);
        if (put < 0) {
            if (errno == EINTR) continue;
            *done = total;
            return fileObjectFail(ioError(errno, ERROR_WRITE_FAULT));
        }
        // Without this exit, a write that makes no progress would loop forever.
        if (put == 0) {
            *done = total;
            return fileObjectFail(ERROR_WRITE_FAULT);
        }
        total += static_cast<DWORD>(put);
    }
    *done = total;
    // The loop ends normally only with total equal to allowed, so a smaller allowance alone means
    // the fault struck.
    if (allowed < size) return fileObjectFail(faultError);
    return TRUE;
}

BOOL FileObject::Flush() {
    std::lock_guard<std::mutex> guard(lock_);
    if (fd_ < 0) return fileObjectFail(ERROR_INVALID_HANDLE);
    if (!CanWrite()) return fileObjectFail(ERROR_ACCESS_DENIED);
    DWORD faultError = 0;
    if (FileFaultFails(PLATFORM_FAULT_FLUSH, &faultError)) return fileObjectFail(faultError);
    // fsync gives EINVAL for descriptors that do not support syncing, such as pipes; that counts
    // as success.
    if (::fsync(fd_) != 0 && errno != EINVAL) return fileObjectFail(ioError(errno, ERROR_WRITE_FAULT));
    return TRUE;
}

BOOL FileObject::Close() {
    std::lock_guard<std::mutex> guard(lock_);
    // Closing again is harmless and answers TRUE.
    if (fd_ < 0) return TRUE;
    DWORD error = ERROR_SUCCESS;
    // A save is only done when its data reached the disk, so a written file is synced here
    // and a failure is reported by CloseHandle.
    if (written_) {
        // The branch is empty because the hook has already stored its code in `error`; the real
        // sync is skipped.
        if (FileFaultFails(PLATFORM_FAULT_FLUSH, &error)) {
        } else if (::fsync(fd_) != 0 && errno != EINVAL) {
            error = ioError(errno, ERROR_WRITE_FAULT);
        }
    }
    // release sets fd_ to -1, so the number is saved for close. The table entry goes first: while
    // the descriptor is open the inode number cannot pass to a new file, which would then meet a
    // stale entry.
    int fd = fd_;
    release();
    // close() may report a delayed write error; after EINTR the descriptor is gone anyway.
    if (::close(fd) != 0 && errno != EINTR && error == ERROR_SUCCESS)
        error = ioError(errno, ERROR_WRITE_FAULT);
    // The descriptor is closed and the object unusable even when FALSE is returned. A sync error
    // takes precedence over one from close.
    if (error != ERROR_SUCCESS) return fileObjectFail(error);
    return TRUE;
}

void FileObject::release() {
    {
        ShareTable& t = shareTable();
        std::lock_guard<std::mutex> guard(t.lock);
        auto it = t.files.find({dev_, ino_});
        if (it != t.files.end()) {
            std::erase_if(it->second, [this](const Opening& o) { return o.owner == this; });
            // Dropping empty lists keeps the table limited to files that are open now.
            if (it->second.empty()) t.files.erase(it);
        }
    }
    fd_ = -1;
}

std::shared_ptr<FileObject> OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition,
                                     DWORD attributes, bool* existed) {
    *existed = false;
    // The range test relies on the dispositions being consecutive numbers from CREATE_NEW to
    // TRUNCATE_EXISTING.
    if (disposition < CREATE_NEW || disposition > TRUNCATE_EXISTING ||
        (disposition == TRUNCATE_EXISTING && !wantsWrite(access))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    DWORD faultError = 0;
    if (wantsWrite(access) && FileFaultFails(PLATFORM_FAULT_CREATE, &faultError)) {
        SetLastError(faultError);
        return nullptr;
    }
    // An opening for both reading and writing falls under the create fault above and is not
    // counted here as well.
    if (wantsRead(access) && !wantsWrite(access) && FileFaultFails(PLATFORM_FAULT_OPEN_READ, &faultError)) {
        SetLastError(faultError);
        return nullptr;
    }
    // O_CLOEXEC keeps the descriptor out of programs started by exec, and O_NOCTTY stops a
    // terminal from becoming the controlling one.
    int flags = O_CLOEXEC | O_NOCTTY;
    if (wantsRead(access) && wantsWrite(access))
        flags |= O_RDWR;
    else if (wantsWrite(access))
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    // The mode applies only to a file created here and is narrowed by the umask. With 0444 the
    // creating descriptor can still write, which is why the read-only check below skips created
    // files.
    mode_t mode = (attributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;

    ShareTable& t = shareTable();
    // Held from the open to the registration. Otherwise two threads could both pass the sharing
    // check before either had entered the table.
    std::lock_guard<std::mutex> guard(t.lock);
    int fd = -1;
    bool created = false;
    if (disposition == CREATE_NEW) {
        fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, mode);
        created = fd >= 0;
    } else {
        // Open first and create only when the file is missing, so that an existing file is
        // known as such (ERROR_ALREADY_EXISTS) and is truncated only after the sharing check.
        for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
            // Another process may create the file after this open fails, giving EEXIST below, or
            // delete it again before the next round. Each such race costs one attempt, and the
            // limit of eight keeps the loop finite.
            fd = ::open(path.c_str(), flags);
            if (fd >= 0 || errno != ENOENT || disposition == OPEN_EXISTING ||
                disposition == TRUNCATE_EXISTING)
                break;
            fd = ::open(path.c_str(), flags | O_CREAT | O_EXCL, mode);
            if (fd >= 0)
                created = true;
            else if (errno != EEXIST)
                break;
        }
    }
    if (fd < 0) {
        SetLastError(ErrorFromErrno(errno, path));
        return nullptr;
    }
    struct stat st {};
    DWORD error = ERROR_SUCCESS;
    // The descriptor is examined rather than the path, so the result describes the opened file
    // even if the name now points elsewhere.
    if (::fstat(fd, &st) != 0) {
        error = ErrorFromErrno(errno, path);
    } else if (S_ISDIR(st.st_mode)) {
        // Linux lets a directory be opened for reading, so it has to be refused here.
        error = ERROR_ACCESS_DENIED;
    } else if (!created && wantsWrite(access) && (st.st_mode & S_IWUSR) == 0) {
        error = ERROR_ACCESS_DENIED; // the read-only attribute holds for every user, root too
    } else {
        auto it = t.files.find({st.st_dev, st.st_ino});
        if (it != t.files.end())
            for (const Opening& o : it->second)
                if (conflicts(o, access, share)) error = ERROR_SHARING_VIOLATION;
    }
    // Truncation comes after every check, so a refused opening leaves the contents intact.
    if (error == ERROR_SUCCESS && !created &&
        (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING) && ::ftruncate(fd, 0) != 0)
        error = ErrorFromErrno(errno, path);
    if (error != ERROR_SUCCESS) {
        ::close(fd);
        SetLastError(error);
        return nullptr;
    }
    auto file = std::make_shared<FileObject>(fd, access, share, st.st_dev, st.st_ino);
    t.files[{st.st_dev, st.st_ino}].push_back(Opening{file.get(), access, share});
    *existed = !created;
    return file;
}

DWORD CheckDeleteSharing(const std::string& path) {
    struct stat st {};
    // lstat looks at a link itself, not its target. A path that cannot be examined counts as not
    // open here.
    if (::lstat(path.c_str(), &st) != 0) return ERROR_SUCCESS;
    ShareTable& t = shareTable();
    std::lock_guard<std::mutex> guard(t.lock);
    auto it = t.files.find({st.st_dev, st.st_ino});
    if (it == t.files.end()) return ERROR_SUCCESS;
    for (const Opening& o : it->second)
        if ((o.share & FILE_SHARE_DELETE) == 0) return ERROR_SHARING_VIOLATION;
    return ERROR_SUCCESS;
}

} // namespace platform
