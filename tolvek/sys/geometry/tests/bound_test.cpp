// Bound2d and Bound3d: the empty box, inflating, corners and the overlap tests.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace {

// The text a call throws, or null when it throws nothing.
template <class F> const char* ThrownText(F f) {
    // Only a thrown const char* is caught; an exception of another type passes through and fails
    // the calling test. The returned pointer outlives the throw only when the text has static
    // storage, as a string literal does. EXPECT_STREQ treats null as different from every string,
    // so a call that throws nothing also fails the expectation.
    try {
        f();
    } catch (const char* text) {
        return text;
    }
    return nullptr;
}

TEST(Bound2d, EmptyBoxIsAValueNotAnError) {
    const sys::Bound2d e;
    // The bound is this six-digit literal, slightly below the largest double. Min starts high and
    // max low, so the first point added replaces both.
    EXPECT_EQ(e.min.x, 1.79769e+308);
    EXPECT_EQ(e.max.y, -1.79769e+308);
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(e.Width(), 0);
    EXPECT_EQ(e.Height(), 0);
    EXPECT_TRUE(e.Center().IsEqual({0, 0}));
    EXPECT_TRUE(e.Corner(2).IsEqual({0, 0}));
    // The second point equals min.x and max.y of the empty box, so it meets one limit on each axis
    // exactly and must still be refused by the other.
    for (const sys::Point2d& p : {sys::Point2d(0, 0), sys::Point2d(1.79769e+308, -1.79769e+308)})
        EXPECT_FALSE(e.Contains(p));
    const sys::Bound2d all({-1e308, -1e308}, {1e308, 1e308});
    EXPECT_FALSE(e.Intersects(all));
    EXPECT_FALSE(all.Intersects(e));
    EXPECT_FALSE(e.Intersects(e));
    // Growing the empty box by 1e308 leaves min near 7.98e307 and max near -7.98e307. A bare
    // interval comparison with the large box would then report an overlap, so emptiness has to be
    // decided separately.
    EXPECT_FALSE(all.IntersectsWithin(e, 1e308));

    sys::Bound2d b({1, 2}, {3, 4});
    b.ExtendBox(e);
    EXPECT_TRUE(b.min.IsEqual({1, 2}) && b.max.IsEqual({3, 4}));

    sys::Bound2d grown;
    // One point becomes both corners. A box of zero size that holds a point is not empty.
    grown.Extend({5, -7});
    EXPECT_TRUE(grown.min.IsEqual({5, -7}) && grown.max.IsEqual({5, -7}));
    EXPECT_FALSE(grown.IsEmpty());

    b.SetEmpty();
    EXPECT_TRUE(b.IsEmpty());
}

TEST(Bound2d, InflateThrowsOnlyOnAnEmptyBox) {
    EXPECT_STREQ(ThrownText([] { sys::Bound2d().Inflate(1, 1); }), "Bound2d::Inflate");
    // Shrinking past zero size is allowed and gives an empty box.
    const sys::Bound2d b = sys::Bound2d({0, 0}, {10, 10}).Inflate(-6, -6);
    // Min goes from 0 to 6 and max from 10 to 4, so the corners pass each other and stay that way
    // instead of being clamped.
    EXPECT_TRUE(b.min.IsEqual({6, 6}));
    EXPECT_TRUE(b.max.IsEqual({4, 4}));
    EXPECT_TRUE(b.IsEmpty());
}

TEST(Bound2d, ArrayConstructorRefusesNoPoints) {
    const sys::Point2d pts[3] = {{3, 1}, {-2, 5}, {0, 0}};
    EXPECT_STREQ(ThrownText([] { sys::Bound2d(nullptr, 3); }), "err");
    EXPECT_STREQ(ThrownText([&] { sys::Bound2d(pts, 0); }), "err");
    EXPECT_STREQ(ThrownText([&] { sys::Bound2d(pts, -1); }), "err");
    const sys::Bound2d b(pts, 3);
    // Each coordinate is taken separately: min (-2, 0) combines the second and third points, and
    // is not itself one of the inputs.
    EXPECT_TRUE(b.min.IsEqual({-2, 0}) && b.max.IsEqual({3, 5}));
}

TEST(Bound2d, CornersWrapAroundFour) {
    const sys::Bound2d b({0, 0}, {10, 20});
    // The index is reduced to 0..3 even when negative: -1 gives 3 and -3 gives 1, where the plain
    // % operator would give negative remainders. INT_MIN is a multiple of four and gives 0; it
    // cannot be negated in an int. INT_MAX gives 3.
    const struct {
        int n;
        sys::Point2d corner;
    } cases[] = {{0, {0, 0}},  {1, {10, 0}}, {2, {10, 20}}, {3, {0, 20}},      {-1, {0, 20}},
                 {7, {0, 20}}, {4, {0, 0}},  {-3, {10, 0}}, {INT_MIN, {0, 0}}, {INT_MAX, {0, 20}}};
    for (const auto& c : cases)
        EXPECT_TRUE(b.Corner(c.n).IsEqual(c.corner)) << "corner " << c.n;
}

TEST(Bound2d, OverlapIsClosedAndToleranceGrowsTheOtherBox) {
    const sys::Bound2d a({0, 0}, {1, 1});
    EXPECT_TRUE(a.Intersects(sys::Bound2d({1, 1}, {2, 2})));
    const sys::Bound2d near({1.0001, 0}, {2, 1});
    EXPECT_FALSE(a.Intersects(near));
    // A tolerance of 0.001 moves the other box's left side from 1.0001 to 0.9991, which reaches a.
    // With 0.00001 it stops at 1.00009, still beyond 1.
    EXPECT_TRUE(a.IntersectsWithin(near, 0.001));
    EXPECT_FALSE(a.IntersectsWithin(near, 0.00001));
    EXPECT_TRUE(a.Contains({1, 0.5}));
    EXPECT_FALSE(a.Contains({1.0000001, 0.5}));
    // Min x is above max x here, yet the centre is the plain average (10 + 0) / 2, not the zero
    // point the default empty box gives.
    EXPECT_TRUE(sys::Bound2d({10, 0}, {0, 10}).Center().IsEqual({5, 5}));
}

TEST(Bound3d, EmptyBoxAndArrayConstructor) {
    const sys::Bound3d e;
    EXPECT_TRUE(e.IsEmpty());
    EXPECT_EQ(e.min.z, 1.79769e+308);
    EXPECT_EQ(e.SizeX() + e.SizeY() + e.SizeZ(), 0);
    EXPECT_TRUE(e.Center().IsEqual({0, 0, 0}));
    EXPECT_TRUE(e.Corner(1).IsEqual({0, 0, 0}));
    EXPECT_STREQ(ThrownText([&] { e.Inflate(1, 1, 1); }), "Bound3d::Inflate");
    // Unlike the 2D box, no points give the empty box.
    EXPECT_TRUE(sys::Bound3d(nullptr, 4).IsEmpty());
    const sys::Point3d pts[2] = {{1, 2, 3}, {-1, 5, 0}};
    EXPECT_TRUE(sys::Bound3d(pts, 0).IsEmpty());
    const sys::Bound3d b(pts, 2);
    EXPECT_TRUE(b.min.IsEqual({-1, 2, 0}) && b.max.IsEqual({1, 5, 3}));
}

TEST(Bound3d, EmptyOtherBoxNeverOverlaps) {
    // The largest double lies beyond the 1.79769e+308 of the empty box, so interval comparisons
    // alone would succeed on every axis.
    const double big = std::numeric_limits<double>::max();
    const sys::Bound3d all({-big, -big, -big}, {big, big, big});
    EXPECT_FALSE(all.Intersects(sys::Bound3d()));
    EXPECT_FALSE(sys::Bound3d().Intersects(all));
}

TEST(Bound3d, CornersLieOnTheBottomFace) {
    const sys::Bound3d b({0, 0, 5}, {10, 20, 30});
    EXPECT_TRUE(b.Corner(2).IsEqual({10, 20, 5}));
    EXPECT_TRUE(b.Corner(-1).IsEqual({0, 20, 5}));
    EXPECT_EQ(b.MaxZ(), 30);
    EXPECT_EQ(b.SizeZ(), 25);
    EXPECT_TRUE(b.Center().IsEqual({5, 10, 17.5}));
    // The boxes share the single point (10, 20, 30), which counts as overlap.
    EXPECT_TRUE(b.Intersects(sys::Bound3d({10, 20, 30}, {11, 21, 31})));
    EXPECT_FALSE(b.Intersects(sys::Bound3d({0, 0, 31}, {1, 1, 32})));
    const sys::Bound3d s = b.Inflate(1, 2, -20);
    // Z runs from 5 + 20 = 25 to 30 - 20 = 10. One inverted axis is enough to make the box empty,
    // although x and y grew.
    EXPECT_TRUE(s.min.IsEqual({-1, -2, 25}) && s.max.IsEqual({11, 22, 10}));
    EXPECT_TRUE(s.IsEmpty());
}

} // namespace
