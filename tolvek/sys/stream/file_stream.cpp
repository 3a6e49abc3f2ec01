// sys::FileStream: both stream interfaces forwarded to the memory stream.
#include "tolvek/sys/stream/file_stream.h"

#include <array>

#include "platform/kernel/codepage.h"

namespace sys {

std::uint32_t FileStream::Tell() const {
    return MemoryStream::Tell();
}

// ---------------------------------------------------------------------------------------
// sys::WriteStream

// A negative count is nothing to write, not four gigabytes.
void FileStream::Write(const void* bytes, int n) {
    if (n > 0) MemoryStream::Write(bytes, static_cast<std::uint32_t>(n));
}

void FileStream::WriteByte(int v) {
    MemoryStream::WriteByte(v);
}
void FileStream::WriteInt16(std::int16_t v) {
    MemoryStream::WriteInt16(v);
}
void FileStream::WriteInt32(std::int32_t v) {
    MemoryStream::WriteInt32(v);
}
void FileStream::WriteInt64(std::int64_t v) {
    MemoryStream::WriteInt64(v);
}
void FileStream::WriteUInt16(std::uint16_t v) {
    MemoryStream::WriteInt16(v);
}
void FileStream::WriteUInt32(std::uint32_t v) {
    MemoryStream::WriteInt32(static_cast<std::int32_t>(v));
}
void FileStream::WriteUInt64(std::uint64_t v) {
    MemoryStream::WriteInt64(static_cast<std::int64_t>(v));
}
void FileStream::WriteFloat(float v) {
    MemoryStream::WriteFloat(v);
}
void FileStream::WriteDouble(double v) {
    MemoryStream::WriteDouble(v);
}

void FileStream::WritePoint2d(const Point2d& p) {
    Put(std::array<double, 2>{p.x, p.y});
}

void FileStream::WritePoint3d(const Point3d& p) {
    Put(std::array<double, 3>{p.x, p.y, p.z});
}

void FileStream::WriteVector2d(const Point2d& v) {
    WritePoint2d(v);
}
void FileStream::WriteVector3d(const Point3d& v) {
    WritePoint3d(v);
}
void FileStream::WriteBytes(const void* bytes, int n) {
    MemoryStream::WriteBytes(bytes, n);
}
void FileStream::WriteString(const char* text) {
    MemoryStream::WriteString(text);
}
void FileStream::WriteWStringN(const wchar_t* text, int n) {
    MemoryStream::WriteWStringN(text, n, CP_UTF8);
}
void FileStream::WriteWString(const wchar_t* text) {
    MemoryStream::WriteWString(text, CP_UTF8);
}
void FileStream::WriteVarUInt(std::uint32_t v) {
    MemoryStream::WriteVarUInt(v);
}
void FileStream::WriteVarInt(std::int32_t v) {
    MemoryStream::WriteVarInt(v);
}

// ---------------------------------------------------------------------------------------
// sys::ReadStream

int FileStream::Read(void* bytes, int n) {
    return n > 0 ? static_cast<int>(MemoryStream::Read(bytes, static_cast<std::uint32_t>(n))) : 0;
}

std::uint8_t FileStream::ReadByte() {
    return MemoryStream::ReadByte();
}
std::int16_t FileStream::ReadInt16() {
    return MemoryStream::ReadInt16();
}
std::int32_t FileStream::ReadInt32() {
    return MemoryStream::ReadInt32();
}
std::int64_t FileStream::ReadInt64() {
    return MemoryStream::ReadInt64();
}
std::uint16_t FileStream::ReadUInt16() {
    return MemoryStream::ReadUInt16();
}
std::uint32_t FileStream::ReadUInt32() {
    return MemoryStream::ReadUInt32();
}
std::uint64_t FileStream::ReadUInt64() {
    return MemoryStream::ReadUInt64();
}
float FileStream::ReadFloat() {
    return MemoryStream::ReadFloat();
}
double FileStream::ReadDouble() {
    return MemoryStream::ReadDouble();
}

// A coordinate at a time: a point taken from the buffer whole and split into the registers
// its coordinates are returned in goes through the stack, where the processor cannot hand
// the second half on from the whole and waits for it. Cut short, the point reads as the
// whole would: what remains is consumed and "err" thrown.
Point2d FileStream::ReadPoint2d() {
    const double x = MemoryStream::ReadDouble();
    const double y = MemoryStream::ReadDouble();
    return {x, y};
}

Point3d FileStream::ReadPoint3d() {
    const double x = MemoryStream::ReadDouble();
    const double y = MemoryStream::ReadDouble();
    const double z = MemoryStream::ReadDouble();
    return {x, y, z};
}

Point2d FileStream::ReadVector2d() {
    return ReadPoint2d();
}
Point3d FileStream::ReadVector3d() {
    return ReadPoint3d();
}
int FileStream::ReadString(char* buffer) {
    return MemoryStream::ReadString(buffer);
}
int FileStream::ReadWString(std::wstring& out) {
    return MemoryStream::ReadWString(out, CP_UTF8);
}
std::uint32_t FileStream::ReadVarUInt() {
    return MemoryStream::ReadVarUInt();
}
std::int32_t FileStream::ReadVarInt() {
    return MemoryStream::ReadVarInt();
}

} // namespace sys
