// One splice of a raft bar (RaftJoint): where along the bar it lies, its kind and its length.
// The kinds and their marks: 1 搭 lap, 2 套 sleeve coupler, 3 反 reverse-thread coupler, 4 对
// butt weld, 5 单 single-side weld, 6 双 double-side weld, 7 挤 crimped sleeve; bit 7 of kind
// is a flag the keyword "fq" toggles.

#pragma once

#include <cstdint>
#include <cstdlib>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace nostrel {

struct RaftJoint {
    static constexpr std::uint8_t kFlag = 0x80;

    std::int32_t position = 0;
    std::uint8_t kind = 0;
    std::int16_t length = 0;

    int Type() const { return kind & 0x7F; }
    void SetType(int type) { kind = static_cast<std::uint8_t>((kind & kFlag) | (type & 0x7F)); }
    void SetFlag() { kind |= kFlag; }
    bool IsLapOrWeld() const { return Type() == 1 || Type() == 5 || Type() == 6; }
    int EffectiveLength() const;
    int LapLength() const { return IsLapOrWeld() ? length : 0; }
    int HalfLengthUp() const { return (length + 1) / 2; }
    int SpreadDistance() const;

    bool Equals(const RaftJoint& other) const {
        return std::abs(static_cast<long long>(position) - other.position) <= 1 && kind == other.kind &&
               length == other.length;
    }
    // The record inside a bar group: length as i32, position, kind; no version byte.
    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);

    // The mark, and the length unless previous is the same lap, weld or crimped joint; into
    // out (room for 8 characters), not terminated when only the mark is written. The count.
    int Format(wchar_t* out, const RaftJoint* previous) const;
    // Reads a joint text of up to n characters: 4 for the keyword "fq" (the flag toggled),
    // else 3 for a kind and a length, 1 for a kind alone, 2 for a length alone, 0 for neither.
    int Parse(const wchar_t* text, int n);
};

// "3000+搭500": a position, "+", a joint text. False without "+", the joint unchanged.
bool ParseJointPosition(const wchar_t* text, RaftJoint* joint);

} // namespace nostrel
