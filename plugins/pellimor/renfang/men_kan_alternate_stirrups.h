// A door stirrup whose notation alternates two bars ("C10/8@100"): the stations of the first
// group are dealt out, even indexes to the stirrup and odd ones to a copy with the second bar.
#pragma once

#include <memory>

#include "plugins/pellimor/renfang/cmen_kan_gu_jin.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace pellimor {

// Null, with the stirrup untouched, when the notation's second bar equals the first in grade
// and diameter; else bar takes notation's first bar and the even stations, and the answer the
// second bar and the odd stations.
std::unique_ptr<CMenKan_GuJin> SplitAlternateStirrup(CMenKan_GuJin& bar, const sys::RebarAltSpacingSpec& notation);

} // namespace pellimor
