// ui::SketchVertex: one vertex of a rebar sketch's centre line; an array of them in drawing
// order is a sketch, and the segment from vertex i to vertex i + 1 belongs to vertex i.
//
// The record is stored and passed between modules as it lies in memory: 37 bytes, packed,
// little-endian.
//
// | offset | width   | field    | meaning                                                   |
// |--------|---------|----------|-----------------------------------------------------------|
// | 0      | u16     | flags    | bit table below                                           |
// | 2      | f32     | x        | position in sketch units (96-DPI pixels, y grows down)    |
// | 6      | f32     | y        |                                                           |
// | 10     | f32     | bulge    | 0 straight to the next vertex, else a polyline bulge      |
// | 14     | i32     | value    | the segment's length in units of 10^-decimals             |
// | 18     | i32     | value2   | count (kind 1), upper bound (kind 2); with value one      |
// |        |         |          | 64-bit word (kind 3: the index of another vertex)         |
// | 22     | u8      | angle    | bend angle in degrees at this vertex, 0 unknown           |
// | 23     | u16 x 5 | label    | label text, zero-terminated when shorter                  |
// | 33     | f32     | labelPos | value text position along the segment, -1 start .. +1 end |
//
// Flags: bit 0 joint (inside a run, no bend; on a one-vertex sketch: spiral); bits 1-2 value
// kind (0 one value, 1 value x value2, 2 range value..value2, 3 the value of another
// vertex); bits 3-6 end type (first and last vertex only; see kEnd*); bit 7 hook on the other
// side (end vertex) or show the bend angle (corner); bit 8 value text on the other side;
// bit 9 upright value text on steep segments; bits 10-11 angle figure drawn off the incoming
// segment; bits 12-15 joint type (see kJoint*).
//
// A one-vertex sketch is a ring or spiral: x and y are the box to draw in; bits 0-15 of the
// 64-bit value word are the diameter, bits 16-31 the lap length (ring) or the turns
// (spiral), bits 32-47 the pitch (spiral).
#pragma once

#include <cstdint>

namespace ui {

#pragma pack(push, 1)
struct SketchVertex {
    std::uint16_t flags;
    float x;
    float y;
    float bulge;
    std::int32_t value;
    std::int32_t value2;
    std::uint8_t angle;
    std::uint16_t label[5];
    float labelPos;

    bool IsJoint() const { return (flags & 1u) != 0; }
    int ValueKind() const { return (flags >> 1) & 3; }
    int EndType() const { return (flags >> 3) & 15; }
    bool OtherSide() const { return (flags & 0x80u) != 0; }
    bool LabelBelow() const { return (flags & 0x100u) != 0; }
    bool Upright() const { return (flags & 0x200u) != 0; }
    bool AngleOffIncoming() const { return (flags & 0xC00u) != 0; }
    int JointType() const { return (flags >> 12) & 15; }
    bool HasLabel() const { return label[0] != 0; }
    // value and value2 as one word, value in the low half.
    std::uint64_t Value64() const {
        return static_cast<std::uint32_t>(value) |
               static_cast<std::uint64_t>(static_cast<std::uint32_t>(value2)) << 32;
    }
    void SetValue64(std::uint64_t word) {
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(word));
        value2 = static_cast<std::int32_t>(static_cast<std::uint32_t>(word >> 32));
    }

    // The segment's value text with that many decimals (see FormatFixed); kind 3 gives an
    // empty text. out holds at least 50 characters. Returns the length.
    int FormatValue(int decimals, wchar_t* out) const;
};
#pragma pack(pop)

static_assert(sizeof(SketchVertex) == 37, "the sketch vertex is a stored 37-byte record");

enum SketchEndType {
    kEndNone = 0,
    kEndHook90 = 1,
    kEndHook135 = 2,
    kEndHook180 = 3,
    kEndCoupler = 4,
    kEndReverseCoupler = 5,
    kEndStraightThread = 6,
    kEndReverseThread = 7,
    kEndLongThread = 8,
    kEndMechanical = 9,
    kEndButtWeld = 10,
    kEndHook90Short = 14,
    kEndHook135Short = 15,
};

enum SketchJointType {
    kJointLap = 0,
    kJointCoupler = 1,
    kJointReverseCoupler = 2,
    kJointButtWeld = 3,
    kJointSingleWeld = 4,
    kJointDoubleWeld = 5,
    kJointColdSleeve = 6,
};

// Sketch tags: byte 2 the caller's tag byte, byte 1 the kind, byte 0 the vertex index.
constexpr int kTagValue = 0x100;
constexpr int kTagText = 0x200;
constexpr int kTagAngle = 0x300;
// Path pieces of corner fillets: never picked.
constexpr int kTagFillet = -3;

} // namespace ui
