// sys::FileArrival: a local file read into a memory stream by a thread of its own, chunk by
// chunk from the front, so that its reader can take the first bytes while the rest come in.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "platform/types.h"

namespace sys {

class MemoryStream;

// The stream's size is the file's length from the start, but only the bytes that Await has
// answered for may be looked at before Finish: the thread is still writing those after them.
class FileArrival {
public:
    FileArrival() = default;
    // Waits for the thread and closes the file (Finish, when it was not called).
    ~FileArrival();
    FileArrival(const FileArrival&) = delete;
    FileArrival& operator=(const FileArrival&) = delete;

    // Starts reading the local file at path into stream, which must be owned and writable and
    // stays so, at position 0. False where MemoryStream::LoadFrom is false for the file (it
    // cannot be opened, is empty or of 4 GiB and more, there is no memory for it): nothing
    // started, the stream empty and the last error that of the open.
    bool Start(MemoryStream& stream, const wchar_t* path);
    // Returns once the first n bytes of the stream are in: true, or false when the read
    // ended before them (the file became shorter since its length was taken, or a read
    // failed).
    bool Await(std::uint32_t n) const;
    // The bytes in so far, from the front: they may be read.
    std::uint32_t Arrived() const {
        return static_cast<std::uint32_t>(state_.load(std::memory_order_acquire));
    }
    // Waits for the end of the read and closes the file: LoadFrom's answer. On true the
    // stream holds what was read (fewer bytes when the file became shorter); on false it is
    // empty and the last error is that of the read.
    bool Finish();

private:
    // Bits 0-31: the bytes in so far; kEnded once the thread is done.
    static constexpr std::uint64_t kEnded = std::uint64_t{1} << 32;
    // The thread's loop: size bytes of file into data, published chunk by chunk.
    void ReadChunks(std::uint8_t* data, std::uint32_t size);

    MemoryStream* stream_ = nullptr;
    HANDLE file_ = nullptr;
    std::thread reader_;
    mutable std::atomic<std::uint64_t> state_{0};
    bool failed_ = false; // written by the thread before kEnded
    DWORD readError_ = 0;
};

} // namespace sys
