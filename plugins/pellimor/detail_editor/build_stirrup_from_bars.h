// A stirrup round chosen bar dots: a tie between two, the convex hull of more, or a tie
// from the first to the last when they all stand in a row.
#pragma once

#include <memory>
#include <vector>

#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace pellimor {

class DianJin_TuY;
class GuJin_TuY;

// Null with fewer than two dots. The new stirrup has 135° hooks (code 3) at both ends and
// no owner drawing: the caller sets it and adds the stirrup.
std::unique_ptr<GuJin_TuY> BuildStirrupFromBars(const sys::RebarAltDenseSpacingSpec& notation,
                                                const std::vector<DianJin_TuY*>& dots);

} // namespace pellimor
