// ParseCountedBarSpec: the coupling-beam diagonal and bent bar properties as the user types
// them, with or without the notation's own "DX"/"JX" letters ("DX 4C25x3", "4C25x3", "4C25").
#pragma once

#include <string_view>

#include "plugins/korvath/notation/diagonal_bar_spec.h"

namespace korvath {

// Reads `text` into *record, whose kind bit (diagonal or bent) the caller has set. Without
// the notation's letters the first count form is taken when it starts before the last
// three characters, followed optionally by a times sign and a multiplier (capped at 10);
// a missing or smaller multiplier becomes 2. False, and *record untouched, when nothing
// was read.
bool ParseCountedBarSpec(std::wstring_view text, notation::DiagonalBarSpec* record);

} // namespace korvath
