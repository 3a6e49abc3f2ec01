/*
 * Places the distribution bars over the bottom mesh. The outermost bars of the three strips are
 * crossed with each other to give six region points, from which Positions derives a point and a
 * direction for each bar according to the layout. Each position then becomes a bar, ended at its
 * strip's outer bars in layout 0 and at the inset outline in the others, and goes into plan
 * coordinates as a set. Neighbouring sets are merged last.
 */
#include "plugins/haldric/pilecap/three_pile_distribution_sets.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/haldric/pilecap/cap_placement.h"
#include "plugins/haldric/pilecap/construction_line.h"
#include "plugins/haldric/pilecap/outline_bar_ends.h"
#include "plugins/haldric/pilecap/plan_bar_set.h"
#include "plugins/haldric/pilecap/three_pile_bottom_mesh.h"

namespace haldric {

namespace {

constexpr double kPastTheStrip = 10.0;
constexpr double kShortestSquared = 40000.0; // 200 mm

struct Position {
    sys::Point2d point, direction;
    int strip;
};

sys::Point2d Unit(const sys::Point2d& v) {
    const double l = v.Length();
    // A zero vector gives a zero direction instead of a division by zero.
    return l > 0 ? v / l : sys::Point2d();
}

// n positions symmetric about middle along u, kept strictly inside ±w/2.
void Symmetric(std::vector<Position>& out, const sys::Point2d& middle, const sys::Point2d& u, double w,
               std::int64_t n, int s, double start, const sys::Point2d& t, int strip, double sign) {
    for (std::int64_t i = 0; i < n && i < kMostStripBars; ++i) {
        const double g = start + static_cast<double>(i) * s;
        if (g > -w / 2 && g < w / 2) out.push_back({middle + u * (g * sign), t, strip});
    }
}

// Positions from base along v at i·s for i = 1, 2, … while i·s < e.
void Stepped(std::vector<Position>& out, const sys::Point2d& base, const sys::Point2d& v, double e, int s,
             const sys::Point2d& t, int strip) {
    // Starting at 1 leaves the base line itself without a bar: e = 500 and s = 200 give 200 and
    // 400.
    for (std::int64_t i = 1; static_cast<double>(i) * s < e && i < kMostStripBars; ++i)
        out.push_back({base + v * (static_cast<double>(i) * s), t, strip});
}

// Called once for each a from 0 to 2, where r[2a] to r[2a+1] is side a, lying in the region on the
// first bar of strip a. The bar count is used in layout 0 only; the others fill by spacing.
void Positions(std::vector<Position>& out, const sys::Point2d r[6], int a, int layout, int s, std::int32_t count) {
    if (layout == 0) {
        const sys::Point2d edge = r[2 * a + 1] - r[2 * a];
        const double w = edge.Length();
        const sys::Point2d u = Unit(edge);
        // Without a count, two more bars are taken than whole spacings fit, and Symmetric drops
        // the surplus: w = 1000 and s = 200 give n = 7, starting at -600, of which -400 to 400
        // remain.
        const std::int64_t n = count != 0 ? count : static_cast<std::int64_t>(std::fmin(w / s + 2, kMostStripBars));
        const double g0 = std::trunc(-static_cast<double>(s) * static_cast<double>(n - 1) * 0.5);
        Symmetric(out, sys::Point2d::MidPoint(r[2 * a], r[2 * a + 1]), u, w, n, s, g0, TurnedLeft(u), a, 1.0);
    } else if (layout == 1) {
        // The next side begins at point 2a + 2, which wraps to 0 for the last side. Bars parallel
        // to side a are stepped inwards over the depth of that next side.
        const int b = 2 * a + 2 < 6 ? 2 * a + 2 : 0;
        const sys::Point2d t = Unit(r[2 * a + 1] - r[2 * a]);
        const sys::Point2d v = TurnedLeft(t);
        Stepped(out, r[b], v, (r[b + 1] - r[b]).Dot(v), s, t, a);
    } else if (a < 2) {
        // Layouts 2 and 3: bars along x over the height, then along y across the width.
        const int low = layout == 2 ? 2 : 1;
        const int left = layout == 2 ? 0 : 5, right = layout == 2 ? 1 : 2;
        if (a == 0) {
            Stepped(out, r[low], sys::Point2d(0, 1), r[3].y - r[low].y, s, sys::Point2d(1, 0), a);
        } else {
            const double w = r[right].x - r[left].x;
            const std::int64_t n = static_cast<std::int64_t>(std::fmin(w / s + 2, kMostStripBars));
            // The start uses n, not n - 1, so the parity of n decides whether a bar falls on the
            // middle. For w = 1000 and s = 200, n = 7 starts at -700 and leaves ±100 and ±300; for
            // w = 950, n = 6 starts at -600 and leaves -400 to 400 with one at 0.
            const double g0 = std::trunc(-0.5 * s * static_cast<double>(n));
            Symmetric(out, sys::Point2d::MidPoint(r[left], r[right]), sys::Point2d(1, 0), w, n, s, g0,
                      sys::Point2d(0, 1), a, -1.0);
        }
    }
}

} // namespace

BarSets ThreePileDistributionSets(const CCTSZ_GouJian& cap, int cover, int elevation) {
    BarSets sets;
    const CT_SZ_Data* record = cap.Parameters();
    // The spacing is a divisor in Positions, so 0 has to end here.
    if (record == nullptr || record->distributionBars.Spacing() == 0) return sets;
    const int s = record->distributionBars.Spacing();
    const ThreePileBottomMesh mesh = LayThreePileBottomMesh(*record, cover);
    if (!mesh.laid) return sets;
    const int layout = record->distributionLayout;
    // 分布筋满布 covers the inset outline and needs no strip; the other layouts lie between the
    // outer bars of the three strips, and a strip without bars leaves them no region.
    sys::Segment2d first[3], last[3];
    sys::Point2d f[6];
    if (layout != 3) {
        for (int j = 0; j < 3; ++j) {
            const ThreePileStrip& strip = mesh.strips[j];
            // Tests references and not bars, because a strip's outer lines count even where they
            // miss the outline.
            if (strip.references.empty()) return sets;
            first[j] = ConstructionLine(strip.references.front(), strip.direction);
            last[j] = ConstructionLine(strip.references.back(), strip.direction);
        }
        const bool region = Cross(last[2], first[0], f[0]) && Cross(last[1], first[0], f[1]) &&
                            Cross(last[0], first[1], f[2]) && Cross(last[2], first[1], f[3]) &&
                            Cross(last[1], first[2], f[4]) && Cross(last[0], first[2], f[5]);
        if (!region) return sets;
    }
    // In layout 3 the arrays first, last and f stay unfilled; nothing reads them, as the outline
    // replaces f and only layout 0 uses the strip lines below.
    const sys::Point2d* r = layout == 3 ? mesh.inset : f;
    std::vector<Position> positions;
    for (int a = 0; a < 3; ++a) Positions(positions, r, a, layout, s, record->distributionBarCount);
    // The sets' legs of 1 mark them as distribution bars for the drawing.
    const PlanBarLayer layer{record->distributionBars, L"分布筋@" + std::to_wstring(s), elevation, 1};
    for (const Position& p : positions) {
        PlanBar bar;
        if (layout == 0) {
            const sys::Segment2d line = ConstructionLine(p.point, p.direction);
            sys::Point2d a, b;
            if (!Cross(line, first[p.strip], a) || !Cross(line, last[p.strip], b)) continue;
            // The bar reaches 10 past the outer bars on both sides: a strip with offsets from -375
            // to 375 gets bars 770 long.
            bar.start = a - p.direction * kPastTheStrip;
            bar.end = b + p.direction * kPastTheStrip;
        } else {
            if (!BarEnds(mesh.inset, p.point, p.direction, bar)) continue;
            if ((bar.end - bar.start).LengthSquared() < kShortestSquared) continue;
        }
        AppendPlanBarSet(sets, cap.Handle(), layer,
                         CapFrameToPlan(cap.position, cap.angle, bar.start + mesh.shift),
                         CapFrameToPlan(cap.position, cap.angle, bar.end + mesh.shift));
    }
    MergeNeighbours(sets);
    NameTapers(sets);
    return sets;
}

} // namespace haldric
