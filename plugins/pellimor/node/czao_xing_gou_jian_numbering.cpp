// The numbering of a group of nodes in plan order.
#include <cmath>
#include <vector>

#include "plugins/pellimor/geometry/plan_order.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/ui/text/text_string.h"

namespace pellimor {

void CZaoXingGouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<CZaoXingGouJian*> group;
    for (sys::ZrRebarOwner* member : members)
        if (member != nullptr && member->IsKindOf(&ClassDesc)) group.push_back(static_cast<CZaoXingGouJian*>(member));
    if (group.empty()) return;
    if (group.size() > 1 && !group[0]->fields.path.empty() && !group[1]->fields.path.empty()) {
        const sys::Point2d a = group[0]->fields.path.front().point, b = group[1]->fields.path.front().point;
        // Rows (axis 1) unless the first two differ more in y than in x.
        const bool rows = !(std::fabs(a.y - b.y) > std::fabs(a.x - b.x));
        std::vector<sys::Bound2d> boxes;
        for (const CZaoXingGouJian* node : group) {
            sys::Bound2d box;
            node->GetProperty(2, &box);
            boxes.push_back(box);
        }
        SortInPlanOrder(group, boxes, rows);
    }
    ui::String counter(pattern);
    for (CZaoXingGouJian* node : group) {
        ui::String number;
        counter.IncrementNumber(&number);
        node->fields.number = number;
    }
}

} // namespace pellimor
