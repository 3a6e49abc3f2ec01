// sys::ViewTransform: projection, zoom, pan, orbit, spin, fit and the plan test.
#include "tolvek/sys/gl/view_transform.h"

#include <algorithm>

namespace sys {

namespace {

// T(-pivot) x turn x T(pivot) x matrix: the turn about the pivot applied before the view.
Matrix44 TurnAbout(const Point3d& pivot, const Matrix44& turn, const Matrix44& matrix) {
    // Row vectors take the leftmost factor first: the pivot goes to the origin, is left there by
    // the turn and comes back, so it keeps its place on screen.
    Matrix44 m = Matrix44::Multiply(Matrix44::Translation(-pivot.x, -pivot.y, -pivot.z), turn);
    m = Matrix44::Multiply(m, Matrix44::Translation(pivot.x, pivot.y, pivot.z));
    return Matrix44::Multiply(m, matrix);
}

} // namespace

Matrix44 ViewTransform::Projection(double width, double height) const {
    Matrix44 p;
    const double depth = depthFar - depthNear;
    // At 2 units a pixel and 100 pixels across the factor is 0.01, so a view x of 100 lands on the
    // clip edge 1.
    p.m[0][0] = 2.0 / (pixelSize * width);
    p.m[1][1] = 2.0 / (pixelSize * height);
    p.m[2][2] = -2.0 / depth;
    p.m[3][2] = -(depthFar + depthNear) / depth;
    return p;
}

void ViewTransform::ZoomAt(int cx, int cy, int width, int height, float factor) {
    const double f = factor;
    const double g = f >= 0.0 ? 1.0 / f : -f;
    const double s = pixelSize;
    // The shift needs the old pixel size. At 2 units a pixel, 100 pixels across and a factor of 2,
    // a point at the right edge moves from view x 100 to 50, which is where that edge lies at 1
    // unit a pixel.
    matrix.m[3][0] -= s * (cx - width / 2.0) * (1.0 - g);
    matrix.m[3][1] -= s * (height / 2.0 - cy) * (1.0 - g);
    pixelSize = s * g;
}

void ViewTransform::Pan(int dx, int dy) {
    matrix.m[3][0] += pixelSize * dx;
    matrix.m[3][1] += pixelSize * dy;
}

void ViewTransform::PanPivot(int dx, int dy) {
    const auto& m = matrix.m;
    pivot.x += (m[0][0] * dx + m[0][1] * dy) * pixelSize;
    pivot.y += (m[1][0] * dx + m[1][1] * dy) * pixelSize;
    pivot.z += (m[2][0] * dx + m[2][1] * dy) * pixelSize;
}

void ViewTransform::Orbit(float a1, float a2) {
    const auto& m = matrix.m;
    // Both axes are read before the matrix changes, so a2 turns about the horizontal direction as
    // it was before a1.
    const Matrix44 r1 = Matrix44::Rotation(m[0][1], m[1][1], m[2][1], static_cast<double>(a1));
    const Matrix44 r2 = Matrix44::Rotation(m[0][0], m[1][0], m[2][0], static_cast<double>(a2));
    matrix = TurnAbout(pivot, Matrix44::Multiply(r1, r2), matrix);
}

void ViewTransform::Spin(float a) {
    const auto& m = matrix.m;
    const Matrix44 r = Matrix44::Rotation(m[0][2], m[1][2], m[2][2], static_cast<double>(a));
    matrix = TurnAbout(pivot, r, matrix);
}

double ViewTransform::FitScale(int width, int height, const Bound2d& box) {
    // The tighter side decides: a box of 195 x 45 in 100 x 50 pixels needs 2 units a pixel across
    // and 1 upward, so the result is 2.
    return std::max((box.Width() + 5.0) / width, (box.Height() + 5.0) / height);
}

void ViewTransform::ZoomToFit(int width, int height, const Bound2d& box) {
    const double w = box.Width(), h = box.Height();
    // A viewport without pixels asks for infinitely large pixels, which the cap turns into
    // the coarsest zoom.
    pixelSize = std::min(FitScale(width, height, box), kCoarsestFit);
    matrix.SetIdentity();
    matrix.m[3][0] = -box.min.x - w / 2.0;
    matrix.m[3][1] = -box.min.y - h / 2.0;
}

bool ViewTransform::IsPlan() const {
    const auto& m = matrix.m;
    // Compared without tolerance. Panning and zooming touch only the translation and keep a plan
    // view plan, while an orbit turned back again may fail the test by rounding.
    return m[0][0] == 1.0 && m[1][1] == 1.0 && m[2][2] == 1.0 && m[0][1] == 0.0 && m[0][2] == 0.0 &&
           m[1][0] == 0.0 && m[1][2] == 0.0 && m[2][0] == 0.0 && m[2][1] == 0.0;
}

} // namespace sys
