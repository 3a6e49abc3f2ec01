#include "plugins/haldric/pilecap/single_list_pile_cap.h"

#include "plugins/haldric/pilecap/cap_bar_store.h"

namespace haldric {

int SingleListPileCap::CollectRebarIn(sys::HandledTableOnlyAdd* list,
                                      const sys::PartitionObj* partition) const {
    return ListedInPartition(PlanOutline(), partition) ? CollectBarSets(rebarIds, list) : 0;
}

void SingleListPileCap::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr) handles->insert(handles->end(), rebarIds.begin(), rebarIds.end());
    rebarIds.clear();
}

} // namespace haldric
