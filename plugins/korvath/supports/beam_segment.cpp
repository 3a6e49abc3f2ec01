/*
 * Sets up a beam segment and keeps its length and box in step when SetEnd moves one end.
 */
#include "plugins/korvath/supports/beam_segment.h"

namespace korvath {

BeamSegment::BeamSegment(const sys::Point2d& s, const sys::Point2d& e, SupportPart* startPart, SupportPart* endPart)
    : start(s), end(e), direction(e.Subtract(s).Normalized()), startSupport(startPart), endSupport(endPart)
{
    normal = direction.Perpendicular();
    Refresh();
}

void BeamSegment::SetEnd(const sys::Point2d& point, int which)
{
    if (which == 1) {
        start = point;
    } else {
        end = point;
    }
    Refresh();
}

void BeamSegment::Refresh()
{
    // Signed: an end moved behind the start gives a negative length, which SplitSegments swallows
    // as too short.
    length = end.Subtract(start).Dot(direction);
    box = sys::Bound2d(start, end);
}

} // namespace korvath
