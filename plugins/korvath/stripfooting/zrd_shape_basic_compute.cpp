#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/stripfooting/strip_layout.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"

namespace korvath {

void ZrdShapeBasic::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                                 sys::PartitionObj* partitions, int /*startTick*/) {
    if (IsLocked()) return;
    if (!rebarIds.empty()) EraseEntities(rebarIds.data(), static_cast<int>(rebarIds.size()), transaction);
    rebarIds.clear();
    const std::int32_t ownCover = bottomCover;
    const int cover = CoverOrProjectDefault(&ownCover);
    // Other strip footings meeting this one are taken into the layout, and the main bars are
    // divided by partition. Isolated footings and pile caps under an end, beams along or
    // across it, a parallel footing at another level and the cutting of distribution bars at
    // partition boundaries are later work: there the footing is laid out as if nothing met it.
    StripLayout layout;
    if (!layout.Init(transaction, *this, cover)) return;
    layout.partitionEdges = edges;
    layout.partitionMap = partitions;
    layout.Run(&rebarIds);
}

} // namespace korvath
