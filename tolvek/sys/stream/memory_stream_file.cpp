// sys::MemoryStream::SaveFile and LoadFile: whole files, local or on the network store.
//
// A local save never touches the old file until the new one is complete: the image is
// written to "<path>.~save" beside the target, every write is checked (short writes are
// continued), the file is flushed and closed, and only then renamed over the target; the
// rename is written through (its folder is synced), so a save reported done survives a
// power loss. Any failure removes the temporary file, answers false and leaves the old
// file whole.
// A load refuses files of 4 GiB or more (the size is a 32-bit count) and reads until the
// whole length is in. A comparison with a file reads it in pieces of kComparePiece bytes.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "platform/kernel/error.h"
#include "platform/kernel/file.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/net/network_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/local_file_reading.h"
#include "tolvek/sys/stream/local_file_writing.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

// Large enough that the calls cost little beside the copying, small enough to stay in the
// cache while it is compared.
constexpr std::uint32_t kComparePiece = 256 * 1024;

bool IsNetworkPath(const wchar_t* path) {
    return (path[0] == L'I' || path[0] == L'i') && (path[1] == L'P' || path[1] == L'p');
}

// Closes the handle when it goes out of scope, unless it was closed and checked already.
class FileHandle {
public:
    explicit FileHandle(HANDLE h) : handle_(h) {}
    ~FileHandle() {
        if (IsOpen()) CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    HANDLE Get() const { return handle_; }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    bool Close() {
        const HANDLE h = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseHandle(h) != FALSE;
    }

private:
    HANDLE handle_;
};

} // namespace

bool MemoryStream::SaveFile(const wchar_t* path) const {
    if (!path) return false;
    if (path[0] != L'\0' && IsNetworkPath(path)) return SaveNetworkFile(path, *this);

    // A project file that was there but could not be read holds what the program does not:
    // it stays as it is, and the save of everything else goes on.
    if (IsKeptFile(path)) return true;

    const std::wstring target(path);
    const HANDLE file = CreateSaveFile(target);
    if (file == INVALID_HANDLE_VALUE) return false;
    return PutSaveInPlace(file, WriteAll(file, buffer_, size_), target);
}

void MemoryStream::RemoveUnfinishedSave(const wchar_t* path) {
    if (!path || path[0] == L'\0' || IsNetworkPath(path)) return;
    DeleteFileW((std::wstring(path) + kSaveSuffix).c_str());
}

std::unique_ptr<MemoryStream> MemoryStream::LoadFile(const wchar_t* path) {
    if (!path) return nullptr;
    if (path[0] != L'\0' && IsNetworkPath(path)) return LoadNetworkFile(path);

    FileHandle file(OpenForReading(path));
    if (!file.IsOpen()) return nullptr;
    // Streams count in 32 bits; a larger file cannot be held whole and counts as missing.
    const std::uint32_t size = LoadableSize(file.Get());
    if (size == 0) return nullptr;

    Buffer data = TryNewBuffer(size);
    if (!data) return nullptr;
    const std::int64_t total = ReadUpTo(file.Get(), data.get(), size);
    const DWORD readError = GetLastError();
    file.Close();
    if (total <= 0) {
        SetLastError(readError);
        return nullptr;
    }

    auto stream = std::make_unique<MemoryStream>();
    stream->Adopt(std::move(data), size, static_cast<std::uint32_t>(total), false);
    return stream;
}

bool MemoryStream::LoadFrom(const wchar_t* path) {
    Clear();
    if (!path) return false;
    if (path[0] != L'\0' && IsNetworkPath(path)) {
        const std::unique_ptr<MemoryStream> fetched = LoadNetworkFile(path);
        if (!fetched) return false;
        Append(*fetched);
        position_ = 0;
        return true;
    }

    FileHandle file(OpenForReading(path));
    if (!file.IsOpen()) return false;
    const std::uint32_t size = LoadableSize(file.Get());
    if (size == 0) return false;
    try {
        Reserve(size);
    } catch (...) {
        return false; // no memory for it: as LoadFile, the file counts as missing
    }
    const std::int64_t total = ReadUpTo(file.Get(), buffer_, size);
    const DWORD readError = GetLastError();
    file.Close();
    if (total <= 0) {
        SetLastError(readError);
        return false;
    }
    size_ = static_cast<std::uint32_t>(total);
    return true;
}

bool MemoryStream::MatchesFile(const wchar_t* path) const {
    if (!path || (path[0] != L'\0' && IsNetworkPath(path))) return false;
    FileHandle file(OpenForReading(path));
    if (!file.IsOpen()) return false;
    LARGE_INTEGER length{};
    if (!GetFileSizeEx(file.Get(), &length) || length.QuadPart != static_cast<LONGLONG>(size_)) return false;

    const std::uint32_t piece = std::min(size_, kComparePiece);
    const std::unique_ptr<std::uint8_t[]> read(new (std::nothrow) std::uint8_t[piece == 0 ? 1 : piece]);
    if (!read) return false;
    for (std::uint32_t at = 0; at < size_;) {
        const std::int64_t got = ReadUpTo(file.Get(), read.get(), std::min(piece, size_ - at));
        if (got <= 0 || std::memcmp(read.get(), buffer_ + at, static_cast<std::size_t>(got)) != 0)
            return false;
        at += static_cast<std::uint32_t>(got);
    }
    return file.Close();
}

} // namespace sys
