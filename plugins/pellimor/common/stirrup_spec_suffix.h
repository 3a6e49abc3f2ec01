// A stirrup notation with a one-letter suffix ("C10@100/200B"): the column keeps the
// suffix as a code beside the notation (0 none, 1 "B", 2 "T", 3 "E").
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace pellimor {

// Reads the notation from the text; the suffix is the code of the one character that
// follows it, 0 when none or more than one follows (or the notation is not there).
void ParseStirrupSpecSuffix(const wchar_t* text, sys::RebarAltDenseSpacingSpec& notation,
                            std::uint8_t& suffix);
// The notation's text and the suffix's letter (nothing for other codes), whole.
std::wstring FormatStirrupSpecSuffix(const sys::RebarAltDenseSpacingSpec& notation, std::uint8_t suffix);

} // namespace pellimor
