// The bar sets of an irregular cap: one per bar of its four meshes (bottom X, bottom Y, top X,
// top Y), the bottom ones at zTop − height + the cap's cover with upward legs, the top ones at
// zTop − the project's top cover with downward legs; neighbours that continue a progression
// merged, then every later set that repeats a run, then tapering sets named by their step.
#pragma once

#include "plugins/haldric/pilecap/bar_set_merging.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"

namespace haldric {

// bottomFaceCover and topFaceCover: the project's foundation covers; zTop: the cap's top in
// the floor's frame.
BarSets IrregularBarSets(const CCTYX_GouJian& cap, int bottomFaceCover, int topFaceCover, int zTop);

} // namespace haldric
