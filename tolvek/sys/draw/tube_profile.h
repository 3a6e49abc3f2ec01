// BuildTubeProfile, TurnFrame3d, TurnFrame2d: the circular section of a bar body and its
// turning from one direction to another.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// The section as one sweep carries it along: segments + 1 points (the last repeats the
// first), the facet normal after each point, and optionally the texture column of each.
struct TubeProfile {
    std::vector<Point3d> points;
    std::vector<Point3d> normals;
    std::vector<double> columns; // empty when the sweep has no texture

    int Size() const { return static_cast<int>(points.size()); }
    // Texture column j; 0 without columns.
    double Column(int j) const { return columns.empty() ? 0.0 : columns[j]; }
};

// Points r * (cos, sin)(pi/2 + i * 2pi/s) in the XY plane for i = 0 .. s-1, then the first
// again; normal i is the unit vector half a segment further round (the normal of the facet
// from point i to point i+1); column i is 1 - i/s. Nothing for fewer than 1 segment.
void BuildTubeProfile(int segments, double radius, std::vector<Point3d>& points,
                      std::vector<Point3d>& normals, std::vector<double>* columns);
TubeProfile BuildTubeProfile(int segments, double radius, bool withColumns);

// Turns points and normals about the origin by the angle between the unit vectors a and
// b, about cross(a, b); nothing when they are equal.
void TurnFrame3d(Point3d* points, Point3d* normals, int count, const Point3d& a, const Point3d& b);
// Turns them about the Z axis by the angle from the 2D unit vector a to b (negative when
// b lies clockwise of a).
void TurnFrame2d(Point3d* points, Point3d* normals, int count, const Point2d& a, const Point2d& b);

} // namespace sys
