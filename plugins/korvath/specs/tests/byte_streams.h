// Test doubles of the library's stream interfaces over a byte vector: only the byte and
// 16-bit operations that the bar-spec records use do anything; reading past the end throws
// "err" as the library's streams do.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath::testing {

// Collects written values in a growing vector that tests compare byte by byte. The point, vector,
// string and variable-length operations append nothing, so a record using them would leave no
// trace in `bytes`.
class ByteWriter final : public sys::WriteStream {
public:
    std::vector<std::uint8_t> bytes;

    // The position is the size, as writing only ever appends.
    std::uint32_t Tell() const override { return static_cast<std::uint32_t>(bytes.size()); }
    void Write(const void* data, int n) override
    {
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), p, p + n);
    }
    // Keeps the low eight bits: 300 is stored as 44.
    void WriteByte(int v) override { bytes.push_back(static_cast<std::uint8_t>(v)); }
    // The fixed-width writers copy the value as it lies in memory, so the byte order is the
    // machine's; on a little-endian one 200 becomes 200, 0.
    void WriteInt16(std::int16_t v) override { Write(&v, 2); }
    void WriteInt32(std::int32_t v) override { Write(&v, 4); }
    void WriteInt64(std::int64_t v) override { Write(&v, 8); }
    void WriteUInt16(std::uint16_t v) override { Write(&v, 2); }
    void WriteUInt32(std::uint32_t v) override { Write(&v, 4); }
    void WriteUInt64(std::uint64_t v) override { Write(&v, 8); }
    void WriteFloat(float v) override { Write(&v, 4); }
    void WriteDouble(double v) override { Write(&v, 8); }
    void WritePoint2d(const sys::Point2d&) override {}
    void WritePoint3d(const sys::Point3d&) override {}
    void WriteVector2d(const sys::Point2d&) override {}
    void WriteVector3d(const sys::Point3d&) override {}
    void WriteBytes(const void*, int) override {}
    void WriteString(const char*) override {}
    void WriteWStringN(const wchar_t*, int) override {}
    void WriteWString(const wchar_t*) override {}
    void WriteVarUInt(std::uint32_t) override {}
    void WriteVarInt(std::int32_t) override {}
};

// Plays back a byte vector from the start. Block reads and typed reads treat the end differently:
// Read returns a short count, while the typed reads throw.
class ByteReader final : public sys::ReadStream {
public:
    // Takes the vector by value, so the reader owns its bytes and does not depend on the writer
    // they came from.
    explicit ByteReader(std::vector<std::uint8_t> data) : bytes_(std::move(data)) {}

    std::uint32_t Tell() const override { return static_cast<std::uint32_t>(pos_); }
    int Read(void* out, int n) override
    {
        // With 3 bytes left, a request for 5 copies 3 and returns 3.
        const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(n), bytes_.size() - pos_);
        std::memcpy(out, bytes_.data() + pos_, take);
        pos_ += take;
        return static_cast<int>(take);
    }
    std::uint8_t ReadByte() override { return Get<std::uint8_t>(); }
    std::int16_t ReadInt16() override { return Get<std::int16_t>(); }
    std::int32_t ReadInt32() override { return Get<std::int32_t>(); }
    std::int64_t ReadInt64() override { return Get<std::int64_t>(); }
    std::uint16_t ReadUInt16() override { return Get<std::uint16_t>(); }
    std::uint32_t ReadUInt32() override { return Get<std::uint32_t>(); }
    std::uint64_t ReadUInt64() override { return Get<std::uint64_t>(); }
    float ReadFloat() override { return Get<float>(); }
    double ReadDouble() override { return Get<double>(); }
    // The operations without an implementation return a default value and leave the position
    // alone, so later reads do not shift.
    sys::Point2d ReadPoint2d() override { return {}; }
    sys::Point3d ReadPoint3d() override { return {}; }
    sys::Point2d ReadVector2d() override { return {}; }
    sys::Point3d ReadVector3d() override { return {}; }
    int ReadString(char*) override { return 0; }
    int ReadWString(std::wstring&) override { return 0; }
    std::uint32_t ReadVarUInt() override { return 0; }
    std::int32_t ReadVarInt() override { return 0; }

private:
    template <typename T>
    T Get()
    {
        // Subtracting cannot wrap, because pos_ never passes the size. The test comes before any
        // change, so a failed read leaves the position where it was. The thrown value is a string
        // literal and is caught as const char*.
        if (bytes_.size() - pos_ < sizeof(T)) throw "err";
        T v;
        // Copying avoids a misaligned access, since a value may start at any byte offset.
        std::memcpy(&v, bytes_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return v;
    }

    std::vector<std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

} // namespace korvath::testing
