// sys::ViewProjection: the view transform worked out from the view record.
#include "tolvek/sys/document/view_projection.h"

#include <cmath>

namespace sys {

namespace {

double Defined(double v) {
    return std::isfinite(v) ? v : 0.0;
}

} // namespace

bool ViewProjection::Make(const ViewState& view, int viewportWidth, int viewportHeight) {
    if (viewportWidth <= 0 || viewportHeight <= 0 || !(view.scale > 0.0) || view.farDepth == view.nearDepth)
        return false;
    width = viewportWidth;
    height = viewportHeight;
    scale = view.scale;
    nearDepth = view.nearDepth;
    farDepth = view.farDepth;
    planRotation = view.planRotation;
    viewMatrix = view.matrix;
    modelView = Matrix44::Multiply(Matrix44::Rotation(0.0, 0.0, 1.0, view.planRotation), view.matrix);
    // An orthographic projection with the near plane at eye z = -nearDepth and the far plane
    // at eye z = -farDepth, as OpenGL's glOrtho makes it.
    const double depthRange = farDepth - nearDepth;
    projection = Matrix44(2.0 / (scale * width), 0.0, 0.0, 0.0, 0.0, 2.0 / (scale * height), 0.0, 0.0, 0.0,
                          0.0, -2.0 / depthRange, -(farDepth + nearDepth) / depthRange);
    return true;
}

bool ViewProjection::PixelToModel(double x, double y, double depth, Point3d* out) const {
    if (width <= 0.0 || height <= 0.0) return false;
    Matrix44 inverse = modelView;
    if (!inverse.Invert()) return false;
    // The projection's inverse for x and y, written so that whole pixels give exact
    // multiples of the scale.
    const double ndcZ = 2.0 * depth - 1.0;
    const double depthRange = farDepth - nearDepth;
    const Point3d eye((x - width / 2.0) * scale, (height / 2.0 - y) * scale,
                      -(ndcZ + (farDepth + nearDepth) / depthRange) * depthRange / 2.0);
    const Point3d model = inverse.TransformPoint3d(eye);
    if (out) *out = Point3d(Defined(model.x), Defined(model.y), Defined(model.z));
    return true;
}

Point3d ViewProjection::ModelToPixel(const Point3d& model, bool topDown) const {
    const Point3d eye = modelView.TransformPoint3d(model);
    const Point3d ndc = projection.TransformPoint3d(eye);
    const double x = width / 2.0 + eye.x / scale;
    const double up = height / 2.0 + eye.y / scale;
    return Point3d(x, topDown ? height - up : up, (ndc.z + 1.0) / 2.0);
}

} // namespace sys
