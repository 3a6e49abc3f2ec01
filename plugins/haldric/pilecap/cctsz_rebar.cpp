// The three-pile cap's bars in the calculation batch: the old sets erased, the bottom strips
// and the distribution bars laid at the cap's cover and stored in the current floor.
#include "plugins/haldric/common/bar_lengths.h"
#include "plugins/haldric/pilecap/cap_bar_store.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/pilecap/three_pile_bottom_sets.h"
#include "plugins/haldric/pilecap/three_pile_distribution_sets.h"

namespace haldric {

void CCTSZ_GouJian::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                                 sys::PartitionObj*, int) {
    // The lock is tested before anything is erased, so a locked cap keeps its present bars.
    if (IsLocked() || params == nullptr) return;
    // Has to come before the StoreBarSets calls, which put the new handles into the same two lists
    // that are emptied here.
    EraseBars(transaction);
    const int cover = FoundationBottomCover();
    // Only a cover of 0 is filled in, and the value stays on the cap, so later runs use it even if
    // the project's cover changes. It must be set before elevation is worked out from it.
    if (bottomCover == 0) bottomCover = static_cast<std::uint32_t>(cover);
    const int zt = FloorTop();
    // Goes down from the top by the height and back up by the cover: zt -1500, height 700 and
    // cover 40 give -2160. The cast keeps the sum signed, as bottomCover is unsigned.
    const int elevation = zt - params->height + static_cast<int>(bottomCover);
    BarSets sets = ThreePileBottomSets(*this, cover, elevation);
    StoreBarSets(sets, transaction, bottomBarIds);
    BarSets distribution = ThreePileDistributionSets(*this, cover, elevation);
    StoreBarSets(distribution, transaction, distributionBarIds);
}

void CCTSZ_GouJian::EraseBars(sys::Transaction* transaction) {
    EraseBarSets(bottomBarIds, transaction);
    EraseBarSets(distributionBarIds, transaction);
}

int CCTSZ_GouJian::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const {
    if (!ListedInPartition(PlanOutline(), partition)) return 0;
    return CollectBarSets(bottomBarIds, list) + CollectBarSets(distributionBarIds, list);
}

// Only forgets the handles; the sets themselves are not erased, which is what EraseBars is for.
// Handles are appended after whatever the caller's vector already holds, bottom bars first, and a
// null vector just drops them.
void CCTSZ_GouJian::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr) {
        handles->insert(handles->end(), bottomBarIds.begin(), bottomBarIds.end());
        handles->insert(handles->end(), distributionBarIds.begin(), distributionBarIds.end());
    }
    bottomBarIds.clear();
    distributionBarIds.clear();
}

} // namespace haldric
