// An open file of CreateFileW and the process's table of open files by device and inode,
// which gives the documented sharing check between the handles of this process (Linux has
// no mandatory locks, and other processes are not seen). Internal to the layer.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>

#include "platform/kernel/handle_table.h"

namespace platform {

class FileObject : public StreamObject {
public:
    FileObject(int fd, DWORD access, DWORD share, dev_t dev, ino_t ino);
    ~FileObject() override;
    FileObject(const FileObject&) = delete;
    FileObject& operator=(const FileObject&) = delete;

    BOOL Read(void* buffer, DWORD size, DWORD* done) override;
    BOOL Write(const void* data, DWORD size, DWORD* done) override;
    BOOL Flush() override;
    // Flushes a file that was written to, leaves the sharing table and closes.
    BOOL Close() override;

    bool CanRead() const;
    bool CanWrite() const;

    // Runs `f(fd)` under the object's lock, so that no other call closes the descriptor
    // meanwhile; answers what f answers. A closed object passes -1.
    template <class F> auto WithFd(F f) {
        std::lock_guard<std::mutex> guard(lock_);
        return f(fd_);
    }

private:
    // Leaves the sharing table and forgets the descriptor; the caller closes it.
    void release();

    std::mutex lock_;
    int fd_;
    DWORD access_;
    DWORD share_;
    dev_t dev_;
    ino_t ino_;
    bool written_ = false;
};

// Opens `path` with the CreateFileW access, sharing, disposition and attribute arguments.
// On failure answers null with the last error set; *existed tells whether an existing file
// was opened (for ERROR_ALREADY_EXISTS).
std::shared_ptr<FileObject> OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition,
                                     DWORD attributes, bool* existed);

// ERROR_SUCCESS when the file at `path` is not open in this process, or only open with
// FILE_SHARE_DELETE (so it may be deleted or renamed); else ERROR_SHARING_VIOLATION.
DWORD CheckDeleteSharing(const std::string& path);

} // namespace platform
