/*
 * Numbers haunches through the shared class numbering, which gets each haunch's piece bounds and
 * its number.
 */
#include <string>
#include <vector>

#include "plugins/korvath/foundation/plan_order_numbering.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

void ZrdSPJY::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    NumberMembersOfClass(
        this, members, pattern, [](const ZrdSPJY* haunch) { return haunch->PieceBounds(); },
        [](ZrdSPJY* haunch) -> std::wstring& { return haunch->number; });
}

} // namespace korvath
