// sys::MemoryStream: the growable byte buffer of every stored record, with its value
// codecs (little-endian fixed widths, 7-bit var-uints, the signed var-int, counted blocks
// and counted strings) and whole-file load and save (local or on the network store).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "platform/types.h"

namespace sys {

// Failures are thrown as plain C texts: "err" (data runs out, malformed count, a buffer
// that is not owned would have to grow), "Write" (write to a read-only stream, seek past
// the size, append to itself).
class MemoryStream {
public:
    MemoryStream();
    explicit MemoryStream(std::uint32_t capacity);
    // A read-only view over bytes that the caller keeps alive.
    MemoryStream(const void* bytes, std::uint32_t n);
    virtual ~MemoryStream();

    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;

    std::uint32_t Size() const { return size_; }
    std::uint32_t Tell() const { return position_; }
    std::uint32_t Capacity() const { return capacity_; }
    const std::uint8_t* Data() const { return buffer_; }
    bool IsOwned() const { return owned_; }
    bool IsWritable() const { return writable_; }

    void Seek(std::uint32_t p);
    void Clear();
    // Drops the bytes from size on (nothing when there are no more); a position beyond the
    // new end moves back to it. Throws "Write" for a read-only stream.
    void Truncate(std::uint32_t size);
    void Reserve(std::uint32_t n);
    // Makes room for exactly n bytes when there is less (no doubling beyond them), for a
    // writer that knows where its stream ends.
    void ReserveExactly(std::uint32_t n);
    void Write(const void* bytes, std::uint32_t n);
    void Append(const MemoryStream& other);
    std::uint32_t Read(void* buffer, std::uint32_t n);
    // Makes target a read-only view of the next n bytes (fewer when fewer remain) and moves
    // past them; the count of the view. Here in the header: a model read makes a view of
    // every record.
    std::uint32_t ReadSubStream(MemoryStream& target, std::uint32_t n) {
        // A stream cannot become a view of itself: it would free the bytes it then points at.
        if (&target == this) throw "err";
        const std::uint32_t count = position_ >= size_ ? 0 : std::min(n, size_ - position_);
        target.BecomeView(count != 0 ? buffer_ + position_ : nullptr, count);
        position_ += count;
        return count;
    }
    bool Equals(const MemoryStream* other) const;

    // Fixed-width values. Every record of the system is made of these, so they are written
    // and read here in the header, straight into and out of the buffer while it has room;
    // anything else (growth, a read-only stream, data that runs out) takes the general path.
    void WriteByte(int v) { Put(static_cast<std::uint8_t>(v)); }
    void WriteInt16(int v) { Put(static_cast<std::uint16_t>(v)); }
    void WriteInt32(std::int32_t v) { Put(v); }
    void WriteInt64(std::int64_t v) { Put(v); }
    void WriteFloat(float v) { Put(v); }
    void WriteDouble(double v) { Put(v); }
    std::uint8_t ReadByte() { return Get<std::uint8_t>(); }
    std::int16_t ReadInt16() { return Get<std::int16_t>(); }
    std::uint16_t ReadUInt16() { return Get<std::uint16_t>(); }
    std::int32_t ReadInt32() { return Get<std::int32_t>(); }
    std::uint32_t ReadUInt32() { return Get<std::uint32_t>(); }
    std::int64_t ReadInt64() { return Get<std::int64_t>(); }
    std::uint64_t ReadUInt64() { return Get<std::uint64_t>(); }
    float ReadFloat() { return Get<float>(); }
    double ReadDouble() { return Get<double>(); }

    void WriteVarUInt(std::uint32_t v);
    std::uint32_t ReadVarUInt();
    void WriteVarInt(std::int32_t v);
    std::int32_t ReadVarInt();

    void WriteBytes(const void* bytes, int n);
    void WriteString(const char* text);
    void WriteWStringN(const wchar_t* text, int n, UINT codePage);
    void WriteWString(const wchar_t* text, UINT codePage);
    // Reads a counted block into buffer (which must hold count + 1 bytes) and returns
    // the count; a null buffer only measures and leaves the position where it was.
    int ReadString(char* buffer);
    // The same for a buffer of `capacity` bytes: a count that does not fit (count + 1 >
    // capacity) throws "err" and leaves the position where it was before the count.
    int ReadString(char* buffer, std::uint32_t capacity);
    int ReadWString(std::wstring& out, UINT codePage);

    // Whole files. A path whose first two characters are "IP" (any case) is on the
    // network project store; any other is local.
    // Writes the first Size() bytes (the position is not used). True only when the whole
    // file was written, flushed and put in place, its folder synced; on false the old file
    // is unchanged. A kept project file (kept_file.h) is left as it is, and that is true.
    bool SaveFile(const wchar_t* path) const;
    // Removes the temporary file that a local SaveFile to path leaves beside it when the
    // process is stopped part-way (a failed save removes its own).
    static void RemoveUnfinishedSave(const wchar_t* path);
    // Null for a missing, empty, unreadable or 4 GiB and larger file; a local file loads
    // as an owned, read-only stream at position 0.
    static std::unique_ptr<MemoryStream> LoadFile(const wchar_t* path);
    // The bytes LoadFile would give, read into this stream's own buffer instead of a new one
    // (it grows only when the file does not fit): a stream that is reused for file after
    // file reads them into memory that is already there. The stream must be owned and
    // writable and stays so, at position 0. False, and the stream empty, where LoadFile
    // gives null.
    bool LoadFrom(const wchar_t* path);
    // True when the local file at path holds exactly the first Size() bytes of this stream.
    // The file is read from the disk piece by piece and compared as it comes, so that a
    // written file can be checked without a second copy of it in memory. False for a network
    // path, a file that cannot be opened or read, and any difference of length or bytes.
    bool MatchesFile(const wchar_t* path) const;

    // Appends the bytes up to Size() to `out` as Base64 (RFC 4648 standard alphabet, the last
    // group filled up with "=", no line breaks).
    void ToBase64(std::string& out) const;

protected:
    // Turns this stream into a read-only view of count bytes at data (for ReadSubStream).
    void BecomeView(const std::uint8_t* data, std::uint32_t count) {
        if (owned_) FreeOwnedBuffer();
        buffer_ = count != 0 ? const_cast<std::uint8_t*>(data) : nullptr;
        capacity_ = size_ = count;
        position_ = 0;
        owned_ = false;
        writable_ = false;
    }
    // Every buffer a stream owns starts on a cache line. The kernel copies a file into a
    // buffer off the line (by the 16 bytes of a plain allocation's header) at half the
    // speed; a model image of 50 MB showed it.
    struct BufferDeleter {
        void operator()(std::uint8_t* bytes) const noexcept;
    };
    using Buffer = std::unique_ptr<std::uint8_t[], BufferDeleter>;
    // A buffer of n bytes, or null when there is no memory for it.
    static Buffer TryNewBuffer(std::uint32_t n) noexcept;

    // Hands an allocated buffer of `size` valid bytes to this (empty) stream.
    void Adopt(Buffer data, std::uint32_t capacity, std::uint32_t size, bool writable);

    // The bytes of a value (a number or an array of them), in machine order: the codecs
    // require a little-endian machine. Put writes all of them or nothing.
    template <typename T> void Put(T v) {
        if (writable_ && std::uint64_t{position_} + sizeof(T) <= capacity_) {
            std::memcpy(buffer_ + position_, &v, sizeof(T));
            position_ += sizeof(T);
            if (position_ > size_) size_ = position_;
            return;
        }
        Write(&v, sizeof(T));
    }
    template <typename T> T Get() {
        T v;
        if (std::uint64_t{position_} + sizeof(T) <= size_) {
            std::memcpy(&v, buffer_ + position_, sizeof(T));
            position_ += sizeof(T);
            return v;
        }
        ReadExact(&v, sizeof(T));
        return v;
    }

private:
    // It sets the size of the stream it fills before the bytes are in.
    friend class FileArrival;

    // Frees the buffer this stream owns (it then holds none).
    void FreeOwnedBuffer() noexcept;
    // Reads exactly n bytes or throws "err" (having consumed what was there).
    void ReadExact(void* out, std::uint32_t n);
    // The count of a counted block, checked against the bytes that remain.
    std::uint32_t ReadBlockCount();

    std::uint8_t* buffer_ = nullptr;
    std::uint32_t capacity_ = 0;
    std::uint32_t size_ = 0;
    std::uint32_t position_ = 0;
    bool owned_ = true;
    bool writable_ = true;
};

} // namespace sys
