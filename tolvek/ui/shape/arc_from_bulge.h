// ui::ArcFromBulge: the arc of a chord with a bulge, as the shape canvas's sinks draw it.
#pragma once

#include "tolvek/ui/shape/shape_point.h"

namespace ui {

struct BulgeArc {
    PointF centre;
    float radius = 0;
    float start = 0; // radians
    float end = 0;   // start <= end < start + 2 pi
    float sweep = 0; // end - start, never negative
};

// The arc always runs counter-clockwise in a y-up frame from the first point; for a
// negative bulge the two points are exchanged first. The bulge must not be 0.
BulgeArc ArcFromBulge(PointF a, PointF b, float bulge);

} // namespace ui
