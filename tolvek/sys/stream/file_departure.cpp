#include "tolvek/sys/stream/file_departure.h"

#include <cstring>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/local_file_writing.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

// Chunks in flight at most: the builder waits for the writer beyond them, so that a disk
// slower than the build holds no more than this much memory. Enough for the build to go on
// while the writer flushes what it wrote.
constexpr int kMostChunks = 8;

} // namespace

FileDeparture::~FileDeparture() {
    if (!file_) return;
    Stop();
    CloseHandle(file_);
    DeleteFileW((target_ + kSaveSuffix).c_str());
}

bool FileDeparture::Start(const wchar_t* path) {
    if (file_ || !path || !*path || IsKeptFile(path)) return false;
    target_ = path;
    const HANDLE file = CreateSaveFile(target_);
    if (file == INVALID_HANDLE_VALUE) return false;
    file_ = file;
    try {
        writer_ = std::thread([this] { WriteChunks(); });
    } catch (...) {
        // No thread for it: nothing is handed on, Finish writes the image whole.
        file_ = nullptr;
        CloseHandle(file);
        DeleteFileW((target_ + kSaveSuffix).c_str());
        return false;
    }
    return true;
}

void FileDeparture::HandOn(const MemoryStream& image, std::uint32_t end) {
    while (end - handed_ >= kChunk) {
        Chunk chunk;
        {
            std::unique_lock<std::mutex> held(lock_);
            if (free_.empty() && chunksMade_ >= kMostChunks)
                changed_.wait(held, [this] { return !free_.empty() || failed_; });
            if (failed_) {
                // Finish tells it; nothing more is worth writing.
                givenUp_ = true;
                return;
            }
            if (!free_.empty()) {
                chunk = std::move(free_.back());
                free_.pop_back();
            }
        }
        if (!chunk.bytes) {
            // Not zeroed: the image's bytes are copied over it at once.
            chunk.bytes = std::make_unique_for_overwrite<std::uint8_t[]>(kChunk);
            ++chunksMade_;
        }
        std::memcpy(chunk.bytes.get(), image.Data() + handed_, kChunk);
        chunk.size = kChunk;
        handed_ += kChunk;
        {
            std::lock_guard<std::mutex> held(lock_);
            queued_.push_back(std::move(chunk));
        }
        changed_.notify_all();
    }
}

void FileDeparture::WriteChunks() {
    std::unique_lock<std::mutex> held(lock_);
    std::uint32_t unflushed = 0;
    for (;;) {
        changed_.wait(held, [this] { return stopping_ || !queued_.empty(); });
        if (queued_.empty()) return; // stopping, and all written
        Chunk chunk = std::move(queued_.front());
        queued_.pop_front();
        const bool writing = !failed_;
        held.unlock();
        bool written = !writing || WriteAll(file_, chunk.bytes.get(), chunk.size);
        DWORD error = written ? ERROR_SUCCESS : GetLastError();
        unflushed += chunk.size;
        held.lock();
        free_.push_back(std::move(chunk));
        changed_.notify_all();
        // A flush that fails is a write that failed: the save is not made.
        if (written && writing && unflushed >= kFlushedEvery && queued_.empty() && !stopping_) {
            held.unlock();
            written = FlushFileBuffers(file_) != FALSE;
            error = written ? ERROR_SUCCESS : GetLastError();
            unflushed = 0;
            held.lock();
        }
        if (!written) {
            failed_ = true;
            writeError_ = error;
            changed_.notify_all();
        }
    }
}

void FileDeparture::Stop() {
    {
        std::lock_guard<std::mutex> held(lock_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (writer_.joinable()) writer_.join();
}

bool FileDeparture::Finish(const MemoryStream& image, bool syncFolder) {
    if (!file_) return false;
    Stop();
    HANDLE file = file_;
    file_ = nullptr;
    free_.clear();
    if (failed_) {
        CloseHandle(file);
        DeleteFileW((target_ + kSaveSuffix).c_str());
        SetLastError(writeError_);
        return false;
    }
    if (handed_ > image.Size()) rewrite_ = true; // the stream was cut back below what went out
    bool written = true;
    if (rewrite_) {
        // Rare (an object that failed to write changes the record count at the front): the
        // file is made again, and the image written whole.
        CloseHandle(file);
        file = CreateSaveFile(target_);
        if (file == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            DeleteFileW((target_ + kSaveSuffix).c_str());
            SetLastError(error);
            return false;
        }
        handed_ = 0;
    }
    written = WriteAll(file, image.Data() + handed_, image.Size() - handed_);
    return PutSaveInPlace(file, written, target_, syncFolder);
}

} // namespace sys
