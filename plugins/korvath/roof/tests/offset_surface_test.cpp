#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/korvath/roof/offset_surface.h"

namespace korvath {
namespace {

SlopedFace Flat(double z) {
    return SlopedFace{{0, 0, 1}, {{0, 0, z}, {1000, 0, z}, {1000, 1000, z}, {0, 1000, z}}};
}

// A gable along y: the west face rises from x 0 to the ridge at x 1000, the east face falls
// to x 2000, 1 in 2.
std::vector<SlopedFace> Gable() {
    const double n = 1 / std::sqrt(1.25);
    return {
        SlopedFace{{-0.5 * n, 0, n}, {{0, 0, 0}, {1000, 0, 500}, {1000, 1000, 500}, {0, 1000, 0}}},
        SlopedFace{{0.5 * n, 0, n}, {{1000.4, 0, 500}, {2000, 0, 0}, {2000, 1000, 0}, {1000.4, 1000, 500}}}};
}

TEST(OffsetSurface, FlatFaceMovesStraightDown) {
    OffsetSurface surface({Flat(0)});
    const std::vector<SlopedFace> out = surface.Offset(50);
    ASSERT_EQ(out.size(), 1u);
    for (const sys::Point3d& p : out[0].polygon)
        EXPECT_DOUBLE_EQ(p.z, -50);
    EXPECT_DOUBLE_EQ(out[0].polygon[2].x, 1000);
}

TEST(OffsetSurface, GableFacesStayJoinedAtTheRidge) {
    OffsetSurface surface(Gable());
    EXPECT_EQ(surface.VertexCount(), 6u) << "the ridge corners are shared";
    const std::vector<SlopedFace> out = surface.Offset(100);
    // Both faces end on one ridge line below the old one.
    EXPECT_DOUBLE_EQ(out[0].polygon[1].x, out[1].polygon[0].x);
    EXPECT_DOUBLE_EQ(out[0].polygon[1].z, out[1].polygon[0].z);
    // (The east face's ridge corners lie 0.4 off, so the planes meet 0.1 higher.)
    EXPECT_NEAR(out[0].polygon[1].z, 500 - 100 * std::sqrt(1.25), 0.15);
    // A depth of 0 gives the corners back.
    const std::vector<SlopedFace> same = surface.Offset(0);
    EXPECT_NEAR(same[0].polygon[0].z, 0, 1e-9);
    EXPECT_NEAR(same[0].polygon[1].z, 500, 0.15);
}

TEST(OffsetSurface, SharedCornersWithinOnePointFive) {
    SlopedFace a = Flat(0);
    SlopedFace b = Flat(0);
    for (sys::Point3d& p : b.polygon)
        p = p.Add(sys::Point3d(1.4, 1.4, 1.4));
    EXPECT_EQ(OffsetSurface({a, b}).VertexCount(), 4u);
    SlopedFace c = Flat(0);
    for (sys::Point3d& p : c.polygon)
        p.x += 1.5;
    EXPECT_EQ(OffsetSurface({a, c}).VertexCount(), 8u);
}

TEST(OffsetSurface, ParallelPlanesGiveAVertexNotTheOrigin) {
    // Two coplanar faces side by side share an edge: their planes never meet.
    SlopedFace a = Flat(300);
    SlopedFace b = Flat(300);
    for (sys::Point3d& p : b.polygon)
        p.x += 1000;
    const std::vector<SlopedFace> out = OffsetSurface({a, b}).Offset(20);
    for (const SlopedFace& face : out) {
        for (const sys::Point3d& p : face.polygon) {
            EXPECT_DOUBLE_EQ(p.z, 280);
            EXPECT_FALSE(p.x == 0 && p.y == 0 && p.z == 0);
        }
    }
    EXPECT_DOUBLE_EQ(out[1].polygon[0].x, 1000);
}

} // namespace
} // namespace korvath
