// The bulge of an arc edge picked through a point: the arc from start through the point to
// end, its swept angle snapped to a quarter, half, three-quarter or full turn (or to a straight
// edge) when it lies within 9 degrees of one.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

// tan of a quarter of the swept angle from start through `through` to end; negative when the
// points run clockwise; 0 for three points on one line.
double ArcBulgeThrough(const sys::Point2d& start, const sys::Point2d& through, const sys::Point2d& end);

// The snapped bulge of the arc through the three points; 0 for three points on one line.
double SnapArcBulge(const sys::Point2d& start, const sys::Point2d& through, const sys::Point2d& end);

// The bulge an edge of a column-wall or a secondary wall takes when the grip at its middle is
// dragged to `through`: false, the edge left as it is, for three points on one line or an arc
// that would sweep past 320 degrees; an arc that nearly is a straight edge becomes one.
bool DraggedEdgeBulge(const sys::Point2d& start, const sys::Point2d& through, const sys::Point2d& end,
                      float& bulge);

} // namespace durvane
