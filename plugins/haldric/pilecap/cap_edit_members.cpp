// The hexagonal and the irregular cap moved, rotated or mirrored (their bars erased and
// computed again by the next calculation) and numbered by a name pattern.
#include <cmath>

#include "plugins/haldric/pilecap/cap_bar_store.h"
#include "plugins/haldric/pilecap/cap_numbering.h"
#include "plugins/haldric/pilecap/cap_placement.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace haldric {

void CCTLBX_GouJian::TransformBy(const sys::Matrix44& m) {
    sys::Point2d v[6];
    params.Outline(v);
    // The hexagon is symmetric about the perpendicular through the first edge's middle.
    TransformFirstEdgePlacement(m, std::trunc((v[1].x - v[0].x) * 0.5), position, angle);
    EraseBarSetsNow(rebarIds);
}

void CCTYX_GouJian::TransformBy(const sys::Matrix44& m) {
    for (sys::Point2d& p : data.outline) p = m.TransformPoint2d(p);
    // A mirror turns the outline clockwise; the inset and the bar layout take it
    // counter-clockwise, so it is turned back keeping the image of its first edge.
    OrientOldOutline(data.outline);
    EraseBarSetsNow(rebarIds);
}

void CCTLBX_GouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberCaps<CCTLBX_GouJian>(members, pattern, [](const CCTLBX_GouJian& cap) { return cap.position; });
}

void CCTYX_GouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberCaps<CCTYX_GouJian>(members, pattern, [](const CCTYX_GouJian& cap) {
        return cap.data.outline.empty() ? sys::Point2d() : cap.data.outline.front();
    });
}

} // namespace haldric
