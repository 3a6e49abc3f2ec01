// The hexagonal and the irregular cap's bars in the calculation batch: the old sets erased,
// the new ones laid at the cap's cover and stored in the current floor, their handles kept.
#include "plugins/haldric/common/bar_lengths.h"
#include "plugins/haldric/pilecap/cap_bar_store.h"
#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctyx_gou_jian.h"
#include "plugins/haldric/pilecap/hexagon_bottom_sets.h"
#include "plugins/haldric/pilecap/irregular_bar_sets.h"

namespace haldric {

void CCTLBX_GouJian::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                                  sys::PartitionObj*, int) {
    if (IsLocked()) return;
    EraseBarSets(rebarIds, transaction);
    const int cover = FoundationBottomCover();
    if (bottomCover == 0) bottomCover = static_cast<std::uint32_t>(cover);
    const int zt = FloorTop();
    BarSets sets = HexagonBottomSets(*this, cover, zt - params.height + static_cast<int>(bottomCover));
    StoreBarSets(sets, transaction, rebarIds);
}

void CCTYX_GouJian::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                                 sys::PartitionObj*, int) {
    if (IsLocked()) return;
    EraseBarSets(rebarIds, transaction);
    const int bottomFace = FoundationBottomCover();
    const int topFace = FoundationTopCover();
    if (bottomCover == 0) bottomCover = static_cast<std::uint32_t>(bottomFace);
    BarSets sets = IrregularBarSets(*this, bottomFace, topFace, FloorTop());
    StoreBarSets(sets, transaction, rebarIds);
}

} // namespace haldric
