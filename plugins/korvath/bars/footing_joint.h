// FootingJoint: the compact joint record of isolated and strip footing bars, with the
// same joint types as the beam bars' joints.
//
// Stream record of one joint (10 bytes, little-endian):
//   offset  width  field
//   0       1      version, 0 (ignored on reading)
//   1       4      length, the 16-bit length sign-extended (the low 16 bits are kept)
//   5       4      position
//   9       1      type byte (bits 0-6 type, bit 7 flag)
// A list is a 16-bit count followed by the records; a negative count reads as none.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct FootingJoint {
    static constexpr std::uint8_t kFlag = 0x80;
    // Room Label needs: the character, a sign and five digits.
    static constexpr int kLabelCapacity = 8;

    // Distance along the bar (mm).
    std::uint32_t position = 0;
    std::uint8_t typeByte = 0;
    std::int16_t length = 0;

    void Clear();
    void Copy(const FootingJoint& from);
    bool Equals(const FootingJoint& other) const;
    int Type() const { return typeByte & 0x7F; }
    void SetFlag() { typeByte |= kFlag; }
    // Laps and welds whose length counts in full.
    bool HasLength() const;
    int EffectiveLength() const;
    // The type's character and the length, not terminated; out holds kLabelCapacity
    // characters. The second argument is not used. The number of characters written.
    int Label(wchar_t* out, const FootingJoint* unused = nullptr) const;

    void Write(sys::WriteStream* stream) const;
    void Read(sys::ReadStream* stream);
};

void WriteFootingJoints(const std::vector<FootingJoint>& list, sys::WriteStream* stream);
// Empties the list first.
void ReadFootingJoints(std::vector<FootingJoint>& list, sys::ReadStream* stream);

} // namespace korvath
