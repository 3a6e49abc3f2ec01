// The process-wide constants, and that every geometry header stands on its own together.
#include <gtest/gtest.h>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/bulge_polyline.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/geometry/scalar.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/geometry/segment3d.h"

namespace {

// Pins the shared origins, axes and two-pi to their exact values, since other code can build on
// them without checking. The point constants are compared with literal coordinates first, and the
// line constants are then compared with those points, so a failure among the lines alone points to
// the lines. The includes also put these headers into one translation unit, where clashing
// definitions would stop the build.
TEST(GeometryConstants, AxesAndOrigins) {
    EXPECT_TRUE(sys::Point2d::Origin.IsEqual({0, 0}));
    EXPECT_TRUE(sys::Point2d::XAxis.IsEqual({1, 0}));
    EXPECT_TRUE(sys::Point2d::YAxis.IsEqual({0, 1}));
    EXPECT_TRUE(sys::Point3d::Origin.IsEqual({0, 0, 0}));
    EXPECT_TRUE(sys::Point3d::XAxis.IsEqual({1, 0, 0}));
    EXPECT_TRUE(sys::Point3d::YAxis.IsEqual({0, 1, 0}));
    EXPECT_TRUE(sys::Point3d::ZAxis.IsEqual({0, 0, 1}));
    EXPECT_TRUE(sys::Line2d::XAxis.origin.IsEqual(sys::Point2d::Origin));
    EXPECT_TRUE(sys::Line2d::YAxis.direction.IsEqual(sys::Point2d::YAxis));
    EXPECT_TRUE(sys::Line3d::ZAxis.origin.IsEqual(sys::Point3d::Origin));
    EXPECT_TRUE(sys::Line3d::ZAxis.direction.IsEqual(sys::Point3d::ZAxis));
    EXPECT_TRUE(sys::Line3d::XAxis.direction.IsEqual(sys::Point3d::XAxis));
    // Equality is exact, so a constant that differs in its last bit fails.
    EXPECT_EQ(sys::kTwoPi, 6.283185307179586);
}

} // namespace
