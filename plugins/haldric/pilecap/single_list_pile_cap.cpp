/*
 * Filters and empties a cap's one handle list and fills in the prism its drawing takes.
 */
#include "plugins/haldric/pilecap/single_list_pile_cap.h"

#include <utility>

#include "plugins/haldric/pilecap/cap_bar_store.h"

namespace haldric {

int SingleListPileCap::CollectRebarIn(sys::HandledTableOnlyAdd* list,
                                      const sys::PartitionObj* partition) const {
    return ListedInPartition(PlanOutline(), partition) ? CollectBarSets(rebarIds, list) : 0;
}

CapPrism SingleListPileCap::PrismOver(std::vector<sys::Point2d> outline, int height) const {
    CapPrism prism;
    prism.outline = std::move(outline);
    prism.zt = FloorTop();
    // A floor top of 3000 and a height of 500 put the bottom at 2500.
    prism.zb = prism.zt - height;
    prism.color = GetColor();
    prism.locked = IsLocked();
    // A pointer, not a copy, so the prism must not outlive the cap.
    prism.number = &number;
    return prism;
}

void SingleListPileCap::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr) handles->insert(handles->end(), rebarIds.begin(), rebarIds.end());
    rebarIds.clear();
}

} // namespace haldric
