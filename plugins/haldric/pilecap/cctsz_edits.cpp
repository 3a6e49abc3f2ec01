// The three-pile cap moved, rotated or mirrored (its bars erased, to be computed again) and
// numbered in rows or columns by a name pattern.
#include <cmath>
#include <vector>

#include "plugins/haldric/pilecap/cap_bar_store.h"
#include "plugins/haldric/pilecap/cap_numbering.h"
#include "plugins/haldric/pilecap/cap_placement.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace haldric {

void CCTSZ_GouJian::TransformBy(const sys::Matrix44& m) {
    sys::Point2d p[6], q[3];
    const double half = params != nullptr && params->Outline(p, q) ? std::trunc((p[1].x - p[0].x) * 0.5) : 0.0;
    TransformFirstEdgePlacement(m, half, position, angle);
    EraseBarSetsNow(bottomBarIds);
    EraseBarSetsNow(distributionBarIds);
}

void CCTSZ_GouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberCaps<CCTSZ_GouJian>(members, pattern, [](const CCTSZ_GouJian& cap) { return cap.position; });
}

} // namespace haldric
