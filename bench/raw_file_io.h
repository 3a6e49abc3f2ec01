// The raw file operations that the model and program benches set their open and save beside:
// a whole read into a buffer of the file's size, a read into fresh pages, and a save's raw
// steps (write beside, sync, rename, sync the folder, read back).
#pragma once

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace bench {

// Reads the whole file into buffer, which must hold its size; answers the bytes read, or
// -1 when the file cannot be opened or its size does not match the buffer.
inline std::int64_t ReadRaw(const std::filesystem::path& path, std::uint8_t* buffer, std::size_t capacity) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    std::int64_t total = -1;
    if (::fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) == capacity) {
        std::size_t got = 0;
        while (got < capacity) {
            const ssize_t n = ::read(fd, buffer + got, capacity - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        total = static_cast<std::int64_t>(got);
    }
    ::close(fd);
    return total;
}

// The raw steps of a save: the bytes written beside the target, flushed, renamed over it and
// the rename synced; then the file read back into buffer (which holds size bytes).
inline bool SaveRaw(const std::filesystem::path& target, const std::uint8_t* data, std::size_t size,
                    std::uint8_t* buffer) {
    const std::filesystem::path beside = target.string() + ".~new";
    const int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t total = 0;
    while (total < size) {
        const ssize_t put = ::write(fd, data + total, size - total);
        if (put <= 0) break;
        total += static_cast<std::size_t>(put);
    }
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced || total != size) return false;
    if (::rename(beside.c_str(), target.c_str()) != 0) return false;
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return false;
    const bool folderSynced = ::fsync(folder) == 0;
    ::close(folder);
    return folderSynced && ReadRaw(target, buffer, size) == static_cast<std::int64_t>(size);
}

// A buffer of pages mapped for it, so on a page (and so a 64-byte) boundary, as a reader that
// cares for its copy speed allocates it: a plain new[] of this size lands 16 bytes past a page,
// where this machine copies slowly. Mapped, not allocated, so that its pages are fresh whatever
// allocator the program links: a thread-caching allocator hands a freed block of this size back
// already touched, and the baseline would no longer count the first touch the load pays.
class FreshBuffer {
public:
    FreshBuffer() = default;
    FreshBuffer(const FreshBuffer&) = delete;
    FreshBuffer& operator=(const FreshBuffer&) = delete;
    ~FreshBuffer() { reset(); }
    bool Map(std::size_t size) {
        reset();
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return false;
        data_ = static_cast<std::uint8_t*>(p);
        size_ = size;
        return true;
    }
    std::uint8_t* get() const { return data_; }
    void reset() {
        if (data_) ::munmap(data_, size_);
        data_ = nullptr;
        size_ = 0;
    }

private:
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// The file read into a fresh page-aligned buffer mapped for it; answers the bytes read or -1.
inline std::int64_t ReadFresh(const std::filesystem::path& path, FreshBuffer& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || st.st_size <= 0) return -1;
    const auto size = static_cast<std::size_t>(st.st_size);
    if (!out.Map(size)) return -1;
    return ReadRaw(path, out.get(), size);
}

} // namespace bench
