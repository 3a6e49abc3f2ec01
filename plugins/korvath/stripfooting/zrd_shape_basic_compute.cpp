#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/stripfooting/strip_layout.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"

namespace korvath {

void ZrdShapeBasic::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* /*edges*/,
                                 sys::PartitionObj* /*partitions*/, int /*startTick*/) {
    if (IsLocked()) return;
    if (!rebarIds.empty()) EraseEntities(rebarIds.data(), static_cast<int>(rebarIds.size()), transaction);
    rebarIds.clear();
    const std::int32_t ownCover = bottomCover;
    const int cover = CoverOrProjectDefault(&ownCover);
    // Members meeting the footing (junctions, end supports) and the division of bars at
    // partition boundaries are not laid out yet: every footing is laid out as standing
    // alone, with free ends.
    StripLayout layout;
    if (!layout.Init(transaction, *this, cover)) return;
    layout.Run(&rebarIds);
}

} // namespace korvath
