// The numbering of a group of door members in plan order, rows or columns by their middles.
#include <optional>
#include <string>
#include <vector>

#include "plugins/pellimor/geometry/plan_order.h"
#include "plugins/pellimor/renfang/crenfang_gou_jian.h"

namespace pellimor {

void CRenFangGouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberInPlanOrder<CRenFangGouJian>(
        members, pattern,
        [](const CRenFangGouJian& d) {
            return std::optional<sys::Point2d>((d.fields.start + d.fields.end) * 0.5);
        },
        [](CRenFangGouJian& d) -> std::wstring& { return d.fields.number; });
}

} // namespace pellimor
