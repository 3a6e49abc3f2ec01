#include "plugins/korvath/roof/lay_roof_bottom_bars.h"

#include "plugins/korvath/roof/zrd_roof_di_jin.h"

namespace korvath {

// STUB: the bottom-bar layout (stations stepped along the sloping faces, cut at the faces,
// joined over folds, anchored at the edge supports, grouped into roof bar entities) is still
// to be built in the roof module; until then a panel computes no bars.
void LayRoofBottomBars(const ZrdRoofDiJin&, const RoofSlabBarSet&, const sys::Point2d&, sys::Transaction*,
                       std::vector<std::uint64_t>*) {}

} // namespace korvath
