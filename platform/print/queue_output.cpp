// A printed document for a CUPS queue: spooled to a private temporary file (mode 0600), sent
// to the queue when complete, then removed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/kernel/error.h"
#include "platform/print/document_output.h"

namespace platform::print {

namespace {

// Collects a document in a temporary file and hands it to the print system in one piece on Commit.
// The first failure is kept in ok_ and error_, and later writes then do nothing. An open fd_ means
// the file still exists and belongs to this object; Commit and Discard both close it, set fd_ to
// -1 and remove the file, so the destructor's Discard does nothing after either.
class QueueOutput : public DocumentOutput {
public:
    QueueOutput(std::string queue, std::string title, PrintOptions options, std::string path, int fd)
        : queue_(std::move(queue)), title_(std::move(title)), options_(std::move(options)),
          path_(std::move(path)), fd_(fd) {}
    ~QueueOutput() override { Discard(); }

    bool Write(const void* data, std::size_t size) override {
        const auto* bytes = static_cast<const char*>(data);
        // write may take part of the data or be interrupted by a signal, so the loop goes on until
        // nothing is left.
        while (ok_ && size > 0) {
            const ssize_t n = write(fd_, bytes, size);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                error_ = errno == ENOSPC ? ERROR_DISK_FULL : ERROR_WRITE_FAULT;
                ok_ = false;
                break;
            }
            bytes += n;
            size -= static_cast<std::size_t>(n);
        }
        return ok_;
    }

    bool Commit(bool hasPages) override {
        if (fd_ < 0) return false;
        // close can report a write error that came late. An error found earlier is kept.
        if (close(fd_) != 0 && ok_) {
            error_ = ERROR_WRITE_FAULT;
            ok_ = false;
        }
        fd_ = -1;
        // A document without pages is not submitted, yet Commit still succeeds if nothing failed
        // before.
        if (ok_ && hasPages) {
            std::string reason;
            if (!CurrentPrintSystem().Submit(queue_, path_, title_, options_, &reason)) {
                error_ = ERROR_GEN_FAILURE;
                ok_ = false;
            }
        }
        // The file goes whether or not Submit succeeded, so Submit must be done with the path when
        // it returns.
        unlink(path_.c_str());
        if (!ok_) SetLastError(error_);
        return ok_;
    }

    void Discard() override {
        if (fd_ < 0) return;
        close(fd_);
        fd_ = -1;
        unlink(path_.c_str());
    }

    DWORD Error() const override { return error_; }

private:
    std::string queue_;
    std::string title_;
    PrintOptions options_;
    std::string path_;
    int fd_;
    bool ok_ = true;
    DWORD error_ = 0;
};

} // namespace

std::unique_ptr<DocumentOutput> OpenQueueOutput(const std::string& queue, const std::string& title,
                                                PrintOptions options) {
    const char* folder = std::getenv("TMPDIR");
    // A TMPDIR that is not an absolute path is ignored in favour of /tmp.
    std::string path =
        std::string(folder && folder[0] == '/' ? folder : "/tmp") + "/quarnel-print-XXXXXX.pdf";
    // Fills in the X's within path itself, which then holds the real name; 4 is the length of
    // ".pdf". O_CLOEXEC closes the descriptor in programs the process starts.
    const int fd = mkostemps(path.data(), 4, O_CLOEXEC); // mode 0600
    if (fd < 0) {
        SetLastError(errno == ENOSPC ? ERROR_DISK_FULL : ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return std::make_unique<QueueOutput>(queue, title, std::move(options), std::move(path), fd);
}

} // namespace platform::print
