// The construction lines from which the three-pile outlines are built: segments that reach
// 100000 mm to both sides of their anchor, so that a vertex is the crossing of two of them.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace haldric {

constexpr double kConstructionReach = 100000.0;

// Through anchor along the unit vector direction.
sys::Segment2d ConstructionLine(const sys::Point2d& anchor, const sys::Point2d& direction);
sys::Segment2d HorizontalLine(double y);
sys::Segment2d VerticalLine(double x);
// The crossing of two construction lines; false when they do not cross within their reach.
bool Cross(const sys::Segment2d& a, const sys::Segment2d& b, sys::Point2d& out);

// w turned by +90° and by −90°.
inline sys::Point2d TurnedLeft(const sys::Point2d& w) { return {-w.y, w.x}; }
inline sys::Point2d TurnedRight(const sys::Point2d& w) { return {w.y, -w.x}; }

// The pile triangle of spacing s and height h: the piles Q0 (0,0), Q1 (s,0), Q2 (s/2,h); u the
// direction of the left pile side, v of the right one, t the distance from a pile of the row
// to the opposite pile side. False for a triangle without height or width.
struct PileTriangle {
    double s = 0, h = 0, t = 0;
    sys::Point2d u, v;
    sys::Point2d piles[3];

    bool Set(double spacing, double height);
};

// The outline of six construction lines: vertex i where edge i−1 crosses edge i (P0 = e5×e0,
// P1 = e0×e1, …), moved with the triangle's piles so that P0 is the origin. False, with
// nothing written, when two neighbouring edges do not cross.
bool CrossOutline(const sys::Segment2d* const edges[6], const PileTriangle& tri, sys::Point2d vertices[6],
                  sys::Point2d piles[3]);

} // namespace haldric
