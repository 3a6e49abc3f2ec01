/*
 * Finds a place beside the bars for the label of each run and records it with the bar's entry in
 * the wall. PlaceHorizontalBarLabels works out the wall segment and row a run lies in, takes the
 * middle of its longest edge as anchor and steps away from the bar until LabelCollides reports no
 * clash. The labels placed so far are shared by all bars of one call, so earlier entries get the
 * nearer places. They are forgotten between calls: dowels and other bars labelled in separate
 * calls do not avoid each other.
 */
#include "plugins/durvane/horzbars/horizontal_bar_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/horzbars/horizontal_bar_drawing.h"
#include "plugins/durvane/vertbars/floor_continuity.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

namespace {

// Both the first distance from the bar and each further step. It is more than the 350 mm
// clearance, so one step is enough to leave a label that sat on the same spot.
constexpr double kLabelStep = 440.0;
constexpr double kClearSquared = 122500.0; // 350 mm
constexpr std::int32_t kLabelSize = 50;

// The middle of the edge a -> b: the arc's mid-angle point for a bulged edge.
sys::Point2d EdgeMiddle(const QiangBarVertex& a, const QiangBarVertex& b) {
    sys::Arc2d arc;
    if (std::abs(a.bulge) > 0.001f && sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) {
        const double mid = (arc.StartAngle() + arc.EndAngle()) / 2.0;
        return arc.Center().Add(sys::Point2d(std::cos(mid), std::sin(mid)).Multiply(arc.Radius()));
    }
    return a.point.Add(b.point).Multiply(0.5);
}

double ParallelCosine(const sys::Point2d& a, const sys::Point2d& b) {
    const double la = a.Length(), lb = b.Length();
    return la > 0.0 && lb > 0.0 ? std::abs(a.Dot(b)) / (la * lb) : 0.0;
}

bool IsSquareBend(const QiangBarBend& bend) {
    return bend.angle == 90 || bend.angle == -90;
}

} // namespace

bool LabelCollides(const std::vector<PlacedLabel>& placed, const PlacedLabel& candidate) {
    for (const PlacedLabel& p : placed) {
        const double d2 = p.position.Subtract(candidate.position).LengthSquared();
        if (d2 < kClearSquared) return true;
        // Labels on the same line beside the bars need more room, half of both edge lengths
        // together: edges of 3000 and 5000 need over 4000 between the labels. A candidate that
        // steps outward changes its steps and leaves this rule behind.
        if (p.segment == candidate.segment && p.row == candidate.row && p.steps == candidate.steps) {
            const double reach = (p.size + candidate.size) / 2.0;
            return d2 <= reach * reach;
        }
    }
    return false;
}

std::int32_t RunSegment(const CQiang_SPGangJin& bar, const QiangBarPath& leg, const CQiangGouJian& wall) {
    if (leg.size() < 2 || wall.path.size() < 2) return -1;
    sys::Point2d test = EdgeMiddle(leg[0], leg[1]);
    // In a wall that begins with an arc, a run whose second edge is bulged is located by that arc
    // and not by the leg before it.
    if (leg.size() > 2 && std::abs(leg[1].bulge) > 0.001f && std::abs(wall.path.front().bulge) > 0.001f)
        test = EdgeMiddle(leg[1], leg[2]);
    const sys::Point2d edge = leg[1].point.Subtract(leg[0].point);
    const int segments = static_cast<int>(wall.path.size()) - 1;
    // The ends count as meeting when they are less than 10 mm apart.
    const bool closed = wall.path.front().point.Subtract(wall.path.back().point).LengthSquared() < 100.0;
    for (int i = 0; i < segments; ++i) {
        const sys::Point2d axis = wall.path[static_cast<std::size_t>(i) + 1].point.Subtract(wall.path[static_cast<std::size_t>(i)].point);
        // Where a closed wall's ends meet, the bends decide before any outline is tested. In a
        // wall of four segments, a run parallel to segment 0 with an end bend of 135 goes to
        // segment 3.
        if (closed && (i == 0 || i == segments - 1) && ParallelCosine(edge, axis) > 0.99) {
            if (!bar.endBends.empty() && !IsSquareBend(bar.endBends.front())) return segments - 1;
            if (!bar.startBends.empty() && !IsSquareBend(bar.startBends.front())) return 0;
        }
        const std::vector<sys::PolyVertex> outline = SegmentOutline(wall, i);
        if (!outline.empty() && PointInOutline(outline, test) != 0) return i;
    }
    // Second try for runs whose middle lies in no segment: touching the outline is enough, but the
    // run must be parallel to the axis, so a bar that merely crosses is not taken.
    for (int i = 0; i < segments; ++i) {
        const sys::Point2d axis = wall.path[static_cast<std::size_t>(i) + 1].point.Subtract(wall.path[static_cast<std::size_t>(i)].point);
        if (ParallelCosine(edge, axis) <= 0.99) continue;
        const std::vector<sys::PolyVertex> outline = SegmentOutline(wall, i);
        if (!outline.empty() && EdgeTouchesOutline(outline, leg[0].point, leg[1].point)) return i;
    }
    return -1;
}

std::int32_t QiangRowOffsetIndex(const sys::Point2d& point, const CQiangGouJian& wall, int segment) {
    // An unknown segment, such as the -1 from RunSegment, counts as row 0.
    if (segment < 0 || static_cast<std::size_t>(segment) + 1 >= wall.path.size() || wall.thickness <= 0 ||
        wall.RowCount() <= 0)
        return 0;
    const WallPathVertex& a = wall.path[static_cast<std::size_t>(segment)];
    const WallPathVertex& b = wall.path[static_cast<std::size_t>(segment) + 1];
    // The point's offset to the left of the segment's axis; the rows count from its right face.
    double left = 0.0;
    sys::Arc2d arc;
    if (std::abs(a.bulge) > 0.001f && sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) {
        const double r = point.Subtract(arc.Center()).Length();
        // With a positive bulge the centre lies to the left, so points nearer to it than the axis
        // have a positive offset.
        left = a.bulge > 0 ? arc.Radius() - r : r - arc.Radius();
    } else {
        const sys::Point2d u = b.point.Subtract(a.point).Normalized();
        left = u.Cross(point.Subtract(a.point));
    }
    // With thickness 300 and three rows the pitch is 100: an offset of 100 to the left gives 250
    // across and row 2, an offset of -100 gives 50 and row 0.
    const double across = left + wall.thickness / 2.0;
    const double pitch = static_cast<double>(wall.thickness) / wall.RowCount();
    // The result is not limited to the rows that exist; a point beyond the left face can give
    // RowCount() or more. The clamp just keeps the conversion to an integer in range.
    return static_cast<std::int32_t>(std::clamp(std::trunc(across / pitch), -1e6, 1e6));
}

int RunLabelAnchor(const CQiangGouJian&, int run, double fraction, const CQiang_SPGangJin& bar,
                   sys::Point2d& anchor, sys::Point2d& direction, double& size) {
    // Returns 0 both here and for edge 0, so the caller can't tell failure from the result; it
    // looks at direction, which is left untouched.
    if (run < 0 || static_cast<std::size_t>(run) >= bar.runs.size()) return 0;
    const QiangBarPath& path = bar.runs[static_cast<std::size_t>(run)].path;
    int best = -1;
    double longest = -1.0;
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const double l = path[k + 1].point.Subtract(path[k].point).Length();
        // Among edges of equal length the first one wins.
        if (l > longest) {
            longest = l;
            best = static_cast<int>(k);
        }
    }
    if (best < 0) return 0;
    const sys::Point2d a = path[static_cast<std::size_t>(best)].point;
    const sys::Point2d b = path[static_cast<std::size_t>(best) + 1].point;
    // Measured along the chord, also when the edge is an arc.
    anchor = a.Add(b.Subtract(a).Multiply(fraction));
    size = longest;
    if (longest > 1.0) direction = b.Subtract(a).Multiply(1.0 / longest);
    return best;
}

void PlaceHorizontalBarLabels(CQiangGouJian& wall, bool withDowels, bool withOthers) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    std::vector<PlacedLabel> placed;
    for (HorizontalBarEntry& entry : wall.horizontalBars) {
        sys::HandledObject* object = database->GetObject(entry.barId);
        if (object == nullptr || !object->IsKindOf(&CQiang_SPGangJin::ClassDesc)) continue;
        const auto& bar = *static_cast<const CQiang_SPGangJin*>(object);
        if (!(bar.isDowel ? withDowels : withOthers)) continue;
        // When FirstLastLengthsDiffer holds, the first run alone gets a label.
        const std::size_t n = FirstLastLengthsDiffer(bar, nullptr, nullptr) ? 1 : bar.runs.size();
        for (std::size_t i = 0; i < n && i < bar.runs.size(); ++i) {
            const QiangBarPath& path = bar.runs[i].path;
            if (path.empty()) continue;
            std::int32_t segment = RunSegment(bar, path, wall);
            // Must come before the edge number is added to segment below, because the row is
            // measured from the axis of the real wall segment.
            const std::int32_t row = QiangRowOffsetIndex(path.front().point, wall, segment);
            sys::Point2d anchor, direction;
            double size = 0.0;
            // From here on segment is just a key for LabelCollides, which keeps labels on
            // different edges of a path apart.
            segment += RunLabelAnchor(wall, static_cast<int>(i), 0.5, bar, anchor, direction, size);
            if (direction.LengthSquared() < 0.001) continue;
            direction = direction.Perpendicular();
            // Rows in the lower half get their labels on the opposite side. With four rows, 0 and
            // 1 are turned round, 2 and 3 are not.
            if (row < wall.RowCount() / 2) direction = direction.Multiply(-1.0);
            sys::Point2d offset = direction.Multiply(kLabelStep);
            PlacedLabel candidate{anchor.Add(offset), segment, row, 1, size};
            while (LabelCollides(placed, candidate)) {
                candidate.position = candidate.position.Add(direction.Multiply(kLabelStep));
                ++candidate.steps;
                // Kept in step with the position, because the entry stores the distance from the
                // anchor: after two clashes it is 1320 long and steps is 3.
                offset = offset.Add(direction.Multiply(kLabelStep));
            }
            placed.push_back(candidate);
            // The two lists grow together, one item in each per label; runs skipped above add
            // nothing.
            entry.displayOffsets.push_back(offset);
            entry.textPositions.push_back(kLabelSize);
        }
    }
}

} // namespace durvane
