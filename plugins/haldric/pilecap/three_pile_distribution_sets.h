// The distribution bars of a three-pile cap: laid in the hexagon between the outer bottom
// bars of the three strips (or the whole inset outline) by one of four layouts, without legs,
// named "分布筋@<spacing>", merged into runs and tapers.
#pragma once

#include "plugins/haldric/pilecap/bar_set_merging.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"

namespace haldric {

// None when the record has no distribution spacing or a strip has no bars (the region between
// the strips is then not defined).
BarSets ThreePileDistributionSets(const CCTSZ_GouJian& cap, int cover, int elevation);

} // namespace haldric
