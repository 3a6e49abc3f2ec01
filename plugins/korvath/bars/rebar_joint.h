// RebarJoint: one joint (lap, sleeve, weld) of a long bar, kept in an ordered list by every
// bar that carries joints; its label and parse forms, effective length and stream form.
//
// Stream record of one joint (12 bytes, little-endian):
//   offset  width  field
//   0       1      version, 0 (ignored on reading)
//   1       4      length, the 16-bit length sign-extended (the low 16 bits are kept)
//   5       4      gap
//   9       1      kind byte (bits 0-6 type, bit 7 mark)
//   10      1      spec grade
//   11      1      spec diameter byte
// A joint list is a 16-bit count followed by the records; a negative count reads as none.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "plugins/korvath/rules/joint_type.h"
#include "plugins/korvath/specs/rebar_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct RebarJoint {
    // Joint types, bits 0-6 of the kind byte: the codes of the joint settings, and a
    // crimped sleeve that only bars carry.
    enum : int {
        kNone = kJointNone,
        kLap = kJointLap,
        kSleeve = kJointSleeve,
        kReverseSleeve = kJointReverseSleeve,
        kButtWeld = kJointButtWeld,
        kSingleWeld = kJointSingleWeld,
        kDoubleWeld = kJointDoubleWeld,
        kCrimpedSleeve = 7,
    };
    static constexpr std::uint8_t kMark = 0x80;
    // Room FormatLabel needs: the character, a sign and five digits.
    static constexpr int kLabelCapacity = 8;

    RebarSpec spec;
    // The length of the bar piece that ends at this joint (mm).
    std::int32_t gap = 0;
    std::uint8_t kind = 0;
    // Lap or weld length (mm); 0 when none is given.
    std::int16_t length = 0;

    RebarJoint() = default;
    RebarJoint(std::int32_t gapValue, std::uint8_t kindByte, std::int16_t lengthValue)
        : gap(gapValue), kind(kindByte), length(lengthValue)
    {
    }

    // Takes the four fields of any record that names them alike.
    template <typename Record>
    RebarJoint& Assign(const Record& r)
    {
        spec = r.spec;
        gap = r.gap;
        kind = r.kind;
        length = r.length;
        return *this;
    }

    int Type() const { return kind & 0x7F; }
    void SetType(int type) { kind = static_cast<std::uint8_t>(type | (kind & kMark)); }
    void SetMark() { kind |= kMark; }
    bool IsMarked() const { return (kind & kMark) != 0; }
    int Length() const { return length; }
    // Laps and welds whose whole length adds to the bar.
    bool IsFullLength() const;
    int EffectiveLength() const;
    // Gaps within 1 mm, the same kind byte (mark included), spec and length.
    bool SameAs(const RebarJoint& other) const;
    // Every field exactly: what a saved copy keeps.
    bool operator==(const RebarJoint&) const = default;

    // The label ("搭1200") into out, not terminated; out holds kLabelCapacity characters.
    // A previous joint of the same lap, weld or crimp type and length shortens it to the
    // character alone. The number of characters written.
    int FormatLabel(wchar_t* out, const RebarJoint* previous) const;
    // What the user types into a joint field: 0 nothing (or not enabled), 1 a type, 2 a
    // length, 3 both, 4 the mark toggled.
    int ParseText(std::wstring_view text, int enabled);

    void Write(sys::WriteStream* stream) const;
    void Read(sys::ReadStream* stream);
};

void WriteRebarJoints(const std::vector<RebarJoint>& list, sys::WriteStream* stream);
// Empties the list first.
void ReadRebarJoints(std::vector<RebarJoint>& list, sys::ReadStream* stream);

} // namespace korvath
