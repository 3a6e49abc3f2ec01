// The numbering of a group of columns in plan order, rows or columns by their placements.
#include <optional>
#include <string>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/geometry/plan_order.h"

namespace pellimor {

void CZhuGouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberInPlanOrder<CZhuGouJian>(
        members, pattern,
        [](const CZhuGouJian& c) {
            return std::optional<sys::Point2d>(sys::Point2d(c.placement.m[3][0], c.placement.m[3][1]));
        },
        [](CZhuGouJian& c) -> std::wstring& { return c.number; });
}

} // namespace pellimor
