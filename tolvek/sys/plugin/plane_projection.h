// Projections of points in a plane onto two coordinate axes, chosen by the plane's normal,
// for 2D point-in-polygon tests of 3D faces.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// 0 when |x| >= |y| and |x| >= |z|; else 1 when |y| >= |z|; else 2.
int DominantAxis(const Point3d& normal);

// Drops the normal's dominant coordinate and keeps the orientation seen from the normal's
// side: dominant x gives (y, z) when x > 0, else (z, y); dominant y (z, x) when y > 0, else
// (x, z); dominant z (x, y) when z > 0, else (y, x).
class PlaneProjection {
public:
    explicit PlaneProjection(const Point3d& normal);
    Point2d operator()(const Point3d& p) const;

private:
    int axis_;
    bool positive_;
};

} // namespace sys
