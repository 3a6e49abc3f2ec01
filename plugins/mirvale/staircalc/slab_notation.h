// The bars of a platform slab as its notation names them: "T:" the top bars, a line feed,
// "B:" the bottom bars, each line one spec for both directions or two, across (X) and along
// (Y) the flight, parted by ";" or a blank.
#pragma once

#include <string>

#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace mirvale {

struct SlabBars {
    sys::RebarAltSpacingSpec topX, topY, bottomX, bottomY;
};

// True when one of the five forms matches; otherwise the outputs stay as they were.
bool ParseSlabNotation(const std::wstring& notation, SlabBars& out);

} // namespace mirvale
