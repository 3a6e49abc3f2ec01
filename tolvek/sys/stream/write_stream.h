// sys::WriteStream: the interface through which objects write their records.
//
// Host and plug-ins call each other's objects through this table, so the order of the
// operations below is binding: slot n is the n-th virtual operation, counting from 0. Add
// nothing in between, and no virtual destructor (it would take slots of its own).
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class WriteStream {
public:
    virtual std::uint32_t Tell() const = 0;                     // 0: the position
    virtual void Write(const void* bytes, int n) = 0;           // 1: n raw bytes
    virtual void WriteByte(int v) = 0;                          // 2: the low byte
    virtual void WriteInt16(std::int16_t v) = 0;                // 3
    virtual void WriteInt32(std::int32_t v) = 0;                // 4
    virtual void WriteInt64(std::int64_t v) = 0;                // 5
    virtual void WriteUInt16(std::uint16_t v) = 0;              // 6: the same bytes as slot 3
    virtual void WriteUInt32(std::uint32_t v) = 0;              // 7: the same bytes as slot 4
    virtual void WriteUInt64(std::uint64_t v) = 0;              // 8: the same bytes as slot 5
    virtual void WriteFloat(float v) = 0;                       // 9
    virtual void WriteDouble(double v) = 0;                     // 10
    virtual void WritePoint2d(const Point2d& p) = 0;            // 11: x, y as doubles
    virtual void WritePoint3d(const Point3d& p) = 0;            // 12: x, y, z as doubles
    virtual void WriteVector2d(const Point2d& v) = 0;           // 13: as slot 11
    virtual void WriteVector3d(const Point3d& v) = 0;           // 14: as slot 12
    virtual void WriteBytes(const void* bytes, int n) = 0;      // 15: a counted block
    virtual void WriteString(const char* text) = 0;             // 16: 8-bit text, counted
    virtual void WriteWStringN(const wchar_t* text, int n) = 0; // 17: n units as counted UTF-8
    virtual void WriteWString(const wchar_t* text) = 0;         // 18: wide text as counted UTF-8
    virtual void WriteVarUInt(std::uint32_t v) = 0;             // 19
    virtual void WriteVarInt(std::int32_t v) = 0;               // 20

protected:
    // Never deleted through the interface: the implementation's owner deletes it.
    ~WriteStream() = default;
};

} // namespace sys
