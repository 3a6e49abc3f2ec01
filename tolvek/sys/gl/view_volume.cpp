#include "tolvek/sys/gl/view_volume.h"

#include <cmath>

#include "tolvek/sys/gl/gl_context.h"

namespace sys {

ViewVolume::ViewVolume(const GLContext& context, double sparePixels) {
    const ViewTransform* view = context.GetViewTransform();
    const double* viewport = context.Viewport();
    if (view == nullptr || !(viewport[2] > 0.0) || !(viewport[3] > 0.0)) return;
    // As the frame projects: the plan turn first, then the view's matrix and the projection.
    const Matrix44 toClip = Matrix44::Multiply(Matrix44::Rotation(0.0, 0.0, 1.0, view->angle),
                                               Matrix44::Multiply(view->matrix, context.Projection()));
    *this = ViewVolume(toClip, viewport[2], viewport[3], sparePixels);
}

ViewVolume::ViewVolume(const Matrix44& modelToClip, double width, double height, double sparePixels)
    : toClip_(modelToClip) {
    if (!(width > 0.0) || !(height > 0.0)) return;
    reachX_ = 1.0 + 2.0 * sparePixels / width;
    reachY_ = 1.0 + 2.0 * sparePixels / height;
    shows_ = true;
}

bool ViewVolume::Meets(const Bound3d& box) const {
    if (!shows_ || box.IsEmpty()) return false;
    // The box's centre through the map, and its half sizes through the map's magnitudes: the
    // box of the turned box.
    const Point3d centre((box.min.x + box.max.x) / 2.0, (box.min.y + box.max.y) / 2.0,
                         (box.min.z + box.max.z) / 2.0);
    const Point3d half((box.max.x - box.min.x) / 2.0, (box.max.y - box.min.y) / 2.0,
                       (box.max.z - box.min.z) / 2.0);
    const Point3d c = toClip_.TransformPoint3d(centre);
    const auto reach = [&](int axis) {
        return std::fabs(toClip_.m[0][axis]) * half.x + std::fabs(toClip_.m[1][axis]) * half.y +
               std::fabs(toClip_.m[2][axis]) * half.z;
    };
    const double rx = reach(0), ry = reach(1), rz = reach(2);
    // NaN compares false: a box that maps to no number is shown.
    return !(c.x - rx > reachX_ || c.x + rx < -reachX_ || c.y - ry > reachY_ || c.y + ry < -reachY_ ||
             c.z - rz > 1.0 || c.z + rz < -1.0);
}

} // namespace sys
