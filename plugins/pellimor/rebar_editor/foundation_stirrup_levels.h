// Where the stirrups inside the foundation stand below a column: the first one 100 below the
// column base, the last one just above the foundation's bottom cover, and those between them
// by the foundation stirrups' spacing (below 50 the number of stirrups in all).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace pellimor {

// The first stirrup's distance below the column base; no settings page changes it.
constexpr std::int32_t kFoundationStirrupOffset = 100;

// The distances below the column base, the two end stirrups first and then the ones between
// them from the top down; none when the foundation leaves no room (D <= 0).
std::vector<double> FoundationStirrupDepths(std::int32_t thickness, std::int32_t bottomCover,
                                            const sys::RebarSpacingSpec& stirrups);

} // namespace pellimor
