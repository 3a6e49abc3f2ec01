/*
 * Finds a bar's ends by walking the six edges until two distinct crossings are kept. The ends
 * therefore follow edge order, not the given direction, and bar is left untouched on failure.
 */
#include "plugins/haldric/pilecap/outline_bar_ends.h"

#include "plugins/haldric/pilecap/construction_line.h"

namespace haldric {

namespace {

constexpr double kDistinct = 100; // squared: 10 mm

} // namespace

bool BarEnds(const sys::Point2d outline[6], const sys::Point2d& row, const sys::Point2d& direction, PlanBar& bar) {
    const sys::Segment2d line = ConstructionLine(row, direction);
    int kept = 0;
    sys::Point2d ends[2];
    for (int i = 0; i < 6 && kept < 2; ++i) {
        sys::Point2d p;
        if (!Cross(line, {outline[i], outline[(i + 1) % 6]}, p)) continue;
        // A row through a corner meets both edges there; without this test the bar would have
        // almost no length.
        if (kept == 1 && (p - ends[0]).LengthSquared() < kDistinct) continue;
        ends[kept++] = p;
    }
    if (kept < 2) return false;
    bar = {ends[0], ends[1]};
    return true;
}

} // namespace haldric
