// sys::FileDeparture: a local file written by a thread of its own from the front of a memory
// stream while the stream is still being filled, so that a save no longer waits for its
// whole image before it starts writing.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/types.h"

namespace sys {

class MemoryStream;

// The file is written as MemoryStream::SaveFile writes it: to "<path>.~save" beside the
// target, every write checked, then flushed, closed and renamed over path written through
// (or, for a caller whose next rename in the folder is written through, not). A long file is
// also flushed as it goes out (kFlushedEvery).
// The bytes offered are copied out in chunks, so the stream may grow (and move) as it likes.
class FileDeparture {
public:
    static constexpr std::uint32_t kChunk = 1024 * 1024;
    // The most bytes the writer leaves unflushed when it has nothing to write: flushed as the
    // file goes out, on the writer's thread, the file is mostly on the disk when the image is
    // built, and the last flush, which the save waits for, has little left to write. A flush
    // that fails there fails the file as a write does.
    static constexpr std::uint32_t kFlushedEvery = 8 * kChunk;

    FileDeparture() = default;
    // Stops the thread and removes the new file unless Finish put it in place.
    ~FileDeparture();
    FileDeparture(const FileDeparture&) = delete;
    FileDeparture& operator=(const FileDeparture&) = delete;

    // Starts the new file of a save to the local path. False, with nothing started, for a
    // kept file (kept_file.h) or a new file that cannot be made: the caller
    // saves the whole stream once it is built (MemoryStream::SaveFile).
    bool Start(const wchar_t* path);
    bool Started() const { return file_ != nullptr; }
    // The first `end` bytes of image will not change (but for Changed): the whole chunks of
    // them not yet handed on go to the thread.
    void Offer(const MemoryStream& image, std::uint32_t end) {
        if (file_ && !givenUp_ && end >= handed_ + kChunk) HandOn(image, end);
    }
    // A byte at offset was changed after it was offered: Finish writes the file again whole.
    void Changed(std::uint32_t offset) {
        if (offset < handed_) rewrite_ = true;
    }
    // Writes what was not handed on of image (which holds every byte offered, as offered,
    // but for those Changed), then flushes, closes and renames as SaveFile does: its answer,
    // with the last error of the step that failed. Without syncFolder the rename is not
    // written through: the caller's next rename in the folder, written through, syncs it.
    bool Finish(const MemoryStream& image, bool syncFolder = true);

private:
    struct Chunk {
        std::unique_ptr<std::uint8_t[]> bytes;
        std::uint32_t size = 0;
    };
    void HandOn(const MemoryStream& image, std::uint32_t end);
    // The thread: the chunks queued, written in order until stopped and the queue is empty.
    void WriteChunks();
    // Waits for the thread to write every chunk queued and end.
    void Stop();

    std::wstring target_;
    HANDLE file_ = nullptr;
    std::uint32_t handed_ = 0; // the bytes handed on, from the front
    bool rewrite_ = false;
    bool givenUp_ = false; // a write failed: nothing more is handed on
    std::thread writer_;
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<Chunk> queued_; // under lock_
    std::vector<Chunk> free_;  // under lock_
    int chunksMade_ = 0;
    bool stopping_ = false; // under lock_
    bool failed_ = false;   // under lock_
    DWORD writeError_ = 0;  // under lock_
};

} // namespace sys
