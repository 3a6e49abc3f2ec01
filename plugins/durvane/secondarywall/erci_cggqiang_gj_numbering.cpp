// Numbering a selection of secondary walls by a name pattern, along rows or down columns.
#include <cmath>
#include <utility>
#include <vector>

#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/wall/plan_box_order.h"
#include "tolvek/ui/text/text_string.h"

namespace durvane {

void ErCiCGGQiangGj::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<ErCiCGGQiangGj*> walls;
    for (sys::ZrRebarOwner* member : members)
        if (member != nullptr && member->IsKindOf(&ClassDesc)) walls.push_back(static_cast<ErCiCGGQiangGj*>(member));
    if (walls.empty()) return;
    if (walls.size() > 1) {
        // Two walls further apart in y than in x stand in a column.
        const sys::Point2d first = walls[0]->MidPoint(), second = walls[1]->MidPoint();
        const bool columns = std::fabs(second.y - first.y) > std::fabs(second.x - first.x);
        std::vector<sys::Bound2d> boxes;
        for (const ErCiCGGQiangGj* wall : walls) boxes.push_back(wall->PlanBox());
        SortByPlanBoxes(walls, std::move(boxes), columns);
    }
    ui::String counter(pattern);
    for (ErCiCGGQiangGj* wall : walls) {
        ui::String name;
        counter.IncrementNumber(&name);
        wall->name = name;
    }
}

} // namespace durvane
