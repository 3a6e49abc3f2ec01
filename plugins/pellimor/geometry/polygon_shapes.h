// Polygons as vertex lists: where a point lies, overlaps and touches of bulged outlines,
// orientation, the side of a polyline, a convex hull, and generated rectangles and
// regular polygons.
#pragma once

#include <memory>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

// 1 on the boundary (within 0.1), 2 inside, 0 outside; bulges are ignored and the
// vertices rounded to 4-byte floats first.
int LocatePointInPolygon(const sys::Point2d& p, const std::vector<sys::PolyVertex>& vertices);
int LocatePointInPolygon(const sys::Point2d& p, const std::vector<sys::Point2d>& points);
// 0 for no vertex; else sys::PointInBulgePolygon: 1 inside, 0 outside, -1 on the boundary.
int PointInOutline(const sys::PolyVertex* vertices, int count, const sys::Point2d& p);
// False when either count is 0; else sys::BulgePolygonsOverlap.
bool OutlinesOverlap(const sys::PolyVertex* a, int countA, const sys::PolyVertex* b, int countB);
// False for no vertex; else sys::EdgeTouchesBulgePolygon.
bool EdgeTouchesOutline(const sys::PolyVertex* vertices, int count, const sys::Point2d& start,
                        const sys::Point2d& end, double bulge);
// True for at most 2 points; else the shoelace sum is positive.
bool IsCounterClockwise(const std::vector<sys::Point2d>& points);
// Whether p lies left of the open polyline, judged at the corner of the vertex nearest to it
// (the inside, for a counter-clockwise outline). False for an empty list.
bool PointLeftOfPolyline(const std::vector<sys::PolyVertex>& points, const sys::Point2d& p);
// The convex hull of a simple polyline of n points (n at least 3) into out, which must hold
// n + 1 vertices (the hull closed, bulges 0): the number of distinct hull points, or -1 when
// all points lie on one line (or n is below 3).
int ConvexHullOfPolyline(const sys::Point2d* points, int n, sys::PolyVertex* out);
// Five vertices, counter-clockwise and closed, of the rectangle with the corners a and b.
void RectangleFromCorners(const sys::Point2d& a, const sys::Point2d& b, sys::PolyVertex out[5]);
// n points counter-clockwise from angle 0 on the circle (z 0); empty for n below 1.
std::unique_ptr<sys::Point3d[]> RegularPolygonPoints(const sys::Point2d& centre, double radius, int n);
void FillRegularPolygon(std::vector<sys::Point2d>& out, const sys::Point2d& centre, double radius, int n);

} // namespace pellimor
