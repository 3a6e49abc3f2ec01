// Numbering a selection of column-walls by a name pattern, along rows or down columns.
#include <cmath>
#include <utility>
#include <vector>

#include "plugins/durvane/wall/cggqiang_gj.h"
#include "plugins/durvane/wall/plan_box_order.h"
#include "tolvek/ui/text/text_string.h"

namespace durvane {

int CGGQiangGj::SupportedEdits() const {
    return kEditNumber;
}

// Members of other classes are dropped; each wall then takes its name from one running counter, so
// the sorted order decides which wall gets which number.
void CGGQiangGj::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<CGGQiangGj*> walls;
    for (sys::ZrRebarOwner* member : members)
        if (member != nullptr && member->IsKindOf(&ClassDesc)) walls.push_back(static_cast<CGGQiangGj*>(member));
    if (walls.empty()) return;
    if (walls.size() > 1) {
        const sys::Point2d first = walls[0]->outline.empty() ? sys::Point2d() : walls[0]->outline[0].point;
        const sys::Point2d second = walls[1]->outline.empty() ? sys::Point2d() : walls[1]->outline[0].point;
        // The first two walls in the list set the direction: from (0, 0) to (300, 4000) the y step
        // is larger, so numbering goes by columns; equal steps give rows.
        const bool columns = std::fabs(second.y - first.y) > std::fabs(second.x - first.x);
        std::vector<sys::Bound2d> boxes;
        // Box i belongs to wall i, so both lists must be in the same order when sorted.
        for (const CGGQiangGj* wall : walls) boxes.push_back(wall->PlanBox());
        SortByPlanBoxes(walls, std::move(boxes), columns);
    }
    ui::String counter(pattern);
    for (CGGQiangGj* wall : walls) {
        ui::String name;
        counter.IncrementNumber(&name);
        wall->name = name;
    }
}

} // namespace durvane
