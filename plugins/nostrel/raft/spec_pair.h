// Two spacing notations of the two bar directions stored together under a 3-bit presence
// code: bit 1 the first is stored, bit 0 the second, bit 2 the second equals the first (and
// nothing of it is stored).
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace nostrel {

// Grade 1 to 10, a diameter and a spacing above 0.
bool IsValidAltSpec(const sys::RebarAltSpacingSpec& spec);
// Both diameter bytes and the word alike.
bool SameAltNotation(const sys::RebarAltSpacingSpec& a, const sys::RebarAltSpacingSpec& b);
// The notation as the bar parameter queries hand it on: its four bytes in one word, as they
// lie in memory; NotationOfPacked takes it back.
std::uint32_t PackedNotation(const sys::RebarAltSpacingSpec& notation);
sys::RebarAltSpacingSpec NotationOfPacked(std::uint32_t packed);

// ORs the presence code of the pair, shifted left by shift, into *codes.
void PackSpecPairState(const sys::RebarAltSpacingSpec& first, const sys::RebarAltSpacingSpec& second,
                       std::uint16_t* codes, int shift);
void WriteSpecPair(sys::WriteStream& s, const sys::RebarAltSpacingSpec& first,
                   const sys::RebarAltSpacingSpec& second, int code);
// olderRecord: the layout before the current one, where only the diameter byte depends on
// the spec's bit and the second diameter and the word are always there.
// "C12@200 C10@150": up to the first blank the first spec, from the next non-blank on the
// second; a text of one spec gives both directions that spec. Each part is read on its own
// (a part without a spec clears it).
void ParseSpecPair(const wchar_t* text, sys::RebarAltSpacingSpec* first, sys::RebarAltSpacingSpec* second);
// The pane's text of a pair: empty when neither is valid, one notation when they are equal,
// else both separated by a blank with "0" for one that is not valid.
std::wstring FormatSpecPair(const sys::RebarAltSpacingSpec& first, const sys::RebarAltSpacingSpec& second);
void ReadSpecPair(sys::ReadStream& s, sys::RebarAltSpacingSpec* first, sys::RebarAltSpacingSpec* second, int code,
                  bool olderRecord);

} // namespace nostrel
