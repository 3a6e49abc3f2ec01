/*
 * Lays out the two bar directions of a hexagonal cap's bottom mesh. The record is shrunk by c,
 * SymmetricRows spreads offsets about the centre, and BarEnds cuts a bar from the inset hexagon at
 * each row.
 */
#include "plugins/haldric/pilecap/hexagon_bottom_mesh.h"

#include <cmath>
#include <cstdint>

#include "plugins/haldric/pilecap/construction_line.h"

namespace haldric {

namespace {

// The constant the stored caps were drawn with (not the exact root of 3).
constexpr double kHexagonBottomMeshRootThree = 1.732;
constexpr double kPullIn = 2;

} // namespace

std::vector<int> SymmetricRows(std::int64_t count, int spacing, int limit) {
    std::vector<int> rows;
    if (spacing <= 0 || count <= 0) return rows;
    const std::int64_t t0 = static_cast<std::int64_t>(-(static_cast<double>(count - 1) * spacing) * 0.5);
    const double half = spacing * 0.5;
    for (std::int64_t i = 0; i < count; ++i) {
        std::int64_t e = t0 + i * spacing;
        if (e <= -limit) {
            // A row on or past the limit is dropped if it overshoots by more than half a spacing,
            // otherwise pulled just inside. Three rows at spacing 200 with limit 150 start as
            // -200, 0, 200 and end as -148, 0, 148.
            if (std::abs(static_cast<double>(e) + limit) > half) continue;
            e = -limit + static_cast<int>(kPullIn);
        }
        if (e >= limit) {
            if (std::abs(static_cast<double>(e) - limit) > half) continue;
            e = limit - static_cast<int>(kPullIn);
        }
        rows.push_back(static_cast<int>(e));
    }
    return rows;
}

HexagonBottomMesh LayHexagonBottomMesh(const CT_LBX_Data& record, int c) {
    HexagonBottomMesh mesh;
    const double a = record.acrossFlats;
    const double w = record.edgeLength;
    if (!(a > 0) || !(w > 0)) return mesh;
    // Shortening the edge by 2 c w / a keeps the hexagon's proportions: 2600 by 1500 with c 50
    // becomes 2500 by 1442.
    mesh.k = c / (a / w);
    CT_LBX_Data inset(record);
    inset.edgeLength = static_cast<std::int32_t>(w - 2 * mesh.k);
    inset.acrossFlats = record.acrossFlats - 2 * c;
    inset.Outline(mesh.inset);
    mesh.origin = {w * 0.5 - c, a * 0.5 - c};

    // The X bars' rows along y.
    const int sx = record.bottomBarsX.Spacing();
    if (sx > 0) {
        // The two extra rows make the spread reach the limits; SymmetricRows drops the surplus.
        // For 2600 at 150 with c 50, 19 rows start at -1350 and 17 remain, from -1200 to 1200.
        const std::int64_t n = record.acrossFlats / sx + 2;
        for (int e : SymmetricRows(n, sx, static_cast<int>(a * 0.5 - c)))
            mesh.xRows.push_back(mesh.origin + sys::Point2d{0, static_cast<double>(e)});
    }
    // The Y bars' rows along x, over the parallel edges and both apex regions.
    const int sy = record.bottomBarsY.Spacing();
    if (sy > 0) {
        const int g = static_cast<int>((a * 0.5 - c) / kHexagonBottomMeshRootThree);
        const std::int64_t n = (std::int64_t{record.edgeLength} + 2 * std::int64_t{g}) / sy + 2;
        for (int e : SymmetricRows(n, sy, static_cast<int>(w * 0.5 + g - c)))
            mesh.yRows.push_back(mesh.origin + sys::Point2d{static_cast<double>(e), 0});
    }
    // A row without a bar stays in xRows, so indices of xRows and xBars need not correspond; the
    // same holds for the Y bars.
    for (const sys::Point2d& row : mesh.xRows) {
        PlanBar bar;
        if (BarEnds(mesh.inset, row, {1, 0}, bar)) mesh.xBars.push_back(bar);
    }
    for (const sys::Point2d& row : mesh.yRows) {
        PlanBar bar;
        if (BarEnds(mesh.inset, row, {0, 1}, bar)) mesh.yBars.push_back(bar);
    }
    return mesh;
}

} // namespace haldric
