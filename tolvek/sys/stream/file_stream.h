// sys::FileStream: a memory stream that also offers the write and read interfaces, both
// over its one buffer and its one position.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/stream/memory_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace sys {

// The base order is part of the object layout that plug-ins see: the memory stream first,
// then the write interface, then the read interface. No fields of its own. Every wide
// string through the interfaces is stored as UTF-8.
class FileStream : public MemoryStream, public WriteStream, public ReadStream {
public:
    FileStream() = default;
    explicit FileStream(std::uint32_t capacity) : MemoryStream(capacity) {}
    ~FileStream() override = default;

    // The memory stream's forms that take a code page or a buffer length stay reachable.
    using MemoryStream::ReadString;
    using MemoryStream::ReadWString;
    using MemoryStream::WriteWString;
    using MemoryStream::WriteWStringN;

    // Both interfaces (slot 0 of each).
    std::uint32_t Tell() const override;

    // sys::WriteStream
    void Write(const void* bytes, int n) override;
    void WriteByte(int v) override;
    void WriteInt16(std::int16_t v) override;
    void WriteInt32(std::int32_t v) override;
    void WriteInt64(std::int64_t v) override;
    void WriteUInt16(std::uint16_t v) override;
    void WriteUInt32(std::uint32_t v) override;
    void WriteUInt64(std::uint64_t v) override;
    void WriteFloat(float v) override;
    void WriteDouble(double v) override;
    void WritePoint2d(const Point2d& p) override;
    void WritePoint3d(const Point3d& p) override;
    void WriteVector2d(const Point2d& v) override;
    void WriteVector3d(const Point3d& v) override;
    void WriteBytes(const void* bytes, int n) override;
    void WriteString(const char* text) override;
    void WriteWStringN(const wchar_t* text, int n) override;
    void WriteWString(const wchar_t* text) override;
    void WriteVarUInt(std::uint32_t v) override;
    void WriteVarInt(std::int32_t v) override;

    // sys::ReadStream
    int Read(void* bytes, int n) override;
    std::uint8_t ReadByte() override;
    std::int16_t ReadInt16() override;
    std::int32_t ReadInt32() override;
    std::int64_t ReadInt64() override;
    std::uint16_t ReadUInt16() override;
    std::uint32_t ReadUInt32() override;
    std::uint64_t ReadUInt64() override;
    float ReadFloat() override;
    double ReadDouble() override;
    Point2d ReadPoint2d() override;
    Point3d ReadPoint3d() override;
    Point2d ReadVector2d() override;
    Point3d ReadVector3d() override;
    int ReadString(char* buffer) override;
    int ReadWString(std::wstring& out) override;
    std::uint32_t ReadVarUInt() override;
    std::int32_t ReadVarInt() override;
};

} // namespace sys
