// sys::ReadStream: the interface through which objects read their records back.
//
// Host and plug-ins call each other's objects through this table, so the order of the
// operations below is binding: slot n is the n-th virtual operation, counting from 0. Add
// nothing in between, and no virtual destructor (it would take slots of its own).
// Every reader throws "err" when the data ends before the value does.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class ReadStream {
public:
    virtual std::uint32_t Tell() const = 0;   // 0: the position
    virtual int Read(void* bytes, int n) = 0; // 1: up to n raw bytes, the count read
    virtual std::uint8_t ReadByte() = 0;      // 2
    virtual std::int16_t ReadInt16() = 0;     // 3
    virtual std::int32_t ReadInt32() = 0;     // 4
    virtual std::int64_t ReadInt64() = 0;     // 5
    virtual std::uint16_t ReadUInt16() = 0;   // 6
    virtual std::uint32_t ReadUInt32() = 0;   // 7
    virtual std::uint64_t ReadUInt64() = 0;   // 8
    virtual float ReadFloat() = 0;            // 9
    virtual double ReadDouble() = 0;          // 10
    virtual Point2d ReadPoint2d() = 0;        // 11: x, then y
    virtual Point3d ReadPoint3d() = 0;        // 12: x, y, z
    virtual Point2d ReadVector2d() = 0;       // 13: as slot 11
    virtual Point3d ReadVector3d() = 0;       // 14: as slot 12
    // 15: a counted 8-bit block into buffer, which must hold count + 1 bytes (measure
    // first with a null buffer: the position then stays where it was).
    virtual int ReadString(char* buffer) = 0;
    virtual int ReadWString(std::wstring& out) = 0; // 16: a counted UTF-8 block, whole
    virtual std::uint32_t ReadVarUInt() = 0;        // 17
    virtual std::int32_t ReadVarInt() = 0;          // 18

protected:
    // Never deleted through the interface: the implementation's owner deletes it.
    ~ReadStream() = default;
};

} // namespace sys
