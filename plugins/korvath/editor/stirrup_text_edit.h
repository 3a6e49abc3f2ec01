// The rules of typing over a stirrup label: spacing and legs ("@100(4)"), the trailing
// length pair of a leg-bar text, the support side that decides whether a second length is
// kept, and the ring size a typed section may give.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plugins/korvath/editor/stirrup_zone_geometry.h"
#include "plugins/korvath/notation/beam_section.h"

namespace korvath {

// The first run of digits is the spacing, the next the legs; spacing is held to 50..500 and
// legs to at least 2. Sets what differs from the zone and tells whether anything changed;
// an empty text or one without digits changes nothing.
bool ApplySpacingLegsText(std::wstring_view typed, ShapeStirrupZone& zone);

// The number pair read backwards from the end of the text ("L-12/10" and "L-10/12" both give
// (10, 12); "L-600" gives (600, 0)). The first character is never read.
struct NumberPair {
    int first = 0;
    int second = 0;
};
NumberPair TrailingNumberPair(std::wstring_view text);

// 1 when only the start has no support, 2 when only the end has none, else 0.
int StirrupSupportSide(bool startHasSupports, bool endHasSupports);

// The change text of a typed leg-bar length against the label's current text: "L-%d" or
// "L-%d/%d"; a span held at both ends (side 0) keeps one length. None when nothing changes
// or the typed first length is not above 0.
std::optional<std::wstring> LegLengthChangeText(std::wstring_view label, std::wstring_view typed, int side);

// The section a typed ring size gives against the label's current one: both must hold a
// section, they must differ and the new height must exceed 30.
std::optional<notation::BeamSection> RingSizeChange(std::wstring_view label, std::wstring_view typed);

// What a label's typed text addresses: the span (one "="), every span ("==" and more than
// two characters) or the zone alone; rest is the text the shape itself applies.
enum class StirrupEditReach { Zone, Span, EverySpan };
StirrupEditReach ReachOfTypedText(std::wstring_view typed, std::wstring_view* rest);

} // namespace korvath
