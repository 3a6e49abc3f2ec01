#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/footing/zrd_foot.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/ui/text/text_string.h"

namespace korvath {

namespace {

sys::Bound2d BoxOf(const ZrdFoot* footing) {
    sys::Bound2d box;
    footing->PlanBound(&box);
    return box;
}

// Footings whose y ranges overlap (touching excluded) are one row, ordered by x; rows are
// ordered by y.
bool ByRows(const ZrdFoot* a, const ZrdFoot* b) {
    const sys::Bound2d p = BoxOf(a);
    const sys::Bound2d q = BoxOf(b);
    if (q.max.y > p.min.y && q.min.y < p.max.y) return p.min.x < q.min.x;
    return p.min.y < q.min.y;
}

bool ByColumns(const ZrdFoot* a, const ZrdFoot* b) {
    const sys::Bound2d p = BoxOf(a);
    const sys::Bound2d q = BoxOf(b);
    if (q.max.x > p.min.x && q.min.x < p.max.x) return p.min.y < q.min.y;
    return p.min.x < q.min.x;
}

} // namespace

void ZrdFoot::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<ZrdFoot*> group;
    for (sys::ZrRebarOwner* member : members)
        if (auto* footing = dynamic_cast<ZrdFoot*>(member)) group.push_back(footing);
    if (group.empty()) group.push_back(this);
    if (group.size() > 1) {
        const sys::Bound2d first = BoxOf(group[0]);
        const sys::Bound2d second = BoxOf(group[1]);
        const double dx = std::fabs(first.min.x - second.min.x);
        const double dy = std::fabs(first.min.y - second.min.y);
        // The orders are not strict for footings in no clear row or column; a stable sort
        // keeps such footings as they were picked.
        std::stable_sort(group.begin(), group.end(), dy < dx ? ByRows : ByColumns);
    }
    ui::String counter(pattern);
    for (ZrdFoot* footing : group) {
        ui::String name;
        counter.IncrementNumber(&name);
        footing->params.name = name;
    }
}

} // namespace korvath
