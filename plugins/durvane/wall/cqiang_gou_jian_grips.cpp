// The wall's grips: its path vertices, snapped to their neighbours' lines, the middles of its
// arc segments, which change the arc's bulge, and, while the layout shows horizontal bars, the
// labels of their runs, which slide along the run or move away from it.
#include <cmath>
#include <cstdint>
#include <functional>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/snap_arc_bulge.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

namespace {

constexpr double kCqiangGouJianGripsArcGripBulge = 0.001;
// tan(320 degrees / 4): a larger arc is refused.
constexpr double kCqiangGouJianGripsLargestBulge = 5.67128;
constexpr double kStraightenBulge = 0.05;

bool CqiangGouJianGripsArcMiddle(const WallPathVertex& a, const WallPathVertex& b, sys::Point2d& middle) {
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) return false;
    middle = arc.PointAt(arc.StartAngle() + arc.Sweep() / 2);
    return true;
}

// The shown run labels in grip order: per horizontal-bar entry whose bar exists and whose group
// is shown (dowels with 下插, the others with 上接), each run that has a display offset. The walk
// stops when the visitor answers true.
using LabelVisitor = std::function<bool(HorizontalBarEntry& entry, std::size_t run, CQiang_SPGangJin& bar)>;

void WalkShownLabels(std::vector<HorizontalBarEntry>& entries, const LabelVisitor& visit) {
    const DisplayToggles& toggles = ModuleDisplayToggles();
    if (toggles.ShowUpperSpliceLayout == 0 && toggles.ShowDowelLayout == 0) return;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    for (HorizontalBarEntry& entry : entries) {
        sys::HandledObject* object = database->GetObject(entry.barId);
        if (object == nullptr || !object->IsKindOf(&CQiang_SPGangJin::ClassDesc)) continue;
        auto& bar = static_cast<CQiang_SPGangJin&>(*object);
        if ((bar.IsDowel() ? toggles.ShowDowelLayout : toggles.ShowUpperSpliceLayout) == 0) continue;
        // A run the bar does not have (a record out of step with its bar) has no anchor.
        for (std::size_t k = 0; k < entry.displayOffsets.size() && static_cast<std::int64_t>(k) < bar.RunCount(); ++k)
            if (visit(entry, k, bar)) return;
    }
}

// A label dragged by d: along a two-point run its place moves by the share of d along the run
// and its offset by the part across; on any other run the offset takes all of d.
void MoveLabel(HorizontalBarEntry& entry, std::size_t k, CQiang_SPGangJin& bar, const sys::Point2d& d) {
    sys::Point2d& offset = entry.displayOffsets[k];
    if (bar.RunVertexCount(0) != 2) {
        offset = offset.Add(d);
        return;
    }
    sys::Point2d a0, a1, u(1, 0);
    HorizontalBarRunAnchor(static_cast<int>(k), 0.0, bar, &a0, &u, nullptr);
    HorizontalBarRunAnchor(static_cast<int>(k), 1.0, bar, &a1, &u, nullptr);
    const double v = a1.Subtract(a0).Length();
    if (v > 10.0) {
        if (entry.textPositions.size() <= k) entry.textPositions.resize(k + 1, 50);
        const double grown = std::trunc((d.x * u.x + d.y * u.y) / v * 100.0);
        const double position = static_cast<double>(entry.textPositions[k]) + grown;
        entry.textPositions[k] = static_cast<std::int32_t>(std::fmax(-2147483647.0, std::fmin(2147483647.0, position)));
    }
    const sys::Point2d w(-u.y, u.x);
    offset = offset.Add(w.Multiply(d.x * w.x + d.y * w.y));
}

} // namespace

// The squared distance from the vertex to the candidate is below 100 (10 mm).
bool GripTooClose(const sys::Point2d& candidate, const sys::Point2d& vertex) {
    const double dx = candidate.x - vertex.x, dy = candidate.y - vertex.y;
    return dx * dx + dy * dy < 100.0;
}

void CQiangGouJian::GetGrips(sys::GripArray* grips) {
    if (grips == nullptr) return;
    const int n = static_cast<int>(path.size());
    for (int i = 0; i < n; ++i) {
        const sys::Point2d& p = path[static_cast<std::size_t>(i)].point;
        grips->Add(sys::Point3d(p.x, p.y, 0), i);
    }
    for (int i = 0; i + 1 < n; ++i) {
        const WallPathVertex& a = path[static_cast<std::size_t>(i)];
        sys::Point2d middle;
        if (std::fabs(a.bulge) > kCqiangGouJianGripsArcGripBulge && CqiangGouJianGripsArcMiddle(a, path[static_cast<std::size_t>(i) + 1], middle))
            grips->Add(sys::Point3d(middle.x, middle.y, 0), n + i);
    }
    int index = 2 * n;
    WalkShownLabels(horizontalBars, [&](HorizontalBarEntry& entry, std::size_t k, CQiang_SPGangJin& bar) {
        sys::Point2d anchor;
        HorizontalBarRunAnchor(static_cast<int>(k), entry.TextFraction(k), bar, &anchor, nullptr, nullptr);
        const sys::Point2d at = anchor.Add(entry.displayOffsets[k]);
        grips->Add(sys::Point3d(at.x, at.y, 0), index++);
        return false;
    });
}

void CQiangGouJian::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool final) {
    if (grip == nullptr) return;
    const int n = static_cast<int>(path.size());
    const int g = grip->Index();
    if (g >= 0 && g < n) {
        DisplayToggles& toggles = ModuleDisplayToggles();
        toggles.ShowWallNames = 0;
        WallPathVertex& v = path[static_cast<std::size_t>(g)];
        // The candidate in single precision, as the grip's position is held.
        sys::Point2d c(static_cast<float>(v.point.x + drag.offset.x), static_cast<float>(v.point.y + drag.offset.y));
        const double snap = std::trunc(thickness / 2.0);
        for (const int k : {g - 1, g + 1}) {
            if (k < 0 || k >= n) continue;
            const sys::Point2d& other = path[static_cast<std::size_t>(k)].point;
            if (std::fabs(c.x - other.x) < snap) c.x = other.x;
            if (std::fabs(c.y - other.y) < snap) c.y = other.y;
        }
        bool tooClose = false;
        for (const WallPathVertex& p : path) tooClose = tooClose || GripTooClose(c, p.point);
        if (!tooClose) {
            v.point = c;
            RebuildSegments(final, final);
        }
        toggles.ShowWallNames = 1;
        return;
    }
    if (g >= n && g + 1 < 2 * n) {
        const std::size_t i = static_cast<std::size_t>(g - n);
        WallPathVertex& a = path[i];
        const WallPathVertex& b = path[i + 1];
        sys::Point2d middle;
        if (!CqiangGouJianGripsArcMiddle(a, b, middle)) return;
        const sys::Point2d m(middle.x + drag.offset.x, middle.y + drag.offset.y);
        sys::Point2d centre;
        double radius = 0.0;
        if (CircleThrough3PointsOrZero(a.point, m, b.point, centre, radius)) {
            double x = ArcBulgeThrough(a.point, m, b.point);
            if (std::fabs(x) > kCqiangGouJianGripsLargestBulge) return;
            if (std::fabs(x) < kStraightenBulge && final) x = 0.0;
            a.bulge = static_cast<float>(x);
        }
        RebuildSegments(false, false);
        return;
    }
    if (g >= 2 * n) {
        int number = g - 2 * n;
        const sys::Point2d d(drag.offset.x, drag.offset.y);
        WalkShownLabels(horizontalBars, [&](HorizontalBarEntry& entry, std::size_t k, CQiang_SPGangJin& bar) {
            if (number-- != 0) return false;
            MoveLabel(entry, k, bar, d);
            return true;
        });
    }
}

} // namespace durvane
