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
    // The layout takes in the members that meet the footing (other strip footings, beams along
    // or across it, isolated footings and pile caps under an end) and divides the bars at the
    // partition boundaries.
    StripLayout layout;
    if (!layout.Init(transaction, *this, cover)) return;
    layout.partitionEdges = edges;
    layout.partitionMap = partitions;
    layout.Run(&rebarIds);
}

} // namespace korvath
