// The three-pile cap moved, rotated or mirrored (its bars erased, to be computed again) and
// numbered in rows or columns by a name pattern.
#include <cmath>
#include <vector>

#include "plugins/haldric/pilecap/cap_bar_store.h"
#include "plugins/haldric/pilecap/cap_placement.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/ui/text/text_string.h"

namespace haldric {

namespace {

// Caps whose ranges across the order overlap (touching excluded) are one row (or column),
// ordered along it.
bool Before(const sys::Bound2d& p, const sys::Bound2d& q, bool rows) {
    if (rows) {
        if (q.max.y > p.min.y && q.min.y < p.max.y) return p.min.x < q.min.x;
        return p.min.y < q.min.y;
    }
    if (q.max.x > p.min.x && q.min.x < p.max.x) return p.min.y < q.min.y;
    return p.min.x < q.min.x;
}

sys::Bound2d PlanBox(const CCTSZ_GouJian& cap) {
    sys::Bound2d box;
    if (!cap.GetProperty(2, &box)) box = sys::Bound2d(cap.position);
    return box;
}

} // namespace

void CCTSZ_GouJian::TransformBy(const sys::Matrix44& m) {
    sys::Point2d p[6], q[3];
    const double half = params != nullptr && params->Outline(p, q) ? std::trunc((p[1].x - p[0].x) * 0.5) : 0.0;
    TransformFirstEdgePlacement(m, half, position, angle);
    EraseBarSetsNow(bottomBarIds);
    EraseBarSetsNow(distributionBarIds);
}

void CCTSZ_GouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<CCTSZ_GouJian*> caps;
    for (sys::ZrRebarOwner* member : members)
        if (member != nullptr && member->IsKindOf(&ClassDesc)) caps.push_back(static_cast<CCTSZ_GouJian*>(member));
    if (caps.empty()) return;
    if (caps.size() > 1) {
        const sys::Point2d delta = caps[1]->position - caps[0]->position;
        const bool rows = !(std::fabs(delta.y) > std::fabs(delta.x));
        // An insertion sort: caps in no clear row or column keep the order they were picked in.
        for (std::size_t i = 1; i < caps.size(); ++i) {
            CCTSZ_GouJian* cap = caps[i];
            const sys::Bound2d box = PlanBox(*cap);
            std::size_t j = i;
            for (; j > 0 && Before(box, PlanBox(*caps[j - 1]), rows); --j) caps[j] = caps[j - 1];
            caps[j] = cap;
        }
    }
    ui::String counter(pattern);
    for (CCTSZ_GouJian* cap : caps) {
        ui::String name;
        counter.IncrementNumber(&name);
        cap->number = name;
    }
}

} // namespace haldric
