// A printed document for a file: written beside it under a name of its own and moved over it
// when complete, so that a failed or cancelled job never leaves half a document in its place.
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "platform/print/document_output.h"

namespace platform::print {

namespace {

// An open file_ means the outcome is still undecided. Commit and Discard both clear it, so
// whichever runs first settles the matter and the Discard in the destructor then does nothing.
class FileOutput : public DocumentOutput {
public:
    FileOutput(std::wstring path, std::wstring temp, HANDLE file)
        : path_(std::move(path)), temp_(std::move(temp)), file_(file) {}
    ~FileOutput() override { Discard(); }

    bool Write(const void* data, std::size_t size) override {
        const auto* bytes = static_cast<const BYTE*>(data);
        while (ok_ && size > 0) {
            // WriteFile counts in a DWORD, so larger sizes go in pieces of 1 GiB: 2.5 GiB takes
            // three passes.
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
            DWORD done = 0;
            if (!WriteFile(file_, bytes, chunk, &done, nullptr) || done != chunk) {
                Fail();
                break;
            }
            bytes += chunk;
            size -= chunk;
        }
        return ok_;
    }

    bool Commit(bool) override {
        if (!file_) return false;
        // The data is flushed before the move, so that the target is not replaced by a file whose
        // contents could still fail to be written.
        if (ok_ && !FlushFileBuffers(file_)) Fail();
        const HANDLE file = file_;
        // Cleared before closing, so that a later Discard cannot close the handle a second time.
        file_ = nullptr;
        if (!CloseHandle(file) && ok_) Fail();
        if (ok_ &&
            !MoveFileExW(temp_.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            Fail();
        if (!ok_) {
            DeleteFileW(temp_.c_str());
            // Set after DeleteFileW, which may change the last error itself.
            SetLastError(error_);
        }
        return ok_;
    }

    void Discard() override {
        if (!file_) return;
        CloseHandle(file_);
        file_ = nullptr;
        DeleteFileW(temp_.c_str());
    }

    DWORD Error() const override { return error_; }

private:
    void Fail() {
        // Only the first failure is recorded. The last error has to be read before any further
        // call, and ERROR_WRITE_FAULT stands in when it is 0.
        if (ok_) error_ = GetLastError() ? GetLastError() : ERROR_WRITE_FAULT;
        ok_ = false;
    }

    std::wstring path_;
    std::wstring temp_;
    HANDLE file_;
    bool ok_ = true;
    DWORD error_ = 0;
};

// Shared by all threads; together with the process id it keeps the names of simultaneous jobs
// apart.
std::atomic<unsigned> counter{0};

} // namespace

std::unique_ptr<DocumentOutput> OpenFileOutput(const std::wstring& path) {
    // For "a.pdf" in process 412 the first name is "a.pdf.412-1.part". Being in the same folder,
    // it can be moved over the target by a rename.
    const std::wstring temp =
        path + L"." + std::to_wstring(getpid()) + L"-" + std::to_wstring(++counter) + L".part";
    // CREATE_NEW fails if the name is already taken, so an existing file is not overwritten.
    const HANDLE file =
        CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<FileOutput>(path, temp, file);
}

} // namespace platform::print
