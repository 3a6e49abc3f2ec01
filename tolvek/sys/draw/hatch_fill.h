// LineCrossings: where a hatch line crosses a polygon's edges; HatchSegments: the segments
// of a hatch or pattern fill. sys::WorldDraw draws the same families through its own
// DrawLine2d (world_draw.h, hatch_fill.cpp).
#pragma once

#include <vector>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Appends to out the parameters t (position origin + direction * t) at which the line
// crosses the edges of the closed polygon, the closing edge first. A vertex lying on the
// line counts once for every one of its two edges that leaves it towards the line's left
// side, so pairs of parameters always bound inside pieces.
void LineCrossings(const Point2d* points, int count, const Line2d& line, std::vector<double>& out);

// Receives the segments of a fill one by one, in drawing order.
class HatchSegmentSink {
public:
    virtual void Segment(const Point2d& a, const Point2d& b) = 0;

protected:
    ~HatchSegmentSink() = default;
};

// The segments of fill type 1 to 6 of the closed polygon, the pattern size value below 1
// taken as 1; false (and nothing given) for any other type, which is a solid fill. Fewer
// than 3 points give nothing.
bool HatchSegments(const Point2d* points, int count, int fillType, double value, HatchSegmentSink& sink);

} // namespace sys
