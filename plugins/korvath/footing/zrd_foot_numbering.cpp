/*
 * Numbers footings by handing NumberMembersOfClass the member list, the pattern and a callback
 * that gives a footing's plan bound as its box.
 */
#include <vector>

#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/foundation/plan_order_numbering.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

void ZrdFoot::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberMembersOfClass(this, members, pattern, [](const ZrdFoot* footing) {
        sys::Bound2d box;
        footing->PlanBound(&box);
        return box;
    });
}

} // namespace korvath
