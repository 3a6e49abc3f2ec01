// The pieces of the host's rebar edits on slab bar groups that stand on their own: a typed length
// evaluated for the group's bar, the stock lengths a typed text names, the label a typed end text
// gives, and the change of a bar line's end piece when the line is lengthened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/gravik/bars/zsteel_segment.h"

namespace gravik {

// The text evaluated with d the diameter, truncated to whole millimetres; 0 for no text or one
// that does not evaluate.
std::int32_t EvalEditLength(const wchar_t* text, double diameter);

// The end text a typed text sets: an end symbol's canonical word; for a whole integer text the
// first integer of 50 to 9998 between its "-" (else "+") separators, without sign; else the text.
std::wstring EndTextLabel(const std::wstring& text);

// The piece at the lengthened end (atStart: the first) grows by the extension, a longest length
// equal to its length being dropped; a piece left under 30 mm empties the list.
void AdjustEndPiece(std::vector<BarPiece>& pieces, std::int32_t extension, bool atStart);

} // namespace gravik
