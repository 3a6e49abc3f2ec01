/*
 * Reduces 3D points to 2D in two steps: the constructor fixes the axis and its sign once from the
 * normal, and each call then only selects and orders two coordinates.
 */
#include "tolvek/sys/plugin/plane_projection.h"

#include <cmath>

namespace sys {

int DominantAxis(const Point3d& normal) {
    const double x = std::fabs(normal.x);
    const double y = std::fabs(normal.y);
    const double z = std::fabs(normal.z);
    // Ties go to the lower axis: (1, 1, 1) and even (0, 0, 0) give 0.
    if (x >= y && x >= z) return 0;
    return y >= z ? 1 : 2;
}

PlaneProjection::PlaneProjection(const Point3d& normal) : axis_(DominantAxis(normal)) {
    const double dominant = axis_ == 0 ? normal.x : axis_ == 1 ? normal.y : normal.z;
    positive_ = dominant > 0;
}

Point2d PlaneProjection::operator()(const Point3d& p) const {
    switch (axis_) {
    case 0:
        return positive_ ? Point2d(p.y, p.z) : Point2d(p.z, p.y);
    case 1:
        return positive_ ? Point2d(p.z, p.x) : Point2d(p.x, p.z);
    default:
        return positive_ ? Point2d(p.x, p.y) : Point2d(p.y, p.x);
    }
}

} // namespace sys
