// The numbering of a group of columns in plan order.
#include <cmath>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/geometry/plan_order.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/ui/text/text_string.h"

namespace pellimor {

namespace {

sys::Bound2d BoxOf(const CZhuGouJian* column) {
    sys::Bound2d box;
    column->GetProperty(2, &box);
    return box;
}

} // namespace

void CZhuGouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<CZhuGouJian*> group;
    for (sys::ZrRebarOwner* member : members)
        if (member != nullptr && member->IsKindOf(&ClassDesc)) group.push_back(static_cast<CZhuGouJian*>(member));
    if (group.empty()) return;
    if (group.size() > 1) {
        const double dx = std::fabs(group[0]->placement.m[3][0] - group[1]->placement.m[3][0]);
        const double dy = std::fabs(group[0]->placement.m[3][1] - group[1]->placement.m[3][1]);
        const bool rows = !(dy > dx);
        std::vector<sys::Bound2d> boxes;
        for (const CZhuGouJian* column : group)
            boxes.push_back(BoxOf(column));
        SortInPlanOrder(group, boxes, rows);
    }
    ui::String counter(pattern);
    for (CZhuGouJian* column : group) {
        ui::String name;
        counter.IncrementNumber(&name);
        column->number = name;
    }
}

} // namespace pellimor
