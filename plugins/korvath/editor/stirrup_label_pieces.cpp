/*
 * Assigns each stirrup zone a polyline for its label to be counted against. One working copy of
 * the base line is consumed from the front by the leading zones of non-zero kind, then reversed
 * and consumed from the far end by the trailing ones. The run of kind 0 zones between them uses
 * its own lines, shortened towards the middle. Since both walks eat from the same copy, the order
 * of the three passes matters.
 */
#include "plugins/korvath/editor/stirrup_label_pieces.h"

#include <algorithm>

namespace korvath {

int NominalZoneLength(const ShapeStirrupZone& zone, bool fromSpanEnd) {
    if (zone.count == 0) return zone.length;
    // Ten stirrups at 100 give 9 * 100 + 50 = 950 at the span's end and 1000 elsewhere.
    return (zone.count - 1) * zone.spacing + (fromSpanEnd ? 50 : zone.spacing);
}

namespace {

// Walks n from the front of line, consuming it; the collected points lie 5 mm on from each
// point passed.
Polyline2d WalkPiece(Polyline2d& line, int n) {
    Polyline2d piece;
    while (n > 0 && line.size() >= 2) {
        const sys::Point2d a = line[0];
        const sys::Point2d u = line[1].Subtract(a).Normalized();
        const int segment = static_cast<int>(line[1].Subtract(a).Length());
        piece.push_back(a.Add(u.Multiply(5)));
        // The segment length is cut to a whole number, so a walk ending up to 1 past it still ends
        // on this segment.
        if (segment < n - 1) {
            n -= segment;
            line.erase(line.begin());
        } else {
            line[0] = a.Add(u.Multiply(n));
            piece.push_back(line[0].Add(u.Multiply(5)));
            break;
        }
    }
    return piece;
}

void MoveAlong(sys::Point2d& p, const sys::Point2d& towards, double by) {
    p = p.Add(towards.Subtract(p).Normalized().Multiply(by));
}

} // namespace

std::vector<Polyline2d> StirrupLabelPieces(const std::vector<ShapeStirrupZone>& zones,
                                           const std::vector<Polyline2d>& zoneLines, const Polyline2d& baseLine) {
    if (zones.size() < 2 || zoneLines.size() != zones.size()) return zoneLines;
    const std::size_t count = zones.size();
    std::vector<Polyline2d> pieces(count);
    std::vector<bool> used(count, false);
    Polyline2d work = baseLine;

    std::size_t i = 0;
    for (; i < count && zones[i].zoneKind != 0; ++i) {
        pieces[i] = WalkPiece(work, NominalZoneLength(zones[i], i == 0));
        used[i] = true;
    }
    for (; i < count && zones[i].zoneKind == 0; ++i) {
        Polyline2d line = zoneLines[i];
        if (line.size() >= 2 && i > 0) {
            // The amount comes from the neighbour's spacing, not the zone's own: 100 gives 54. A
            // zone that is first in the span has no neighbour before it and keeps its line whole.
            MoveAlong(line[0], line[1], zones[i - 1].spacing / 2 + 4);
            if (i + 1 < count && zones[i - 1].zoneKind != 0)
                MoveAlong(line.back(), line[line.size() - 2], zones[i + 1].spacing / 2 + 4);
        }
        pieces[i] = std::move(line);
        used[i] = true;
    }
    std::reverse(work.begin(), work.end());
    for (std::size_t j = count; j-- > 0;) {
        // The used test stops the walk when the first pass already took every zone, as happens
        // when none is of kind 0.
        if (zones[j].zoneKind == 0 || used[j]) break;
        Polyline2d piece = WalkPiece(work, NominalZoneLength(zones[j], j + 1 == count));
        // The walk ran from the far end, so the points are turned back into base line order.
        std::reverse(piece.begin(), piece.end());
        pieces[j] = std::move(piece);
    }
    return pieces;
}

} // namespace korvath
