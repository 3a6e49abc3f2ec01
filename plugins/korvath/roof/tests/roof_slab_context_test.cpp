#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/korvath/roof/roof_slab_context.h"

namespace korvath {
namespace {

std::vector<sys::Point2d> Rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(SimplifyRegion, NearAndStraightPointsGo) {
    std::vector<sys::Point2d> near{{0, 0}, {1000, 0}, {1003, 2}, {1000, 1000}, {0, 1000}};
    SimplifyRegion(&near);
    EXPECT_EQ(near.size(), 4u);
    std::vector<sys::Point2d> straight{{0, 0}, {500, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    SimplifyRegion(&straight);
    ASSERT_EQ(straight.size(), 4u);
    EXPECT_EQ(straight[1].x, 1000);
    std::vector<sys::Point2d> tiny{{0, 0}, {3, 0}, {3, 3}};
    SimplifyRegion(&tiny);
    EXPECT_LT(tiny.size(), 3u);
}

TEST(RemoveColumnNotches, ShortCornerCutIsRestored) {
    // A 3000 x 2000 panel with an 80 x 80 column notch at its top right corner.
    const std::vector<sys::Point2d> notched{{0, 0}, {3000, 0}, {3000, 1920}, {2920, 1920}, {2920, 2000}, {0, 2000}};
    std::vector<sys::Point2d> restored = notched;
    RemoveColumnNotches(&restored, 100);
    ASSERT_EQ(restored.size(), 4u);
    bool corner = false;
    for (const sys::Point2d& p : restored)
        corner = corner || (std::abs(p.x - 3000) < 1e-6 && std::abs(p.y - 2000) < 1e-6);
    EXPECT_TRUE(corner);
    std::vector<sys::Point2d> kept = notched;
    RemoveColumnNotches(&kept, 0);
    EXPECT_EQ(kept.size(), 6u);
}

TEST(RoofSlabContext, HalfUnderARoofGivesARoofFaceAndAFlatOne) {
    RoofSlabContext context;
    context.topElevation = 3000;
    // A roof over x 0..1000 rising 0.3 per mm in x from 3000.
    const sys::Point3d n = sys::Point3d(-0.3, 0, 1).Normalized();
    context.AddRoof(n, {{0, -100, 3000}, {1000, -100, 3300}, {1000, 1100, 3300}, {0, 1100, 3000}});
    std::vector<sys::Point2d> region = Rectangle(0, 0, 2000, 1000);
    std::vector<SlopedFace> faces;
    context.SplitUnderRoofs(&region, &faces);
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_NEAR(faces[0].normal.x, n.x, 1e-9);
    for (const sys::Point3d& p : faces[0].polygon)
        EXPECT_NEAR(p.z, 3000 + 0.3 * p.x, 1e-6);
    EXPECT_EQ(faces[1].normal.z, 1);
    for (const sys::Point3d& p : faces[1].polygon) {
        EXPECT_EQ(p.z, 3000);
        EXPECT_GE(p.x, 1000 - 1e-6);
    }
    std::vector<sys::Point2d> nothing{{0, 0}, {2, 0}, {2, 2}};
    context.SplitUnderRoofs(&nothing, &faces);
    EXPECT_TRUE(faces.empty());
}

TEST(RoofSlabContext, NoRoofGivesOneFlatFace) {
    RoofSlabContext context;
    context.topElevation = 2800;
    std::vector<sys::Point2d> region = Rectangle(0, 0, 3000, 2000);
    std::vector<SlopedFace> faces;
    context.SplitUnderRoofs(&region, &faces);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0].polygon.size(), 4u);
    EXPECT_EQ(faces[0].polygon[0].z, 2800);
}

} // namespace
} // namespace korvath
