/*
 * Lays out the ties of a wall segment by walking its first bar row and appending pairs of offset
 * and elevation to the tie entity. LayoutSegmentTies turns the settings into end distances, hands
 * a segment with a curved outline to ArcTies, which writes one row per column, and fills a single
 * row itself for a straight one. Both shift alternate columns or levels by one spacing and then
 * step by two when the grid is staggered. The spacings are therefore expected from
 * TieGridSpacings, which halves them for that pattern.
 */
#include "plugins/durvane/wallcalc/segment_tie_layout.h"

#include <cmath>
#include <vector>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/common/wall_property_keys.h"
#include "plugins/durvane/common/unit_or_zero.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/bar_positions.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/polygon.h"

namespace durvane {

namespace {

constexpr double kArcBulge = 0.001;

// A quarter turn counter-clockwise that keeps the length: (1, 0) becomes (0, 1).
sys::Point2d Left(const sys::Point2d& v) {
    return sys::Point2d(-v.y, v.x);
}

double Dot(const sys::Point2d& a, const sys::Point2d& b) {
    return a.x * b.x + a.y * b.y;
}

// The path vertices a, b, c taken as a closed polygon run counter-clockwise.
bool CounterClockwise(const CQiangGouJian& wall, int a, int b, int c) {
    const int n = static_cast<int>(wall.path.size());
    // Only a and c are checked, so b must lie between them. A missing neighbour counts as not
    // counter-clockwise.
    if (a < 0 || c >= n) return false;
    const sys::Point2d p[3] = {wall.path[static_cast<std::size_t>(a)].point, wall.path[static_cast<std::size_t>(b)].point,
                               wall.path[static_cast<std::size_t>(c)].point};
    return sys::PolygonArea(p, 3) > 0.0;
}

bool SegmentHasArc(const CQiangGouJian& wall, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= wall.segments.size()) return false;
    const WallSegment& segment = wall.segments[static_cast<std::size_t>(i)];
    // Only the first outline decides; a bulge in a later loop does not make the segment an arc.
    if (segment.loops.empty()) return false;
    for (const sys::PolyVertex& v : segment.loops.front())
        if (std::fabs(v.bulge) > kArcBulge) return true;
    return false;
}

void ArcTies(const BarRowLine& row, std::int32_t across, std::int32_t along,
             int startKind, int endKind, std::int32_t low, double upper, double g, double k, bool rectangular,
             CQiang_LaGou& ties) {
    if (row.size() < 2) return;
    sys::Arc2d arc;
    if (!sys::Arc2d::FromBulge(row[0].point, row[1].point, row[0].bulge, arc)) return;
    const double r = arc.Radius();
    // Keeps the asin below within its domain, and the positive spacing lets the column loop end.
    if (!(r > 0.0) || across <= 0 || static_cast<double>(across) > r) return;
    const double sigma = row[0].bulge < 0 ? -1.0 : 1.0;
    const double delta = std::asin(across / r);
    const double arcLength = std::fabs(arc.Sweep()) * r;
    double s = 10.0 * sigma + (startKind == kEndFree ? k : g);
    const double e = arcLength - (endKind == kEndFree ? k : g);
    if (std::fabs(s) > r) return;
    double phi = std::asin(s / r);
    // s measures the length along the arc and decides when to stop, while phi turns the column by
    // a fixed angle; both must advance together.
    for (int c = 0; s < e + 1; ++c) {
        const double angle = arc.StartAngle() + phi;
        const sys::Point2d u(std::cos(angle), std::sin(angle));
        const sys::Point2d p = arc.Center().Add(u.Multiply(r));
        QiangTieRow tieRow;
        tieRow.origin = p.Add(u.Multiply(35.0 * sigma));
        tieRow.direction = Left(u).Multiply(sigma);
        if (c % 2 == 0) tieRow.positions.emplace_back(0, 10);
        double z = low;
        for (int level = 0; z < upper; ++level) {
            // Even columns of a staggered grid start one spacing higher. With low 0 and along 300
            // they hold 10, 358, 958 and so on, the odd ones 58, 658, 1258.
            if (c % 2 == 0 && level == 0 && !rectangular) z += along;
            z += level == 0 ? 50.0 : rectangular ? along : 2.0 * along;
            tieRow.positions.emplace_back(0, z + 8);
        }
        ties.rows.push_back(std::move(tieRow));
        s += across;
        phi += delta;
    }
}

} // namespace

void TieGridSpacings(const sys::RebarTieSpec& ties, std::int32_t& across, std::int32_t& along) {
    if (ties.pattern != 0) {
        across = ties.spacingAcross;
        along = ties.spacingAlong;
    } else {
        // Integer halves: 425 gives 212, and 1 gives 0, for which LayoutSegmentTies lays nothing.
        across = ties.spacingAcross / 2;
        along = ties.spacingAlong / 2;
    }
}

void LayoutSegmentTies(const CQiangGouJian& wall, int i, std::int32_t spacing, std::int32_t across,
                       std::int32_t along, int n, int startKind, int endKind, std::int32_t low, std::int32_t high,
                       CQiang_LaGou& ties) {
    const QiangSetting& settings = ModuleWallSettings();
    const double g = settings.StartDistanceLength(spacing) - 50.0;
    const double k = settings.EndCover + 10.0;
    const double upper = high - 50.0;
    const bool rectangular = wall.tieSpec.pattern == 1;
    // A spacing of nothing would never step on.
    if (across <= 0 || along <= 0) return;

    BarRowLines rows;
    VerticalBarRows(wall, i, rows, 1);
    const BarRowLine& row = rows[0];
    if (SegmentHasArc(wall, i)) {
        ArcTies(row, across, along, startKind, endKind, low, upper, g, k, rectangular, ties);
        return;
    }

    // The row is added before the queries, so a return below leaves it without positions. The
    // reference holds only while nothing else is appended to ties.rows.
    ties.rows.emplace_back();
    QiangTieRow& tieRow = ties.rows.back();
    sys::Point2d reference[2];
    WallSegmentPointsQuery points{i, reference};
    if (!wall.GetProperty(kWallSegmentPoints, &points)) return;
    const sys::Point2d direction = UnitOrZero(reference[1].Subtract(reference[0]));
    const sys::Point2d m = Left(direction);
    tieRow.direction = direction;
    std::vector<sys::PolyVertex> corners;
    WallSegmentListQuery cornerQuery{i, &corners};
    sys::Point2d c0, c1, c2, c3;
    if (wall.GetProperty(kWallSegmentCorners, &cornerQuery) && corners.size() >= 4) {
        const auto edge = [&](const sys::Point2d& a, const sys::Point2d& b, double first, double second,
                              sys::Point2d& p, sys::Point2d& q) {
            const sys::Point2d e = UnitOrZero(b.Subtract(a));
            // w is the share of the edge that runs across the wall. Dividing by it makes the shift
            // count square to the segment: on a 45° mitre w is 0.707, so 30 becomes 42.4 along the
            // edge. An edge almost parallel to the segment takes the shift undivided.
            double w = std::fabs(Dot(e, m));
            if (w <= 0.01) w = 1.0;
            p = a.Add(e.Multiply(first / w));
            q = b.Subtract(e.Multiply(second / w));
        };
        edge(corners[0].point, corners[1].point, wall.InnerCover() + 10.0, wall.OuterCover() + 10.0, c0, c1);
        edge(corners[2].point, corners[3].point, wall.OuterCover() + 10.0, wall.InnerCover() + 10.0, c2, c3);
    }
    if (row.size() < 2) return;
    tieRow.origin = row[0].point.Subtract(m.Multiply(35.0));
    const sys::Point2d j0 = row[0].point;
    // Row points are read in twos, each pair bounding one stretch of wall; an odd last point is
    // left out.
    const std::size_t pairs = row.size() / 2;
    double z = low;
    for (int level = 0; z < upper; ++level) {
        // The lowest level, at low itself, is laid only when positioning bars are set.
        if (level != 0 || settings.PositioningBarCount != 0) {
            for (std::size_t p = 0; p < pairs; ++p) {
                const std::size_t kk = 2 * p;
                double a = row[kk].point.Subtract(j0).Length();
                double b = row[kk + 1].point.Subtract(j0).Length();
                if (i == 0 && startKind == kEndFree) {
                    a += k;
                } else if (startKind == kEndCorner && kk == 0 && i > 0) {
                    // The turn at the shared vertex picks the corner, and its distance from the
                    // first row point, measured along the segment, is the inset.
                    a += std::fabs(Dot(j0.Subtract(CounterClockwise(wall, i - 1, i, i + 1) ? c0 : c1), direction));
                } else {
                    a += g;
                }
                if (level % 2 == 1 && !rectangular) a += across;
                if (i + 2 == n && (endKind == kEndFree || endKind == kEndCorner)) {
                    b -= k;
                } else if (endKind == kEndCorner && p + 1 == pairs) {
                    const sys::Point2d last = row[row.size() - 1].point;
                    b -= std::fabs(Dot(last.Subtract(CounterClockwise(wall, i, i + 1, i + 2) ? c3 : c2), direction));
                } else {
                    b -= g;
                }
                // For a stretch of 0 to 3000 with g 50 and across 300, staggered, even levels get
                // 60, 660 up to 2460 and odd levels 360, 960 up to 2760.
                for (; a < b + 10; a += rectangular ? across : 2.0 * across) tieRow.positions.emplace_back(a + 10, z + 8);
            }
        }
        // Levels run low, low + 50, then up by along: 0, 50, 350, 650 for low 0 and along 300.
        z = level == 0 ? low + 50.0 : z + along;
    }
}

} // namespace durvane
