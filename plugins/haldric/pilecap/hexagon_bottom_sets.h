// The bottom-bar sets of a hexagonal cap: one per X and Y bar of its mesh, in plan by the
// cap's position and angle, at the given elevation with the legs of its hook formula, merged
// into runs and named "X向底筋@<spacing>" and "Y向底筋@<spacing>" (with "△<step>," for a
// tapering run).
#pragma once

#include "plugins/haldric/pilecap/bar_set_merging.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"

namespace haldric {

// cover: the project's foundation bottom cover, by which the hexagon is inset.
BarSets HexagonBottomSets(const CCTLBX_GouJian& cap, int cover, int elevation);

} // namespace haldric
