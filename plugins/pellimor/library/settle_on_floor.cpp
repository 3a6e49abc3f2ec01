/*
 * Prepares a new column for the floor in fixed steps: overlap test, supports, edge order, bars.
 */
#include "plugins/pellimor/library/settle_on_floor.h"

#include "plugins/pellimor/column/column_bar_layout.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/library/column_commit.h"
#include "tolvek/sys/app/application.h"

namespace pellimor {

FloorSettling::FloorSettling(std::uint64_t floorId, bool firstHighStub)
    : supports_(floorId), firstHighStub_(firstHighStub) {
    columns_.LoadFloor(floorId);
    if (sys::Application* host = GetHostApplication()) paths_ = host->GetPathFactory();
}

bool FloorSettling::SettleOnFloor(CZhuGouJian& column) const {
    // Tested before anything is changed, so a refused column keeps its state. The bars come last
    // because they are laid out on the settled, ordered section.
    if (paths_ != nullptr && columns_.Overlaps(column, *paths_)) return true;
    supports_.Settle(column);
    OrderSectionEdges(column);
    if (column.IsCircularColumn())
        LayoutRoundBars(column, firstHighStub_);
    else
        LayoutPolygonBars(column, firstHighStub_);
    return false;
}

} // namespace pellimor
