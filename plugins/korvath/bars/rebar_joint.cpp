// RebarJoint: label, parse, effective length and stream form of a bar joint.
#include "plugins/korvath/bars/rebar_joint.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/notation/notation_numbers.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// Label characters of types 1..7.
constexpr wchar_t kRebarJointLabelChars[] = {L'搭', L'套', L'反', L'对', L'单', L'双', L'挤'};

// Passing a lowercase ASCII letter is required, since the capital is derived by subtracting 32:
// L'd' accepts 'd' and 'D'.
bool Is(wchar_t c, wchar_t lower) { return c == lower || c == lower - (L'a' - L'A'); }

// Reading past the end yields NUL, which equals none of the tested letters, so one-character or
// empty text needs no length checks in the callers.
wchar_t CharAt(std::wstring_view text, std::size_t i) { return i < text.size() ? text[i] : L'\0'; }

// The joint type the typed text starts with; 0 when none.
int TypeFromText(std::wstring_view text)
{
    const wchar_t c0 = CharAt(text, 0);
    const wchar_t c1 = CharAt(text, 1);
    // The order of these tests matters. The two-letter codes "dj" and "dm" have to be tried before
    // the bare 'd' below, which would otherwise claim them: "dm200" is a single weld, "d200" a
    // butt weld.
    if (c0 == L'搭' || (Is(c0, L'd') && Is(c1, L'j'))) return RebarJoint::kLap;
    if (c0 == L'套' || Is(c0, L't')) return RebarJoint::kSleeve;
    if (c0 == L'反' || Is(c0, L'f')) return RebarJoint::kReverseSleeve;
    if (Is(c0, L'd') && Is(c1, L'm')) return RebarJoint::kSingleWeld;
    if (c0 == L'对' || Is(c0, L'd')) return RebarJoint::kButtWeld;
    if (c0 == L'单') return RebarJoint::kSingleWeld;
    if (c0 == L'双' || Is(c0, L's')) return RebarJoint::kDoubleWeld;
    if (c0 == L'挤') return RebarJoint::kCrimpedSleeve;
    return RebarJoint::kNone;
}

} // namespace

bool RebarJoint::IsFullLength() const
{
    const int t = Type();
    return t == kLap || t == kSingleWeld || t == kDoubleWeld;
}

// Types that are not full length count half, so a sleeve with length 25 gives floor(13.0) = 13,
// and -25 gives floor(-12.0) = -12.
int RebarJoint::EffectiveLength() const
{
    if (length == 0) return 0;
    if (IsFullLength()) return length;
    // Half the length, halves rounded upward.
    return static_cast<int>(std::floor(length / 2.0 + 0.5));
}

bool RebarJoint::SameAs(const RebarJoint& other) const
{
    // Widened to 64 bits so that two gaps of opposite extremes cannot overflow. The tolerance is
    // not transitive: 100 matches 101 and 101 matches 102, but 100 does not match 102.
    const std::int64_t d = static_cast<std::int64_t>(gap) - other.gap;
    return d >= -1 && d <= 1 && kind == other.kind && spec == other.spec && length == other.length;
}

int RebarJoint::FormatLabel(wchar_t* out, const RebarJoint* previous) const
{
    const int t = Type();
    // The kind byte can hold types up to 127 while the character table has seven entries, so this
    // check guards the index below.
    if (t == kNone || t > kCrimpedSleeve) return 0;
    out[0] = kRebarJointLabelChars[t - 1];
    // A run of equal laps, welds or crimps is labelled once; the rest show the character.
    const bool repeats = t == kLap || t == kSingleWeld || t == kDoubleWeld || t == kCrimpedSleeve;
    if (previous && repeats && previous->Type() == t && previous->length == length) return 1;
    // Positive lengths are cut to four digits by dropping the last ones, 12000 becoming 1200.
    // Negative ones skip the loop, which is why the buffer allows for a sign and five digits.
    int n = length;
    while (n > 9999) n = static_cast<int>(n * 0.1);
    if (n == 0) return 1;
    wchar_t digits[sys::kFormatNumberBufferSize];
    const int count = sys::FormatNumber(n, 0, digits);
    for (int i = 0; i < count; ++i) out[1 + i] = digits[i];
    return 1 + count;
}

int RebarJoint::ParseText(std::wstring_view text, int enabled)
{
    if (enabled == 0) return 0;
    // Tested before the type, because a leading 'f' alone means a reverse sleeve. Only the mark
    // flips; type and length stay.
    if (Is(CharAt(text, 0), L'f') && Is(CharAt(text, 1), L'q')) {
        kind ^= kMark;
        return 4;
    }
    const int type = TypeFromText(text);
    // Text without a type leaves the old one in place, and SetType preserves the mark.
    if (type != kNone) SetType(type);
    int value = 0;
    const bool number = notation::ParseSignedInt(text, &value);
    // The field holds 16 bits: a longer typed length is held at the largest one rather
    // than wrapping into a negative or unrelated value.
    const std::int64_t magnitude = std::llabs(static_cast<long long>(value));
    // The sign is dropped: -300 is stored as 300, and 40000 as 32767.
    length = static_cast<std::int16_t>(magnitude > SHRT_MAX ? SHRT_MAX : magnitude);
    if (type != kNone) return number ? 3 : 1;
    return number ? 2 : 0;
}

void RebarJoint::Write(sys::WriteStream* stream) const
{
    stream->WriteByte(0);
    stream->WriteInt32(length);
    stream->WriteInt32(gap);
    stream->WriteByte(kind);
    spec.Write(*stream);
}

void RebarJoint::Read(sys::ReadStream* stream)
{
    // The value is unused, but the byte has to be consumed or the fields after it would be read
    // one byte off.
    stream->ReadByte(); // version
    length = static_cast<std::int16_t>(stream->ReadInt32());
    gap = stream->ReadInt32();
    kind = stream->ReadByte();
    spec.Read(*stream);
}

void WriteRebarJoints(const std::vector<RebarJoint>& list, sys::WriteStream* stream)
{
    stream->WriteInt16(static_cast<std::int16_t>(list.size() & 0xFFFF));
    for (const RebarJoint& j : list) j.Write(stream);
}

void ReadRebarJoints(std::vector<RebarJoint>& list, sys::ReadStream* stream)
{
    list.clear();
    const int count = stream->ReadInt16();
    for (int i = 0; i < count; ++i) {
        RebarJoint j;
        j.Read(stream);
        list.push_back(j);
    }
}

} // namespace korvath
