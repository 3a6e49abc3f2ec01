// 重连 of the rebar editing form: the shown segment's foot bars paired again with the bars of
// the walls below within the distance the dialog confirms, a dowel under each that finds none;
// one undo record and one edit.
#include <memory>
#include <string>
#include <vector>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/chong_lian_form.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/floor_continuity.h"
#include "plugins/durvane/vertbars/segment_row_geometry.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/writeback/vertical_reconnection.h"
#include "plugins/durvane/writeback/vertical_write_back.h"
#include "tolvek/sys/db/database.h"

namespace durvane {

namespace {

// The position records of the foot bars of the walls below that meet the segment.
std::vector<BarBelow> BarsBelow(sys::Database& database, const CQiangGouJian& wall, int segment) {
    std::vector<BarBelow> below;
    const std::uint64_t floor = database.PreviousFloorId(wall.BlockId());
    const std::vector<sys::PolyVertex> outline = SegmentCellsOutline(wall, segment);
    if (floor == 0 || outline.empty()) return below;
    std::vector<const CQiangGouJian*> walls;
    std::vector<int> segments;
    FindWallsMeetingSegment(outline, floor, true, wall.path[static_cast<std::size_t>(segment)].bottomOffset, nullptr,
                            walls, segments);
    for (const CQiangGouJian* other : walls) {
        for (std::uint64_t id : other->verticalBars) {
            const auto* bar = dynamic_cast<const CQiang_LiJin*>(database.GetObject(id));
            if (bar == nullptr || !IsFootBar(*bar)) continue;
            // A bar's top is kept from the top of its storey, which is this floor's bottom.
            for (const QiangBarPoint& point : bar->points)
                below.push_back({sys::Point2d(point.bottom.x, point.bottom.y), point.top.z});
        }
    }
    return below;
}

} // namespace

void Form_QGangJin::OnReconnect(ui::Control*, void*) {
    if (wall == nullptr) return;
    const auto segment = static_cast<std::size_t>(currentSegment);
    if (segment >= verticalBars.size() || segment >= wall->segments.size() || segment >= wall->path.size()) return;
    ChongLianForm dialog;
    dialog.distanceText = std::to_wstring(ModuleWallSettings().ReconnectDistance);
    if (ChongLianForm::Show()(dialog, Hwnd()) != 1) return;
    const std::int32_t distance = dialog.distance;

    elevationView.BeginRecord();
    ++editCount;
    sys::Database* database = OpenDatabase();
    const std::vector<BarBelow> below = database != nullptr ? BarsBelow(*database, *wall, currentSegment)
                                                            : std::vector<BarBelow>{};
    const std::uint64_t floor = wall->BlockId();
    ReconnectSegmentBars(
        verticalBars[segment], below, distance, ReconnectionWall{wall->Handle(), wall->bottomOffset},
        [floor](const CQiang_LiJin& c) {
            return ModuleWallSettings().SectionChangeDowelLength(c.spec.grade, c.spec.DiameterInt(), floor, 0, 0);
        },
        [this](std::unique_ptr<CQiang_LiJin>& bar) {
            if (bar == nullptr || bar->points.empty()) return;
            const sys::Point2d at(bar->points[0].bottom.x, bar->points[0].bottom.y);
            if (QiangRowAtPoint(at, *wall, currentSegment) != currentRow) return;
            // Shown in a group that the undo record keeps: held until the form goes.
            elevationView.ReleaseVerticalBar(bar.get());
            releasedBars.push_back(std::move(bar));
        });
    elevationView.RemoveShapes(true, false, false);
    elevationView.RebuildVerticalShapes(false);
    elevationView.EndRecord();
    elevationView.Redraw();
}

} // namespace durvane
