// The numbering of a group of nodes in plan order, rows or columns by their paths' first points.
#include <optional>
#include <string>
#include <vector>

#include "plugins/pellimor/geometry/plan_order.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"

namespace pellimor {

void CZaoXingGouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberInPlanOrder<CZaoXingGouJian>(
        members, pattern,
        [](const CZaoXingGouJian& n) {
            return n.fields.path.empty() ? std::nullopt
                                         : std::optional<sys::Point2d>(n.fields.path.front().point);
        },
        [](CZaoXingGouJian& n) -> std::wstring& { return n.fields.number; });
}

} // namespace pellimor
