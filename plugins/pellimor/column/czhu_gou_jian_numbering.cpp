// The numbering of a group of columns in plan order.
#include <cmath>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/ui/text/text_string.h"

namespace pellimor {

namespace {

sys::Bound2d BoxOf(const CZhuGouJian* column) {
    sys::Bound2d box;
    column->GetProperty(2, &box);
    return box;
}

// b lies in a's row when the middle of b's y range lies strictly inside a's; a row runs by
// x, rows by y. Columns by columns: the same with x and y exchanged.
bool Before(const sys::Bound2d& a, const sys::Bound2d& b, bool rows) {
    if (rows) {
        const double middle = (b.min.y + b.max.y) / 2;
        if (a.min.y < middle && middle < a.max.y) return a.min.x < b.min.x;
        return a.min.y < b.min.y;
    }
    const double middle = (b.min.x + b.max.x) / 2;
    if (a.min.x < middle && middle < a.max.x) return a.min.y < b.min.y;
    return a.min.x < b.min.x;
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
        // The order is no strict weak order for columns in no clear row or column, so a
        // library sort would be undefined; an insertion sort keeps unordered ones as picked.
        std::vector<sys::Bound2d> boxes;
        for (const CZhuGouJian* column : group)
            boxes.push_back(BoxOf(column));
        for (std::size_t i = 1; i < group.size(); ++i) {
            for (std::size_t j = i; j > 0 && Before(boxes[j], boxes[j - 1], rows); --j) {
                std::swap(group[j], group[j - 1]);
                std::swap(boxes[j], boxes[j - 1]);
            }
        }
    }
    ui::String counter(pattern);
    for (CZhuGouJian* column : group) {
        ui::String name;
        counter.IncrementNumber(&name);
        column->number = name;
    }
}

} // namespace pellimor
