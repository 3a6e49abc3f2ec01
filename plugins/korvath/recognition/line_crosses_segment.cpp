/*
 * Hands the test to SegmentStraddlesLine, with the first line taken as unbounded through its start
 * and the second cut to its two ends.
 */
#include "plugins/korvath/recognition/line_crosses_segment.h"

#include "plugins/korvath/supports/outline_geometry.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace korvath {

bool LineCrossesSegment(const RecogLine& line, const RecogLine& segment) {
    return SegmentStraddlesLine(sys::Segment2d(segment.start, segment.end), sys::Line2d(line.start, line.direction));
}

} // namespace korvath
