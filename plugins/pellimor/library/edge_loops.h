// Closed loops of stroke segments: the strokes near a column detail meet end to end, and a
// loop of them is a candidate for the detail's section outline. Points coincide when they
// differ by less than the recognition's point tolerance in x and in y. Drawing units.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

struct StrokeSegment {
    sys::PolyVertex start;
    sys::PolyVertex end;
};

// Strictly closer than the current point tolerance in x and in y.
bool PointsCoincide(const sys::Point2d& a, const sys::Point2d& b);
// Widens the four values by every start and end point of the segments.
void EdgeLoopBounds(const std::vector<StrokeSegment>& segments, double& maxX, double& maxY, double& minX,
                    double& minY);
// One step of the depth-first search for a path from current back to target that starts
// with segment k: at most 21 levels, then the closing segment.
bool ExtendEdgeChain(const std::vector<StrokeSegment>& segments, const sys::Point2d& target, int k,
                     const sys::Point2d& current, std::vector<int>& chain);
// A closed loop whose first segment is segment a, its segments in chain order; loop is
// meaningful only when true.
bool FindEdgeLoop(const std::vector<StrokeSegment>& segments, int a, std::vector<StrokeSegment>& loop);
// The same over the segments nearest segment a first, each loop segment turned to end where
// the one before it starts.
bool FindOrientedEdgeLoop(const std::vector<StrokeSegment>& segments, int a, std::vector<StrokeSegment>& loop);

} // namespace pellimor
