#include <gtest/gtest.h>

#include "tolvek/sys/geometry/bound3d.h"

using sys::Bound3d;
using sys::Point3d;

TEST(Bound3dTopCorner, CornersGoRoundTheTopFaceAndWrapByFour) {
    // A raft 10000 x 8000, 500 thick, top at 0: its top face lies at z = 0.
    const Bound3d box(Point3d(0, 0, -500), Point3d(10000, 8000, 0));
    const struct {
        int n;
        Point3d corner;
    } cases[] = {
        {0, {0, 0, 0}},    {1, {10000, 0, 0}}, {2, {10000, 8000, 0}}, {3, {0, 8000, 0}},
        {4, {0, 0, 0}},    {5, {10000, 0, 0}}, {-1, {0, 8000, 0}},    {-6, {10000, 8000, 0}},
        {11, {0, 8000, 0}},
    };
    for (const auto& c : cases) {
        Point3d out(1, 2, 3);
        const Point3d& got = box.TopCorner(out, c.n);
        EXPECT_EQ(&got, &out) << c.n;
        EXPECT_TRUE(out.IsEqual(c.corner)) << c.n << ": " << out.x << ", " << out.y << ", " << out.z;
        // The bottom corner of the same number stands straight below.
        const Point3d below = box.Corner(c.n);
        EXPECT_EQ(below.x, out.x) << c.n;
        EXPECT_EQ(below.y, out.y) << c.n;
        EXPECT_EQ(below.z, -500) << c.n;
    }
}

TEST(Bound3dTopCorner, AnEmptyBoxGivesTheOrigin) {
    Point3d out(7, 8, 9);
    Bound3d().TopCorner(out, 2);
    EXPECT_TRUE(out.IsEqual(Point3d()));
    // A box empty on z alone is empty too.
    Bound3d flat(Point3d(0, 0, 0), Point3d(5, 5, 0));
    flat.min.z = 1;
    out = Point3d(7, 8, 9);
    flat.TopCorner(out, 1);
    EXPECT_TRUE(out.IsEqual(Point3d()));
}
