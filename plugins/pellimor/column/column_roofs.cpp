#include "plugins/pellimor/column/column_roofs.h"

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {

namespace {

std::uint64_t Neighbour(std::uint64_t floor, int step) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || floor == 0) return 0;
    return step < 0 ? database->PreviousFloorId(floor) : database->NextFloorId(floor);
}

} // namespace

bool FindRoofsOver(const CZhuGouJian& column, std::vector<sys::HandledObject*>& roofs,
                   std::vector<std::vector<sys::PolyVertex>>& outlines, bool upper) {
    const std::uint64_t floor = upper ? Neighbour(column.BlockId(), 1) : column.BlockId();
    return FindRoofsOnFloor(column, floor, roofs, outlines);
}

bool FindRoofsOnFloor(const CZhuGouJian& column, std::uint64_t floor, std::vector<sys::HandledObject*>& roofs,
                      std::vector<std::vector<sys::PolyVertex>>& outlines) {
    if (column.topByRoofLine == 0) return false;
    const std::vector<sys::PolyVertex> own = column.PlanOutline();
    const std::size_t before = roofs.size();
    sys::Bound2d box;
    if (!own.empty()) sys::BulgePolygonBounds(box, own.data(), static_cast<int>(own.size()));
    ForEachOtherMember(floor, box, [&](sys::HandledObject& m) {
        if (!Named(m, "ZrdRoof")) return true;
        for (const auto& outline : Outlines(m)) {
            if (!OutlinesOverlap(outline.data(), static_cast<int>(outline.size()), own.data(),
                                 static_cast<int>(own.size())))
                continue;
            roofs.push_back(&m);
            outlines.push_back(outline);
        }
        return true;
    });
    return roofs.size() > before;
}

} // namespace pellimor
