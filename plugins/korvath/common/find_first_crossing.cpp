/*
 * Tests one polyline edge against the segments in list order and moves the edge's start to the
 * crossing found, which need not be the one nearest the start.
 */
#include "plugins/korvath/common/find_first_crossing.h"

namespace korvath {

int FindFirstCrossing(sys::BulgeVertex2d* start, const sys::Point2d& end,
                      const std::vector<sys::DirectedSegment2d>& segments, int* index)
{
    for (std::size_t i = 0; i < segments.size(); ++i) {
        sys::Point2d crossing;
        const int side = sys::SegmentCrossing(segments[i], *start, end, &crossing);
        if (side == 0) continue;
        *index = static_cast<int>(i);
        // Only the point moves; the start keeps its bulge.
        start->point = crossing;
        return side;
    }
    return 0;
}

} // namespace korvath
