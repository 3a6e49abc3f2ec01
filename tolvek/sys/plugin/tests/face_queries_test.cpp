/*
 * Checks flat faces in space, given either as a list of edges or as loops with holes, and the
 * projection that drops one axis to bring a plane's points into 2D. Two small builders supply the
 * faces: a square at a chosen height, and an upright square with a hole. The tables then probe
 * points inside, outside, on the boundary and slightly off the plane.
 */
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/segment3d.h"
#include "tolvek/sys/plugin/edge_face.h"
#include "tolvek/sys/plugin/plane_projection.h"
#include "tolvek/sys/solid/loop_face.h"

using sys::Point2d;
using sys::Point3d;

namespace {

// The square 0..10 in x and y at height z, its normal up or down.
sys::EdgeFace FaceQueriesSquare(double z, double normalZ) {
    const Point3d c[4] = {{0, 0, z}, {10, 0, z}, {10, 10, z}, {0, 10, z}};
    sys::EdgeFace face;
    for (int i = 0; i < 4; ++i)
        face.edges.emplace_back(c[i], c[(i + 1) % 4]);
    // Only the normal changes with normalZ; the edges keep their order, so a negative value gives
    // a face whose edges run clockwise seen from its normal.
    face.normal = {0, 0, normalZ};
    return face;
}

// A 0..10 square in the plane x = 5 (normal along x) with a 4..6 hole.
sys::LoopFace FaceWithHole() {
    sys::LoopFace face;
    face.loops = {{{5, 0, 0}, {5, 10, 0}, {5, 10, 10}, {5, 0, 10}}, {{5, 4, 4}, {5, 4, 6}, {5, 6, 6}, {5, 6, 4}}};
    // The plane is normal . p + d = 0, so d = -5 puts it at x = 5.
    face.plane = sys::Plane3d(Point3d(1, 0, 0), -5);
    return face;
}

} // namespace

TEST(PlaneProjection, KeepsTheOrientationSeenFromTheNormal) {
    // The two axes left follow in cyclic order, so dropping y gives (z, x) = (3, 1); a negative
    // component swaps them. A tie goes to the earlier axis, and a zero normal takes x with the
    // swapped order, (3, 2).
    struct Case {
        Point3d normal;
        int axis;
        Point2d projected; // of (1, 2, 3)
    } cases[] = {
        {{2, 1, 1}, 0, {2, 3}},   {{-2, 1, 1}, 0, {3, 2}}, {{1, 2, 2}, 1, {3, 1}},  {{1, -2, 1}, 1, {1, 3}},
        {{0, 0, 1}, 2, {1, 2}},   {{0, 1, -2}, 2, {2, 1}}, {{1, 1, 1}, 0, {2, 3}},  {{0, 0, 0}, 0, {3, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sys::DominantAxis(c.normal), c.axis);
        const Point2d p = sys::PlaneProjection(c.normal)(Point3d(1, 2, 3));
        EXPECT_EQ(p.x, c.projected.x);
        EXPECT_EQ(p.y, c.projected.y);
    }
}

TEST(EdgeFace, LocatesPointsInsideOutsideAndOnTheBoundary) {
    // Expected is 1 inside, 0 outside and -1 on the boundary. The height tolerance lies between
    // 1e-9 and 1e-7.
    struct Case {
        Point3d point;
        int expected;
    } cases[] = {
        {{5, 5, 2}, 1},        {{15, 5, 2}, 0},       {{-1, 5, 2}, 0},      {{5, -0.5, 2}, 0},
        {{0, 0, 2}, -1},       {{10, 10, 2}, -1},     {{5, 0, 2}, -1},      {{10, 5, 2}, -1},
        {{0, 5, 2}, -1},       {{5, 5, 2 + 1e-7}, 0}, {{5, 5, 2 + 1e-9}, 1}, {{0, 10, 2}, -1},
    };
    for (double normalZ : {1.0, -3.0}) {
        const sys::EdgeFace face = FaceQueriesSquare(2, normalZ);
        for (const Case& c : cases)
            EXPECT_EQ(face.Locate(c.point), c.expected)
                << c.point.x << "," << c.point.y << "," << c.point.z << " normal " << normalZ;
    }
}

TEST(EdgeFace, FewerThanThreeEdgesHoldNothing) {
    sys::EdgeFace face = FaceQueriesSquare(0, 1);
    face.edges.resize(2);
    EXPECT_EQ(face.Locate({5, 5, 0}), 0);
    // This corner lies on a remaining edge, yet the answer is 0 and not -1: too few edges outweigh
    // the boundary.
    EXPECT_EQ(face.Locate({0, 0, 0}), 0);
}

TEST(LoopFace, HolesCancelTheOutlineAndTheBoundaryCounts) {
    const sys::LoopFace face = FaceWithHole();
    // A point within both loops is out, but the hole's own edge still belongs to the face. An
    // offset of 1e-7 from the plane passes here, though EdgeFace refuses it.
    struct Case {
        Point3d point;
        bool inside;
    } cases[] = {
        {{5, 2, 2}, true},     {{5, 5, 5}, false},        {{5, 4, 5}, true},     {{5, 6, 6}, true},
        {{5, 0, 5}, true},     {{5, 10, 10}, true},       {{5, 11, 5}, false},   {{5.5, 2, 2}, false},
        {{5 + 1e-7, 2, 2}, true}, {{5, 10.005, 5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(face.Contains(c.point), c.inside) << c.point.x << "," << c.point.y << "," << c.point.z;
    EXPECT_FALSE(sys::LoopFace().Contains({0, 0, 0}));
}

TEST(LoopFace, SegmentsCrossTheFaceOnlyThroughItsArea) {
    const sys::LoopFace face = FaceWithHole();
    Point3d at;
    EXPECT_TRUE(face.IntersectSegment(sys::Segment3d({0, 2, 3}, {10, 2, 3}), &at));
    EXPECT_DOUBLE_EQ(at.x, 5);
    EXPECT_DOUBLE_EQ(at.y, 2);
    EXPECT_DOUBLE_EQ(at.z, 3);
    // Through the hole, beside the face, in the plane, short of the plane, and touching it.
    EXPECT_FALSE(face.IntersectSegment(sys::Segment3d({0, 5, 5}, {10, 5, 5}), &at));
    EXPECT_FALSE(face.IntersectSegment(sys::Segment3d({0, 20, 5}, {10, 20, 5}), &at));
    // Both ends lie within the face's area, but a segment in the plane has no single crossing
    // point, so it counts as a miss.
    EXPECT_FALSE(face.IntersectSegment(sys::Segment3d({5, 1, 1}, {5, 3, 3}), &at));
    EXPECT_FALSE(face.IntersectSegment(sys::Segment3d({0, 2, 2}, {4, 2, 2}), &at));
    EXPECT_TRUE(face.IntersectSegment(sys::Segment3d({0, 2, 2}, {5, 2, 2}), &at));
    EXPECT_FALSE(sys::LoopFace().IntersectSegment(sys::Segment3d({0, 0, 0}, {1, 1, 1}), &at));
}

TEST(LoopFace, BoundsHoldEveryLoop) {
    const sys::Bound3d box = FaceWithHole().Bounds();
    EXPECT_EQ(box.min.x, 5);
    EXPECT_EQ(box.min.y, 0);
    EXPECT_EQ(box.max.z, 10);
    // Direction is end minus start, not scaled to unit length: 8 - 3 = 5.
    EXPECT_EQ(sys::Segment3d({1, 2, 3}, {4, 6, 8}).Direction().z, 5);
}
