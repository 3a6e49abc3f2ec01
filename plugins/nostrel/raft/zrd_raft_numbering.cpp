// Numbering a selection of rafts in rows or columns by a name pattern.
#include <cmath>
#include <vector>

#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/ui/text/text_string.h"

namespace nostrel {

namespace {

// Rafts whose y ranges overlap (touching excluded) are one row, ordered by x; rows by y.
bool ByRows(const sys::Bound2d& p, const sys::Bound2d& q) {
    if (q.max.y > p.min.y && q.min.y < p.max.y) return p.min.x < q.min.x;
    return p.min.y < q.min.y;
}

bool ByColumns(const sys::Bound2d& p, const sys::Bound2d& q) {
    if (q.max.x > p.min.x && q.min.x < p.max.x) return p.min.y < q.min.y;
    return p.min.x < q.min.x;
}

} // namespace

void ZrdRaft::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    std::vector<ZrdRaft*> rafts;
    for (sys::ZrRebarOwner* member : members)
        if (member != nullptr && member->IsKindOf(&ClassDesc)) rafts.push_back(static_cast<ZrdRaft*>(member));
    if (rafts.empty()) rafts.push_back(this);
    if (rafts.size() > 1) {
        const sys::Bound2d first = rafts[0]->OutlineBounds();
        const sys::Bound2d second = rafts[1]->OutlineBounds();
        const bool rows = std::fabs(first.min.x - second.min.x) > std::fabs(first.min.y - second.min.y);
        // The row and column orders are not strict for rafts in no clear row or column, which
        // the library sorts do not allow; an insertion sort takes any order and keeps such
        // rafts as they were picked.
        for (std::size_t i = 1; i < rafts.size(); ++i) {
            ZrdRaft* raft = rafts[i];
            const sys::Bound2d box = raft->OutlineBounds();
            std::size_t j = i;
            for (; j > 0; --j) {
                const sys::Bound2d before = rafts[j - 1]->OutlineBounds();
                if (!(rows ? ByRows(box, before) : ByColumns(box, before))) break;
                rafts[j] = rafts[j - 1];
            }
            rafts[j] = raft;
        }
    }
    ui::String counter(pattern);
    for (ZrdRaft* raft : rafts) {
        ui::String name;
        counter.IncrementNumber(&name);
        raft->number = name;
    }
}

} // namespace nostrel
