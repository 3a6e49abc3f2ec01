/*
 * Sums rounded segment lengths in 64 bits and narrows the total to int only after clamping it.
 */
#include "plugins/korvath/beam/beam_location_distance.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/geometry/arc2d.h"

namespace korvath {

namespace {

double SegmentLength(const sys::PolyVertex& from, const sys::PolyVertex& to)
{
    sys::Arc2d arc;
    // A bulge from which no arc can be built falls back to the chord length.
    if (from.bulge != 0.0f && sys::Arc2d::FromBulge(from.point, to.point, from.bulge, arc)) return arc.Length();
    return to.point.Subtract(from.point).Length();
}

// Clamped so that a hostile location cannot overflow the mark position.
long long Rounded(double value)
{
    // NaN would pass through the clamp, and llround has no defined result for it.
    if (!std::isfinite(value)) return 0;
    return std::llround(std::clamp(value, -2.0e9, 2.0e9));
}

} // namespace

int DistanceFromSpanStart(const BeamSpanModel& span, const BeamLocation& location)
{
    long long distance = Rounded(location.along);
    const int last = std::min(location.segment, static_cast<int>(span.centreLine.size()));
    // Segments count from 1: segment 3 adds vertices 0-1 and 1-2, segment 1 adds nothing. The cap
    // at the vertex count keeps k inside the line.
    for (int k = 1; k < last; ++k) {
        distance += Rounded(SegmentLength(span.centreLine[static_cast<std::size_t>(k - 1)],
                                          span.centreLine[static_cast<std::size_t>(k)]));
    }
    return static_cast<int>(std::clamp(distance, -2000000000LL, 2000000000LL));
}

} // namespace korvath
