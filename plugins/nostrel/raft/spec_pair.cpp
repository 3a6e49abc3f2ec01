/*
 * Stores two bar notations as a pair and converts the pair to and from text. PackSpecPairState
 * makes the code that decides what WriteSpecPair puts in the stream, and ReadSpecPair needs that
 * same code, shifted back down, because the records themselves do not say which notations are
 * present.
 */
#include "plugins/nostrel/raft/spec_pair.h"

#include <cstring>
#include <string>

#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace nostrel {

namespace {

constexpr int kFirst = 2;
constexpr int kSecond = 1;
constexpr int kSame = 4;

// An absent spec leaves its target, or in an older record its diameter byte, as it was, so the
// caller's starting values count.
void ReadSpec(sys::ReadStream& s, sys::RebarAltSpacingSpec* spec, bool present, bool olderRecord) {
    if (olderRecord) {
        if (present) spec->diameterByte = s.ReadByte();
        spec->secondDiameterByte = s.ReadByte();
        spec->word = s.ReadUInt16();
        return;
    }
    if (present) *spec = sys::ReadAltSpacingSpec(s);
}

} // namespace

bool SameAltNotation(const sys::RebarAltSpacingSpec& a, const sys::RebarAltSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.secondDiameterByte == b.secondDiameterByte && a.word == b.word;
}

std::uint32_t PackedNotation(const sys::RebarAltSpacingSpec& notation) {
    std::uint32_t out = 0;
    std::memcpy(&out, &notation, sizeof out);
    return out;
}

sys::RebarAltSpacingSpec NotationOfPacked(std::uint32_t packed) {
    sys::RebarAltSpacingSpec notation;
    std::memcpy(static_cast<void*>(&notation), &packed, sizeof packed);
    return notation;
}

bool IsValidAltSpec(const sys::RebarAltSpacingSpec& spec) {
    const int grade = spec.word >> 12;
    return grade >= 1 && grade <= 10 && spec.diameterByte != 0 && spec.Spacing() > 0;
}

void PackSpecPairState(const sys::RebarAltSpacingSpec& first, const sys::RebarAltSpacingSpec& second,
                       std::uint16_t* codes, int shift) {
    // Equal valid notations give 4 + 2 = 6, equal invalid ones 4, two different valid ones 3. OR
    // only sets bits, so the three bits at shift must be clear beforehand.
    int code = 0;
    if (SameAltNotation(first, second)) {
        code = kSame | (IsValidAltSpec(first) ? kFirst : 0);
    } else {
        code = (IsValidAltSpec(first) ? kFirst : 0) | (IsValidAltSpec(second) ? kSecond : 0);
    }
    *codes = static_cast<std::uint16_t>(*codes | (code << shift));
}

void WriteSpecPair(sys::WriteStream& s, const sys::RebarAltSpacingSpec& first,
                   const sys::RebarAltSpacingSpec& second, int code) {
    if (code & kFirst) sys::WriteAltSpacingSpec(s, first);
    if (code & kSecond) sys::WriteAltSpacingSpec(s, second);
}

void ReadSpecPair(sys::ReadStream& s, sys::RebarAltSpacingSpec* first, sys::RebarAltSpacingSpec* second, int code,
                  bool olderRecord) {
    ReadSpec(s, first, (code & kFirst) != 0, olderRecord);
    ReadSpec(s, second, (code & kSecond) != 0, olderRecord);
    // The copy comes after both reads because an older record fills part of the second spec even
    // when the code says they are the same.
    if (code & kSame) *second = *first;
}

void ParseSpecPair(const wchar_t* text, sys::RebarAltSpacingSpec* first, sys::RebarAltSpacingSpec* second) {
    const std::wstring whole = text != nullptr ? text : L"";
    std::size_t split = std::wstring::npos;
    // The split is the first non-blank after a blank, so several blanks act as one and trailing
    // blanks start no second part: "C12@200 C10@150" splits at index 8.
    for (std::size_t i = 1; i < whole.size(); ++i) {
        if (whole[i] != L' ' && whole[i - 1] == L' ') {
            split = i;
            break;
        }
    }
    const std::wstring head = whole.substr(0, split);
    first->Parse(head.c_str());
    if (split == std::wstring::npos)
        *second = *first;
    else
        second->Parse(whole.c_str() + split);
}

namespace {

std::wstring SpecText(const sys::RebarAltSpacingSpec& spec) {
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

} // namespace

std::wstring FormatSpecPair(const sys::RebarAltSpacingSpec& first, const sys::RebarAltSpacingSpec& second) {
    const bool a = IsValidAltSpec(first), b = IsValidAltSpec(second);
    if (!a && !b) return L"";
    const bool same = first.diameterByte == second.diameterByte &&
                      first.secondDiameterByte == second.secondDiameterByte && first.word == second.word;
    if (same) return SpecText(first);
    // The "0" holds the place of an invalid notation, so in "0 C10@150" ParseSpecPair still takes
    // the other one as the second.
    return (a ? SpecText(first) : L"0") + L" " + (b ? SpecText(second) : L"0");
}

} // namespace nostrel
