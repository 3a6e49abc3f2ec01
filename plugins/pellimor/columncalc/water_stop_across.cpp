/*
 * Looks for a plate crossing a column by walking the current floor's members near the outline's
 * bounding box, keeping those of the plate class and testing their first outline edge by edge
 * against the column's. The callback's result steers the walk: true goes on to the next member,
 * false ends it at the first hit.
 */
#include "plugins/pellimor/columncalc/water_stop_across.h"

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/bulge_polygon.h"

namespace pellimor {

bool FindWaterStopAcross(const CZhuGouJian&, const std::vector<sys::PolyVertex>& outline, std::int32_t& value1,
                         std::int32_t& value5) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || outline.empty()) return false;
    bool found = false;
    sys::Bound2d box;
    sys::BulgePolygonBounds(box, outline.data(), static_cast<int>(outline.size()));
    ForEachOtherMember(database->CurrentFloorId(), box, [&](sys::HandledObject& m) {
        if (!Named(m, "CWaStop_GouJian")) return true;
        const OutlineList lines = Outlines(m);
        if (lines.empty()) return true;
        // The plate's line is open: its last point does not lead back to the first.
        const std::vector<sys::PolyVertex>& plate = lines.front();
        // Stops one short of the end, so three points give two edges and a single point none.
        for (std::size_t i = 0; i + 1 < plate.size(); ++i) {
            if (!EdgeTouchesOutline(outline.data(), static_cast<int>(outline.size()), plate[i].point,
                                    plate[i + 1].point, plate[i].bulge))
                continue;
            // Both start at 0, so a key that writes nothing yields 0, not the caller's old value.
            std::int32_t level = 0, half = 0;
            m.GetProperty(1, &level);
            m.GetProperty(5, &half);
            value1 = level;
            value5 = half;
            found = true;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace pellimor
