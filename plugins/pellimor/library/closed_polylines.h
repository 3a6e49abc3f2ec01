// Strokes turned into closed polylines: the lines and polylines of an imported drawing are
// cut at their junctions, and every closed loop they form becomes one closed polyline.
// Automatic placement matches these against a detail's outline when a column's outline is
// drawn as loose strokes. Raw drawing coordinates.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/library/edge_loops.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_polyline.h"

namespace pellimor {

// Every segment of the strokes after cutting them at their junctions, in stroke order; a
// polyline gives one per pair of consecutive vertices. Other kinds give none.
std::vector<StrokeSegment> SegmentsOfStrokes(const std::vector<const sys::CadEntity*>& strokes);
// Erases every later segment equal to an earlier one within the point tolerance, in the
// same or in the opposite direction.
void RemoveDuplicateSegments(std::vector<StrokeSegment>& segments);
// Start and end points each closer than 1 drawing unit, in the same direction.
bool SameSegment(const StrokeSegment& a, const StrokeSegment& b);
// One closed polyline (width 1) per loop of the strokes, its vertices the loop segments'
// starts in loop order; a loop is returned once, whichever of its segments comes first.
std::vector<std::unique_ptr<sys::CadPolyline>> ClosedPolylinesFromStrokes(
    const std::vector<const sys::CadEntity*>& strokes);

} // namespace pellimor
