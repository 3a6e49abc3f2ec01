/*
 * Lays the bottom bars strip by strip on a copy of the record shrunk by the cover, which supplies
 * the outline and the pile points, while counts, specs and side distances come from the unshrunk
 * record. The strips run round the piles, 0 to 1, 1 to 2 and 2 to 0, and bars are offset to the
 * left of each run, towards the triangle.
 */
#include "plugins/haldric/pilecap/three_pile_bottom_mesh.h"

#include <cmath>
#include <memory>

#include "plugins/haldric/pilecap/construction_line.h"

namespace haldric {

namespace {

constexpr double kPullIn = 2;

void LayStrip(ThreePileStrip& strip, const sys::Point2d& from, const sys::Point2d& to, std::int32_t count,
              const sys::RebarSpacingSpec& spec, double a, int layout, const sys::Point2d inset[6]) {
    const sys::Point2d along = to - from;
    if (!(along.Length() > 0)) return;
    strip.direction = along.Normalized();
    const sys::Point2d inward = TurnedLeft(strip.direction);
    strip.offsets = StripOffsets(count, spec.Spacing(), a, layout);
    for (double offset : strip.offsets) {
        const sys::Point2d reference = from + inward * offset;
        strip.references.push_back(reference);
        PlanBar bar;
        // A bar whose line misses the outline keeps its offset and reference but gets no entry in
        // bars, so the indexes of these lists need not match.
        if (BarEnds(inset, reference, strip.direction, bar)) strip.bars.push_back(bar);
    }
}

} // namespace

std::vector<double> StripOffsets(std::int64_t n, int s, double a, int layout) {
    std::vector<double> offsets;
    if (s <= 0 || n <= 0 || n > kMostStripBars) return offsets;
    if (layout == 0) {
        for (std::int64_t i = 0; i < n; ++i) offsets.push_back(a + kPullIn + static_cast<double>(i * s));
    } else if (layout == 1) {
        // For n = 6, s = 150 and a = -460 the bars run from -375 to 375 and all stay. With a =
        // -300 the bar at -375 is 75 outside, just half a spacing, and moves to -298.
        const std::int64_t o0 = static_cast<std::int64_t>(-static_cast<double>((n - 1) * s) * 0.5);
        for (std::int64_t j = 0; j < n; ++j) {
            const double o = static_cast<double>(o0 + j * s);
            if (o > a)
                offsets.push_back(o);
            else if (a - o <= 0.5 * s)
                offsets.push_back(a + kPullIn);
        }
    }
    return offsets;
}

ThreePileBottomMesh LayThreePileBottomMesh(const CT_SZ_Data& record, int c) {
    ThreePileBottomMesh mesh;
    const std::unique_ptr<CT_SZ_Data> inset = record.Clone();
    inset->ShrinkBy(c);
    if (!inset->Outline(mesh.inset, mesh.piles)) return mesh;
    mesh.laid = true;

    std::int32_t firstCount = 0;
    if (!ParseCountedSpec(record.SecondBottomBarText(), firstCount, mesh.firstStripSpec)) {
        mesh.firstStripSpec.Clear();
        firstCount = 0;
    }
    const sys::Point2d* q = mesh.piles;
    LayStrip(mesh.strips[0], q[0], q[1], firstCount, mesh.firstStripSpec, c - record.rowEdge, record.barLayout,
             mesh.inset);
    const double side = c - record.SideEdgeDistance();
    LayStrip(mesh.strips[1], q[1], q[2], record.bottomBarCount, record.bottomBars, side, record.barLayout, mesh.inset);
    LayStrip(mesh.strips[2], q[2], q[0], record.bottomBarCount, record.bottomBars, side, record.barLayout, mesh.inset);

    if (record.Kind() == 2) {
        mesh.shift = {0, static_cast<double>(c)};
    } else {
        const sys::Point2d edge = mesh.inset[5] - mesh.inset[0];
        const double phi = std::atan2(edge.y, edge.x);
        const double t = std::tan(phi / 2);
        // With corner 0 at the origin and one edge along x, this is the point at distance c from
        // both edges: for phi = 90° and c = 40 it is (40, 40).
        mesh.shift = {t != 0 ? c / t : 0.0, static_cast<double>(c)};
    }
    return mesh;
}

} // namespace haldric
