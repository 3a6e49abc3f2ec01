// Numbering a selection of rafts in rows or columns by a name pattern.
#include <string>
#include <vector>

#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/plugin/plan_order_numbering.h"

namespace nostrel {

// The kind check makes the cast valid, and a selection without rafts numbers this one alone. The
// first two rafts of the selection decide between rows and columns. The second accessor returns a
// reference, so numbers are written straight into the rafts.
void ZrdRaft::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<ZrdRaft*> rafts;
    for (sys::ZrRebarOwner* member : members)
        if (member != nullptr && member->IsKindOf(&ClassDesc)) rafts.push_back(static_cast<ZrdRaft*>(member));
    if (rafts.empty()) rafts.push_back(this);
    const bool rows =
        rafts.size() > 1 && sys::FirstTwoNumberByRows(rafts[0]->OutlineBounds(), rafts[1]->OutlineBounds());
    sys::NumberInPlanOrder(rafts, rows, pattern, [](const ZrdRaft* raft) { return raft->OutlineBounds(); },
                           [](ZrdRaft& raft) -> std::wstring& { return raft.number; });
}

} // namespace nostrel
