/*
 * Takes one bar of the row as a ruler, builds a sideways axis from its direction at the chosen
 * end, and sorts the row by each bar's signed distance along that axis.
 */
#include "plugins/korvath/beamcalc/order_row_across.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

namespace {

const sys::Point3d* EndVertex(const BeamBar& bar, bool atEnd)
{
    if (bar.vertices.empty()) {
        return nullptr;
    }
    return atEnd ? &bar.vertices.back() : &bar.vertices.front();
}

} // namespace

void OrderRowAcross(BarRun& row, bool atEnd)
{
    sys::Point2d reference;
    sys::Point2d side;
    for (BeamBar* bar : row.bars) {
        const std::size_t n = bar->vertices.size();
        // The first bar with at least two vertices whose kind at this end is a support sets the
        // axis; the loop stops there.
        if ((atEnd ? bar->endKind != BeamBar::kEndSupport : bar->startKind != BeamBar::kStartSupport) || n < 2) {
            continue;
        }
        const sys::Point3d& ref = atEnd ? bar->vertices[n - 1] : bar->vertices[0];
        sys::Point3d other = atEnd ? bar->vertices[n - 2] : bar->vertices[1];
        const std::size_t segment = atEnd ? n - 2 : 0;
        // On an arc the chord would give the wrong direction, so the neighbouring point comes from
        // the flattened piece, which is made on first need.
        if (bar->HasArc() && segment < bar->bulges.size() && bar->bulges[segment] != 0.0) {
            if (bar->pieces.empty()) {
                bar->FlattenPieces();
            }
            const auto& piece = atEnd ? bar->pieces.back() : bar->pieces.front();
            if (piece.size() >= 2) {
                other = atEnd ? piece[piece.size() - 2] : piece[1];
            }
        }
        // Both cases point from the bar's start towards its end, so left means the same side at
        // either end.
        double dx = atEnd ? ref.x - other.x : other.x - ref.x;
        double dy = atEnd ? ref.y - other.y : other.y - ref.y;
        const double len = std::hypot(dx, dy);
        if (len > 0.0) {
            dx /= len;
            dy /= len;
        }
        reference = {ref.x, ref.y};
        // Left normal: a bar running along (1, 0) gives side (0, 1), so a bar 150 above the
        // reference has key 150 and sorts before one at -150.
        side = {-dy, dx};
        break;
    }
    auto key = [&](const BeamBar* bar) {
        const sys::Point3d* p = EndVertex(*bar, atEnd);
        if (p == nullptr) {
            return 0.0;
        }
        return (p->x - reference.x) * side.x + (p->y - reference.y) * side.y;
    };
    std::sort(row.bars.begin(), row.bars.end(), [&](const BeamBar* a, const BeamBar* b) { return key(a) > key(b); });
}

} // namespace korvath
