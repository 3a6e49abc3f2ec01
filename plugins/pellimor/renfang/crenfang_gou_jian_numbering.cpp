// The numbering of a group of door members in plan order.
#include <cmath>
#include <vector>

#include "plugins/pellimor/geometry/plan_order.h"
#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/ui/text/text_string.h"

namespace pellimor {

void CRenFangGouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<CRenFangGouJian*> group;
    for (sys::ZrRebarOwner* member : members)
        if (auto* door = dynamic_cast<CRenFangGouJian*>(member)) group.push_back(door);
    if (group.empty()) return;
    if (group.size() > 1) {
        const sys::Point2d a = (group[0]->fields.start + group[0]->fields.end) * 0.5;
        const sys::Point2d b = (group[1]->fields.start + group[1]->fields.end) * 0.5;
        // Rows unless the first two differ more in y than in x.
        const bool rows = !(std::fabs(a.y - b.y) > std::fabs(a.x - b.x));
        std::vector<sys::Bound2d> boxes;
        for (const CRenFangGouJian* door : group) {
            sys::Bound2d box;
            door->GetProperty(2, &box);
            boxes.push_back(box);
        }
        SortInPlanOrder(group, boxes, rows);
    }
    ui::String counter(pattern);
    for (CRenFangGouJian* door : group) {
        ui::String number;
        counter.IncrementNumber(&number);
        door->fields.number = number;
    }
}

} // namespace pellimor
