// The geometric tests of the pick sink: circles, discs, arcs and quadrilaterals against an
// axis-aligned rectangle {minX, minY, maxX, maxY}, all in floats.
#pragma once

#include "tolvek/ui/shape/shape_point.h"

namespace ui::pick {

struct Rect {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
};

// The box [x0, x1] x [y0, y1] lies wholly inside the rectangle (edges included).
bool BoxInside(const Rect& r, float x0, float y0, float x1, float y1);
// The box and the rectangle are apart (touching counts as apart).
bool BoxApart(const Rect& r, float x0, float y0, float x1, float y1);

// Whether the circle line passes through the rectangle; meant for circles whose box
// overlaps the rectangle.
bool CircleCrossesRect(const Rect& r, PointF c, float radius);
// Whether the distance from the centre to the rectangle is below the radius (0 inside).
bool DiscTouchesRect(const Rect& r, PointF c, float radius);
// Whether the arc from a0 to a1 (a0 <= a1, radians) meets the infinite line through the edge
// from p to q (horizontal when both have the same y, else vertical).
bool ArcMeetsEdge(PointF p, PointF q, PointF c, float radius, float a0, float a1);
// 0 apart, 1 crossing, 2 inside.
int QuadVsRect(const Rect& r, const PointF quad[4]);

} // namespace ui::pick
