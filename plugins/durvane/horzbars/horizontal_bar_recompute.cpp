/*
 * Finds the row across a wall's thickness that holds a point, and uses it to refill a bar's joint
 * list from its wall. The wall is looked up by id, its end conditions are computed segment by
 * segment, and the first segment's start and the last segment's end are paired. That pair and the
 * row of the bar's first vertex go to CutHorizontalBar.
 */
#include "plugins/durvane/horzbars/horizontal_bar_recompute.h"

#include <algorithm>
#include <cmath>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/horzbars/horizontal_bar_joints.h"
#include "plugins/durvane/vertbars/segment_end_conditions.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

std::int32_t QiangRowIndexAt(const sys::Point2d& point, const CQiangGouJian& wall, int segment) {
    if (segment < 0 || static_cast<std::size_t>(segment) + 1 >= wall.path.size() || wall.thickness <= 0 ||
        wall.RowCount() <= 0)
        return 0;
    const WallPathVertex& a = wall.path[static_cast<std::size_t>(segment)];
    const WallPathVertex& b = wall.path[static_cast<std::size_t>(segment) + 1];
    sys::Arc2d arc;
    const bool bulged = std::abs(a.bulge) > 0.001f && sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc);
    // With two rows on a straight segment only the side of the axis counts, so the thickness plays
    // no part; a point on the axis gets row 1.
    if (wall.RowCount() == 2 && !bulged) {
        const sys::Point2d u = b.point.Subtract(a.point).Normalized();
        return u.Cross(point.Subtract(a.point)) < 0.0 ? 0 : 1;
    }
    double across = 0.0;
    if (bulged) {
        // Radially, from the face the arc's turn puts first.
        const double r = point.Subtract(arc.Center()).Length();
        // A positive bulge counts from the outer face inwards, a negative one from the inner face
        // outwards.
        across = a.bulge > 0 ? arc.Radius() + wall.thickness / 2.0 - r : r - (arc.Radius() - wall.thickness / 2.0);
    } else {
        const sys::Point2d u = b.point.Subtract(a.point).Normalized();
        across = u.Cross(point.Subtract(a.point)) + wall.thickness / 2.0;
    }
    const double pitch = static_cast<double>(wall.thickness) / wall.RowCount();
    // With thickness 300 and three rows the pitch is 100, so a point 60 to the positive side lies
    // 210 across, in row 2. The clamp only keeps the conversion in range; the index is not held to
    // the row count.
    return static_cast<std::int32_t>(std::clamp(std::trunc(across / pitch), -1e6, 1e6));
}

void RecomputeHorizontalBar(CQiang_SPGangJin& bar, std::uint64_t wallId, const std::vector<std::int32_t>* stock,
                            bool compare, bool fromEnd) {
    sys::Database* database = OpenDatabase();
    sys::HandledObject* object = database != nullptr && wallId != 0 ? database->GetObject(wallId) : nullptr;
    if (object == nullptr || !object->IsKindOf(&CQiangGouJian::ClassDesc)) return;
    const auto& wall = *static_cast<const CQiangGouJian*>(object);
    if (wall.path.size() < 2 || bar.runs.empty() || bar.runs[0].path.size() < 2) return;
    const std::size_t segments = wall.path.size() - 1;
    std::vector<WallEndPair> starts(segments), ends(segments);
    for (std::size_t i = 0; i < segments; ++i)
        ComputeSegmentRebar(starts[i].start, ends[i].end, wall.thickness, static_cast<int>(i), wall);
    WallEndPair pair;
    pair.start = starts.front().start;
    pair.end = ends.back().end;
    const int row = QiangRowIndexAt(bar.runs[0].path[0].point, wall, 0);
    // The early returns all lie above, so a bar whose wall cannot be used keeps its joints.
    bar.joints.clear();
    CutHorizontalBar(JointRules::For(bar.spec.Spec(), wall), pair, bar, row, compare, fromEnd, stock);
}

} // namespace durvane
