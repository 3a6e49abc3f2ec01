// The view transform's operations by numbers: zoom about a pixel, pan, fit, orbit and spin
// about the pivot, the plan test, and the critical-section wrappers.
#include <gtest/gtest.h>

#include <cmath>

#include "tolvek/sys/gl/view_lock.h"
#include "tolvek/sys/gl/view_transform.h"

namespace {

using sys::Matrix44;
using sys::Point3d;
using sys::ViewTransform;

// The model point (at view depth 0) under the window pixel (x, y from the top) of a viewport.
Point3d ModelUnder(const ViewTransform& t, double x, double y, int w, int h) {
    Matrix44 m = Matrix44::Multiply(t.matrix, t.Projection(w, h));
    EXPECT_TRUE(m.Invert());
    return m.TransformPoint3d(Point3d(x / w * 2 - 1, (h - y) / h * 2 - 1, 0.0));
}

// The window pixel (from the top) of a model point.
Point3d PixelOf(const ViewTransform& t, const Point3d& p, int w, int h) {
    const Point3d n = Matrix44::Multiply(t.matrix, t.Projection(w, h)).TransformPoint3d(p);
    return Point3d((n.x * 0.5 + 0.5) * w, h - (n.y * 0.5 + 0.5) * h, n.z);
}

bool SameMatrix(const Matrix44& a, const Matrix44& b, double tol = 0.0) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (std::abs(a.m[i][j] - b.m[i][j]) > tol) return false;
    return true;
}

TEST(ViewTransform, DefaultIsAPlanViewAtTheFloatOf102) {
    const ViewTransform t;
    EXPECT_TRUE(t.IsPlan());
    EXPECT_EQ(t.pixelSize, static_cast<double>(1.02f));
    EXPECT_EQ(t.depthFar, 900000.0);
    EXPECT_EQ(t.depthNear, -900000.0);
    EXPECT_EQ(t.angle, 0.0);
}

TEST(ViewTransform, ProjectionPutsModelZeroInTheMiddleAndFarDepthNearest) {
    ViewTransform t;
    t.pixelSize = 4;
    const Matrix44 p = t.Projection(200, 100);
    // 200 pixels of 4 mm span the 2 units of normalised x.
    EXPECT_DOUBLE_EQ(p.TransformPoint3d(Point3d(400, 0, 0)).x, 1.0);
    EXPECT_DOUBLE_EQ(p.TransformPoint3d(Point3d(0, -200, 0)).y, -1.0);
    EXPECT_DOUBLE_EQ(p.TransformPoint3d(Point3d(0, 0, 900000)).z, -1.0);
    EXPECT_DOUBLE_EQ(p.TransformPoint3d(Point3d(0, 0, -900000)).z, 1.0);
}

// Zooming about a pixel keeps the model point under it where it is, for any pixel, factor
// and starting view; a positive factor divides the pixel size, a negative one multiplies it.
TEST(ViewTransform, ZoomAtKeepsThePointUnderTheCursor) {
    struct Case {
        int x, y;
        float factor;
        double pixelSize;
    };
    const Case cases[] = {
        {10, 20, 1.5f, 1.5 / 1.5},   {199, 0, -1.5f, 1.5 * 1.5}, {0, 99, 2.0f, 1.5 / 2},
        {123, 77, -3.0f, 1.5 * 3},   {100, 50, 1.5f, 1.5 / 1.5},
    };
    for (const Case& c : cases) {
        ViewTransform t;
        t.pixelSize = 1.5;
        t.matrix.m[3][0] = 250;
        t.matrix.m[3][1] = -80;
        const Point3d before = ModelUnder(t, c.x, c.y, 200, 100);
        t.ZoomAt(c.x, c.y, 200, 100, c.factor);
        EXPECT_DOUBLE_EQ(t.pixelSize, c.pixelSize) << c.x << "," << c.y;
        const Point3d after = ModelUnder(t, c.x, c.y, 200, 100);
        EXPECT_NEAR(after.x, before.x, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(after.y, before.y, 1e-9) << c.x << "," << c.y;
    }
}

TEST(ViewTransform, ZoomByOneOrMinusOneChangesNothingAndAtTheCentreOnlyTheZoom) {
    for (float f : {1.0f, -1.0f}) {
        ViewTransform t;
        t.matrix.m[3][0] = 17;
        const ViewTransform before = t;
        t.ZoomAt(3, 90, 200, 100, f);
        EXPECT_TRUE(SameMatrix(t.matrix, before.matrix));
        EXPECT_EQ(t.pixelSize, before.pixelSize);
    }
    ViewTransform t;
    t.matrix.m[3][0] = 17;
    t.ZoomAt(100, 50, 200, 100, 4.0f);
    EXPECT_EQ(t.matrix.m[3][0], 17.0);
    EXPECT_EQ(t.matrix.m[3][1], 0.0);
    EXPECT_DOUBLE_EQ(t.pixelSize, static_cast<double>(1.02f) / 4);
}

TEST(ViewTransform, PanMovesByWholePixelsOfModel) {
    ViewTransform t;
    t.pixelSize = 2.5;
    t.Pan(4, -2);
    EXPECT_EQ(t.matrix.m[3][0], 10.0);
    EXPECT_EQ(t.matrix.m[3][1], -5.0);
}

// The pivot follows the screen displacement mapped into the model, whatever the view's turn.
TEST(ViewTransform, PanPivotMovesThePivotAlongTheScreenAxes) {
    ViewTransform t;
    t.pixelSize = 2;
    t.Orbit(0.4f, -0.9f);
    t.pivot = Point3d(100, 200, 300);
    const Point3d before = PixelOf(t, t.pivot, 200, 100);
    t.PanPivot(5, 3);
    const Point3d after = PixelOf(t, t.pivot, 200, 100);
    EXPECT_NEAR(after.x - before.x, 5, 1e-9);
    EXPECT_NEAR(after.y - before.y, -3, 1e-9); // dy counts upward, pixels downward
    EXPECT_NEAR(after.z, before.z, 1e-12);
}

// Orbiting and spinning turn the model about the pivot: the pivot stays on its pixel and the
// distances between model points stay.
TEST(ViewTransform, OrbitAndSpinKeepThePivotInPlace) {
    ViewTransform t;
    t.pixelSize = 3;
    t.matrix.m[3][0] = -40;
    t.pivot = Point3d(1000, -500, 250);
    const Point3d pivotPixel = PixelOf(t, t.pivot, 300, 200);
    t.Orbit(0.3f, -1.1f);
    t.Spin(0.7f);
    t.Orbit(-2.0f, 0.25f);
    const Point3d now = PixelOf(t, t.pivot, 300, 200);
    EXPECT_NEAR(now.x, pivotPixel.x, 1e-6);
    EXPECT_NEAR(now.y, pivotPixel.y, 1e-6);
    EXPECT_FALSE(t.IsPlan());
    const Point3d a = t.matrix.TransformPoint3d(Point3d(0, 0, 0));
    const Point3d b = t.matrix.TransformPoint3d(Point3d(3000, 4000, 0));
    EXPECT_NEAR(b.Subtract(a).Length(), 5000, 1e-6);
}

TEST(ViewTransform, OrbitAndSpinByZeroLeaveTheMatrix) {
    ViewTransform t;
    t.Orbit(0.5f, 0.2f);
    t.pivot = Point3d(5, 6, 7);
    const Matrix44 before = t.matrix;
    t.Orbit(0.0f, 0.0f);
    EXPECT_TRUE(SameMatrix(t.matrix, before, 1e-12));
    t.Spin(0.0f);
    EXPECT_TRUE(SameMatrix(t.matrix, before, 1e-12));
}

TEST(ViewTransform, PlanOnlyWhileTheRotationIsExactlyTheIdentity) {
    ViewTransform t;
    t.matrix.m[3][0] = 55; // a moved plan view is still plan
    EXPECT_TRUE(t.IsPlan());
    t.matrix = Matrix44::Multiply(Matrix44::Rotation(0, 0, 1, 1e-12), t.matrix);
    EXPECT_FALSE(t.IsPlan());
}

TEST(ViewTransform, ZoomToFitCentresTheBoxInPlan) {
    ViewTransform t;
    t.Orbit(0.5f, 0.5f);
    t.pivot = Point3d(1, 2, 3);
    t.angle = 0.25;
    t.ZoomToFit(200, 100, sys::Bound2d(sys::Point2d(1000, 2000), sys::Point2d(3000, 3000)));
    EXPECT_DOUBLE_EQ(t.pixelSize, 10.05); // max(2005 / 200, 1005 / 100)
    EXPECT_EQ(t.matrix.m[3][0], -2000.0);
    EXPECT_EQ(t.matrix.m[3][1], -2500.0);
    EXPECT_TRUE(t.IsPlan());
    EXPECT_EQ(t.pivot.x, 1.0); // pivot and angle stay
    EXPECT_EQ(t.angle, 0.25);
}

TEST(ViewTransform, ZoomToFitCapsThePixelSizeAt700) {
    ViewTransform t;
    t.ZoomToFit(100, 100, sys::Bound2d(sys::Point2d(0, 0), sys::Point2d(100000, 10000)));
    EXPECT_EQ(t.pixelSize, 700.0); // not 1000.05
    t.ZoomToFit(0, 0, sys::Bound2d(sys::Point2d(0, 0), sys::Point2d(10, 10)));
    EXPECT_EQ(t.pixelSize, 700.0);
}

TEST(ViewLock, WrapsOneRecursiveCriticalSection) {
    CRITICAL_SECTION cs;
    EXPECT_EQ(sys::InitLock(&cs), &cs);
    sys::Lock(&cs);
    sys::Lock(&cs);
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    LeaveCriticalSection(&cs);
    sys::Unlock(&cs);
    sys::Unlock(&cs);
    sys::DeleteLock(&cs);
}

} // namespace
