// FootingJoint: label, effective length and stream form of a footing bar joint.
#include "plugins/korvath/bars/footing_joint.h"

#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Indexed by joint type less one, so the order must follow the type numbers: type 3 takes the
// third character.
constexpr wchar_t kLabelChars[] = {L'搭', L'套', L'反', L'对', L'单', L'双', L'挤'};

} // namespace

void FootingJoint::Clear()
{
    position = 0;
    typeByte = 0;
    length = 0;
}

void FootingJoint::Copy(const FootingJoint& from)
{
    position = from.position;
    typeByte = from.typeByte;
    length = from.length;
}

// The whole type byte is compared, so two joints of the same type that differ only in the flag bit
// are unequal.
bool FootingJoint::Equals(const FootingJoint& other) const
{
    return position == other.position && typeByte == other.typeByte && length == other.length;
}

// Type() drops the flag bit, so a type byte of 0x81 counts as type 1 here.
bool FootingJoint::HasLength() const
{
    const int t = Type();
    return t == 1 || t == 5 || t == 6;
}

int FootingJoint::EffectiveLength() const
{
    if (length == 0) return 0;
    if (HasLength()) return length;
    // Half the length, rounded up for positive lengths: 35 gives 18 and 36 also gives 18. The sum
    // is done in int, so 32767 does not overflow.
    return (length + 1) / 2;
}

int FootingJoint::Label(wchar_t* out, const FootingJoint*) const
{
    const int t = Type();
    // Type 0 and types above 7 have no character; out is left untouched and the caller gets a
    // count of 0.
    if (t < 1 || t > 7) return 0;
    out[0] = kLabelChars[t - 1];
    if (length == 0) return 1;
    wchar_t digits[sys::kFormatNumberBufferSize];
    const int count = sys::FormatNumber(length, 0, digits);
    for (int i = 0; i < count; ++i) out[1 + i] = digits[i];
    return 1 + count;
}

void FootingJoint::Write(sys::WriteStream* stream) const
{
    stream->WriteByte(0);
    stream->WriteInt32(length);
    stream->WriteUInt32(position);
    stream->WriteByte(typeByte);
}

void FootingJoint::Read(sys::ReadStream* stream)
{
    // The byte must be consumed even though its value is not used, or the fields after it would be
    // read one byte off.
    stream->ReadByte(); // version
    // A stored value beyond 16 bits wraps: 70000 becomes 4464.
    length = static_cast<std::int16_t>(stream->ReadInt32());
    position = stream->ReadUInt32();
    typeByte = stream->ReadByte();
}

void WriteFootingJoints(const std::vector<FootingJoint>& list, sys::WriteStream* stream)
{
    stream->WriteInt16(static_cast<std::int16_t>(list.size() & 0xFFFF));
    for (const FootingJoint& j : list) j.Write(stream);
}

void ReadFootingJoints(std::vector<FootingJoint>& list, sys::ReadStream* stream)
{
    list.clear();
    const int count = stream->ReadInt16();
    for (int i = 0; i < count; ++i) {
        FootingJoint j;
        j.Read(stream);
        list.push_back(j);
    }
}

} // namespace korvath
