/*
 * Answers three plan questions from signed distances and edge crossings, without building
 * intersection points. The two segment tests compare on which side of a line the ends fall, the
 * first exactly, the second with tolerance bands. The outline test counts the edges passing to the
 * right of the point. None keeps state.
 */
#include "plugins/korvath/supports/outline_geometry.h"

#include <cmath>

#include "plugins/korvath/supports/beam_segment.h"

namespace korvath {

namespace {

int Band(double d, double band) { return d < -band ? -1 : (d > band ? 1 : 0); }

constexpr double kOnOutline = 0.1;

} // namespace

bool SegmentStraddlesLine(const sys::Segment2d& segment, const sys::Line2d& line)
{
    const sys::Point2d n = line.direction.Perpendicular();
    const double a = n.Dot(segment.start.Subtract(line.origin));
    const double b = n.Dot(segment.end.Subtract(line.origin));
    if (a > 0 && b > 0) return false;
    if (a < 0 && b < 0) return false;
    if (a == 0 && b == 0) return false;
    return true;
}

bool BeamSegmentsCross(const BeamSegment& a, const BeamSegment& b)
{
    const double a0 = a.normal.Dot(b.start.Subtract(a.start));
    const double a1 = a.normal.Dot(b.end.Subtract(a.start));
    // Ends at 4 and 300 fall in bands 0 and 1, so a beam that stops just at a still meets it.
    if (Band(a0, 10) == Band(a1, 10)) return false;
    const double b0 = b.normal.Dot(a.start.Subtract(b.start));
    const double b1 = b.normal.Dot(a.end.Subtract(b.start));
    return Band(b0, 2) != Band(b1, 2);
}

int PointInOutline(const sys::Point2d& point, const std::vector<sys::Point2d>& vertices)
{
    const std::size_t n = vertices.size();
    if (n < 3) return 0;
    const double x = point.x, y = point.y;
    int result = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        const sys::Point2d& prev = vertices[i - 1];
        const sys::Point2d& next = vertices[i == n ? 0 : i];
        if (std::abs(next.y - y) <= kOnOutline) {
            if (std::abs(next.x - x) <= kOnOutline) return -1;
            if (std::abs(prev.y - y) <= kOnOutline && ((next.x > x - kOnOutline) == (prev.x < x + kOnOutline)))
                return -1;
        }
        // A vertex level with the point counts as above it, so an outline passing through that
        // height there is counted once.
        if ((prev.y < y) == (next.y < y)) continue;
        if (prev.x >= x && next.x > x) {
            result = 1 - result;
            continue;
        }
        if ((prev.x >= x && next.x <= x) || (prev.x < x && next.x > x)) {
            const double g = (prev.x - x) * (next.y - y) - (next.x - x) * (prev.y - y);
            if (g == 0) return -1;
            // Flips when the edge passes to the right: for point (0, 0) and edge (4, -2) to (-2,
            // 2), g is 8 - 4 = 4 on a rising edge, which meets the height at x = 1.
            if ((g > 0) == (prev.y < next.y)) result = 1 - result;
        }
    }
    return result;
}

} // namespace korvath
