// sys::MemoryStream: the growable byte buffer of every stored record, with its value
// codecs (little-endian fixed widths, 7-bit var-uints, the signed var-int, counted blocks
// and counted strings) and whole-file load and save (local or on the network store).
#pragma once

#include <cstdint>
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
    void Reserve(std::uint32_t n);
    void Write(const void* bytes, std::uint32_t n);
    void Append(const MemoryStream& other);
    std::uint32_t Read(void* buffer, std::uint32_t n);
    std::uint32_t ReadSubStream(MemoryStream& target, std::uint32_t n);
    bool Equals(const MemoryStream* other) const;

    void WriteByte(int v);
    void WriteInt16(int v);
    void WriteInt32(std::int32_t v);
    void WriteInt64(std::int64_t v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    std::uint8_t ReadByte();
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    std::int32_t ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    std::uint64_t ReadUInt64();
    float ReadFloat();
    double ReadDouble();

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
    // is unchanged.
    bool SaveFile(const wchar_t* path) const;
    // Null for a missing, empty, unreadable or 4 GiB and larger file; a local file loads
    // as an owned, read-only stream at position 0.
    static std::unique_ptr<MemoryStream> LoadFile(const wchar_t* path);

    // Appends the bytes up to Size() to `out` as Base64 (RFC 4648 standard alphabet, the last
    // group filled up with "=", no line breaks).
    void ToBase64(std::string& out) const;

protected:
    // Turns this stream into a read-only view of count bytes at data (for ReadSubStream).
    void BecomeView(const std::uint8_t* data, std::uint32_t count);
    // Hands an allocated buffer of `size` valid bytes to this (empty) stream.
    void Adopt(std::unique_ptr<std::uint8_t[]> data, std::uint32_t capacity, std::uint32_t size,
               bool writable);

private:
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
