#include "tolvek/sys/stream/file_arrival.h"

#include <algorithm>

#include "platform/kernel/error.h"
#include "tolvek/sys/stream/local_file_reading.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

// Large enough that the calls cost little beside the copying; small enough that the reader
// waits for little before its first bytes.
constexpr std::uint32_t kArrivalChunk = 1024 * 1024;

} // namespace

FileArrival::~FileArrival() {
    if (stream_) Finish();
}

bool FileArrival::Start(MemoryStream& stream, const wchar_t* path) {
    if (stream_) return false;
    stream.Clear();
    if (!path) return false;
    const HANDLE file = OpenForReading(path);
    if (file == INVALID_HANDLE_VALUE || file == nullptr) return false;
    const std::uint32_t size = LoadableSize(file);
    bool reserved = size != 0;
    try {
        if (reserved) stream.Reserve(size);
    } catch (...) {
        reserved = false; // no memory for it: as LoadFrom, the file counts as missing
    }
    if (!reserved) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        SetLastError(error);
        return false;
    }
    // The size is the file's from now on; the thread writes the bytes behind it.
    stream.size_ = size;
    stream.position_ = 0;
    stream_ = &stream;
    file_ = file;
    failed_ = false;
    readError_ = ERROR_SUCCESS;
    state_.store(0, std::memory_order_relaxed);
    std::uint8_t* const data = stream.buffer_;
    try {
        reader_ = std::thread([this, data, size] { ReadChunks(data, size); });
    } catch (...) {
        // No thread for it: the file is read here, as LoadFrom reads it.
        ReadChunks(data, size);
    }
    return true;
}

void FileArrival::ReadChunks(std::uint8_t* data, std::uint32_t size) {
    std::uint32_t total = 0;
    while (total < size) {
        const std::uint32_t chunk = std::min(kArrivalChunk, size - total);
        const std::int64_t got = ReadUpTo(file_, data + total, chunk);
        if (got < 0) {
            failed_ = true;
            break;
        }
        total += static_cast<std::uint32_t>(got);
        if (got < chunk) break; // the file became shorter
        state_.store(total, std::memory_order_release);
        state_.notify_all();
    }
    // As LoadFrom, the error left by the last read is the one a failed load is told with.
    readError_ = GetLastError();
    state_.store(total | kEnded, std::memory_order_release);
    state_.notify_all();
}

bool FileArrival::Await(std::uint32_t n) const {
    for (;;) {
        const std::uint64_t state = state_.load(std::memory_order_acquire);
        if ((state & ~kEnded) >= n) return true;
        if (state & kEnded) return false;
        state_.wait(state, std::memory_order_acquire);
    }
}

bool FileArrival::Finish() {
    if (!stream_) return false;
    if (reader_.joinable()) reader_.join();
    const auto total = static_cast<std::uint32_t>(state_.load(std::memory_order_acquire) & ~kEnded);
    MemoryStream& stream = *stream_;
    stream_ = nullptr;
    CloseHandle(file_);
    file_ = nullptr;
    if (failed_ || total == 0) {
        stream.Clear();
        SetLastError(readError_);
        return false;
    }
    stream.Truncate(total);
    return true;
}

} // namespace sys
