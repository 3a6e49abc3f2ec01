// Numbering a selection of column-walls by a name pattern, along rows or down columns.
#include <cmath>
#include <vector>

#include "plugins/durvane/wall/cggqiang_gj.h"
#include "tolvek/ui/text/text_string.h"

namespace durvane {

namespace {

// Down columns (mode 2): a box whose x range holds the other's centre strictly is one column,
// ordered by y; else by x. Along rows (mode 1) the same with x and y exchanged.
bool Before(const sys::Bound2d& a, const sys::Bound2d& b, bool columns) {
    const sys::Point2d c = b.Center();
    if (columns) {
        if (a.min.x < c.x && c.x < a.max.x) return a.min.y < b.min.y;
        return a.min.x < b.min.x;
    }
    if (a.min.y < c.y && c.y < a.max.y) return a.min.x < b.min.x;
    return a.min.y < b.min.y;
}

} // namespace

int CGGQiangGj::SupportedEdits() const {
    return kEditNumber;
}

void CGGQiangGj::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<CGGQiangGj*> walls;
    for (sys::ZrRebarOwner* member : members)
        if (member != nullptr && member->IsKindOf(&ClassDesc)) walls.push_back(static_cast<CGGQiangGj*>(member));
    if (walls.empty()) return;
    if (walls.size() > 1) {
        const sys::Point2d first = walls[0]->outline.empty() ? sys::Point2d() : walls[0]->outline[0].point;
        const sys::Point2d second = walls[1]->outline.empty() ? sys::Point2d() : walls[1]->outline[0].point;
        const bool columns = std::fabs(second.y - first.y) > std::fabs(second.x - first.x);
        // The order is not strict for boxes in no clear row or column, which the library's
        // sorts do not allow; an insertion sort takes any order and keeps such members as
        // they were picked.
        std::vector<sys::Bound2d> boxes;
        for (const CGGQiangGj* wall : walls) boxes.push_back(wall->PlanBox());
        for (std::size_t i = 1; i < walls.size(); ++i) {
            CGGQiangGj* wall = walls[i];
            const sys::Bound2d box = boxes[i];
            std::size_t j = i;
            for (; j > 0 && Before(box, boxes[j - 1], columns); --j) {
                walls[j] = walls[j - 1];
                boxes[j] = boxes[j - 1];
            }
            walls[j] = wall;
            boxes[j] = box;
        }
    }
    ui::String counter(pattern);
    for (CGGQiangGj* wall : walls) {
        ui::String name;
        counter.IncrementNumber(&name);
        wall->name = name;
    }
}

} // namespace durvane
