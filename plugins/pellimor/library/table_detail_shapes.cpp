/*
 * Turns the sizes and counts of one table row into shapes in a single pass. The circle branch
 * returns early and reads only W, nb and g0; a rectangle gets its outline, then the bars, the
 * outer hoop and last the inner legs. The spacings worked out for the bars are handed on to the
 * legs of the same axis, so both follow one grid. One template serves both axes, and its callbacks
 * turn positions on the axis into vertices.
 */
#include "plugins/pellimor/library/table_detail_shapes.h"

#include <cmath>
#include <numbers>

namespace pellimor {
namespace {

constexpr double c = kTableDetailCover;

TableDetailStirrup Closed(std::vector<sys::Point2d> vertices) {
    TableDetailStirrup stirrup;
    // Sized before the move below, after which the argument's size can't be relied on. Zero bulges
    // keep the sides straight; a caller closes a loop by repeating its first point, and a tie
    // passes just two points.
    stirrup.bulges.assign(vertices.size(), 0.0);
    stirrup.vertices = std::move(vertices);
    return stirrup;
}

void AddBar(TableDetailShapes& shapes, double x, double y, const sys::GradeDiameter& spec, int index) {
    shapes.bars.push_back({static_cast<float>(x), static_cast<float>(y), spec, index % 2});
}

// The inner legs along one axis. `along` is the spacing of the bars the legs stand on, `span`
// the section's size on that axis, `bars` their count; `make(lo, hi)` builds a hoop between
// two positions on that axis, `tie(at)` a single leg.
template <typename Hoop, typename Tie>
void AddInnerLegs(TableDetailShapes& shapes, int legs, int bars, double spacing, double span, Hoop hoop,
                  Tie tie) {
    if (legs == 4) {
        // One hoop about the middle: with 6 bars d is 2 spacings and the hoop stands on bars 2 and
        // 3, counted from 0; with 5 bars it spans bars 1 to 3.
        const double d = (bars / 2 - 1) * spacing;
        shapes.stirrups.push_back(hoop(c + d, span - c - d));
        return;
    }
    // The outer hoop already gives two legs. The rest go in pairs as hoops, an odd one as a tie;
    // two legs or fewer add nothing.
    const int k = legs - 2;
    const int p = k / 2;
    int fromLow = 0;
    int fromHigh = 0;
    for (int q = 0; q < p; ++q) {
        // Hoops one spacing wide, taken in turn from both ends: 6 legs over 8 bars stand on bars
        // 1-2 and 5-6.
        const double start = q % 2 == 0 ? c + (2 * fromLow++ + 1) * spacing
                                        : span - c - (2 * fromHigh++ + 2) * spacing;
        shapes.stirrups.push_back(hoop(start, start + spacing));
    }
    if (k > 0 && k % 2 == 1) {
        // With 5 legs and 5 bars the low hoop holds bars 1 and 2, so the tie goes one spacing past
        // the middle, onto bar 3.
        double at = span / 2 + spacing;
        if ((p > 1 && p % 2 == 0) || legs == 3) {
            at = span / 2;
            if (bars % 2 == 0) {
                // An even count has no bar at the middle: 3 legs over 4 bars put the tie on bar 1.
                at -= spacing / 2;
            }
        }
        shapes.stirrups.push_back(tie(at));
    }
}

} // namespace

TableDetailShapes BuildTableDetailShapes(double W, double H, int kind, int nb, int nh, int n, int m,
                                         const sys::GradeDiameter& g0, const sys::GradeDiameter& g1,
                                         const sys::GradeDiameter& g2) {
    TableDetailShapes shapes;
    if (kind == 4) {
        const double D = W;
        shapes.outline = {{0.0, 0.0}, {0.0, D}};
        shapes.outlineBulges = {1.0, 1.0};
        TableDetailStirrup hoop;
        hoop.vertices = {{0.0, c}, {0.0, D - c}, {0.0, c}};
        hoop.bulges = {1.0, 1.0, 1.0};
        hoop.hookStart = hoop.hookEnd = 0;
        shapes.stirrups.push_back(hoop);
        // Cut to whole millimetres: D = 805 gives 362, not 362.5.
        const double radius = std::trunc(D / 2 - c);
        for (int i = 0; i < nb; ++i) {
            // Bar 0 is at the top, the others follow counter-clockwise.
            const double angle = std::numbers::pi / 2 + 2 * std::numbers::pi * i / nb;
            AddBar(shapes, radius * std::cos(angle), D / 2 + radius * std::sin(angle), g0, i);
        }
        return shapes;
    }
    if (kind != 1 || nb < 2 || nh < 2) {
        return shapes;
    }
    const double sx = (W - 2 * c) / (nb - 1);
    const double sy = (H - 2 * c) / (nh - 1);
    shapes.outline = {{0.0, 0.0}, {W, 0.0}, {W, H}, {0.0, H}};
    shapes.outlineBulges.assign(4, 0.0);
    for (int i = 0; i < nb; ++i) {
        const sys::GradeDiameter& spec = (i == 0 || i == nb - 1) ? g0 : g1;
        AddBar(shapes, c + i * sx, c, spec, i);
        AddBar(shapes, c + i * sx, H - c, spec, i);
    }
    // The loop above has placed the corners, so two bars per side leave nothing to add here.
    for (int j = 1; j <= nh - 2; ++j) {
        AddBar(shapes, c, c + j * sy, g2, j);
        AddBar(shapes, W - c, c + j * sy, g2, j);
    }
    shapes.stirrups.push_back(Closed({{c, c}, {W - c, c}, {W - c, H - c}, {c, H - c}, {c, c}}));
    // m counts the legs spread over the width and so goes with nb, sx and W; n goes with nh, sy
    // and H.
    AddInnerLegs(
        shapes, m, nb, sx, W,
        [&](double x0, double x1) { return Closed({{x0, c}, {x1, c}, {x1, H - c}, {x0, H - c}, {x0, c}}); },
        [&](double x) { return Closed({{x, c}, {x, H - c}}); });
    AddInnerLegs(
        shapes, n, nh, sy, H,
        [&](double y0, double y1) { return Closed({{c, y0}, {W - c, y0}, {W - c, y1}, {c, y1}, {c, y0}}); },
        [&](double y) { return Closed({{c, y}, {W - c, y}}); });
    return shapes;
}

} // namespace pellimor
