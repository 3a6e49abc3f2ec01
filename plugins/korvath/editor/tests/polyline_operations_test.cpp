// The shared polygon operations the editor's commands use: offsets, orientation and
// readable text directions.
#include "plugins/korvath/common/polyline_offsets.h"
#include "tolvek/sys/plugin/readable_direction.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// The size check must come first, since the loop indexes both lists by got's size. A failed ASSERT
// leaves only this helper; the calling test goes on.
void ExpectPoints(const std::vector<sys::Point2d>& got, const std::vector<sys::Point2d>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
    }
}

// A positive distance shifts an open line to the right of its direction: the leg along +x drops to
// y = -1, the leg along +y moves to x = 11, and they meet at (11, -1).
TEST(PolylineOperations, OpenOffsetIsMitred) {
    std::vector<sys::Point2d> out;
    OffsetPolyline({{0, 0}, {10, 0}, {10, 10}}, 1, out);
    ExpectPoints(out, {{0, -1}, {11, -1}, {11, 10}});
}

TEST(PolylineOperations, ClosedOffsetGoesInwardsOfACounterClockwiseSquare) {
    std::vector<sys::Point2d> out;
    OffsetClosedPolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 1, out);
    ExpectPoints(out, {{1, 1}, {9, 1}, {9, 9}, {1, 9}});
    out.clear();
    // Two points enclose nothing; the single leg just moves 1 to its left, from y = 0 to y = 1.
    OffsetClosedPolyline({{0, 0}, {10, 0}}, 1, out);
    ExpectPoints(out, {{0, 1}, {10, 1}});
}

TEST(PolylineOperations, OrientPolygon) {
    std::vector<sys::Point2d> square{{10, 10}, {10, 0}, {0, 0}, {0, 10}}; // clockwise
    OrientPolygon(square, false);
    ExpectPoints(square, {{0, 10}, {0, 0}, {10, 0}, {10, 10}});
    // The ring is already counter-clockwise here, so true only changes where it starts: (0, 0)
    // comes first and (0, 10) goes last.
    OrientPolygon(square, true);
    ExpectPoints(square, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
}

TEST(PolylineOperations, ReadableDirections) {
    struct Case {
        sys::Point2d in, out;
        bool flipped;
    } cases[] = {
        {{0, 1}, {0, 1}, false},
        {{-1, 0}, {1, 0}, true},
        {{0.01, -1}, {-0.01, 1}, true},
        {{1, 0}, {1, 0}, false},
        {{0, -1}, {0, 1}, true},
    };
    for (const Case& c : cases) {
        sys::Point2d v = c.in;
        EXPECT_EQ(sys::FlipToReadable(v), c.flipped) << c.in.x << "," << c.in.y;
        EXPECT_DOUBLE_EQ(v.x, c.out.x);
        EXPECT_DOUBLE_EQ(v.y, c.out.y);
    }
    // Near vertical the two functions differ: for this left-leaning direction the first reports a
    // turn and the second none. Each gets its own copy because FlipToReadable changes its
    // argument.
    sys::Point2d nearlyUp(-0.05, 0.9988); // within 0.999 of up but not within 0.9986
    EXPECT_TRUE(sys::FlipToReadable(nearlyUp));
    sys::Point2d same(-0.05, 0.9988);
    EXPECT_FALSE(sys::MakeReadable(same));
}

} // namespace
} // namespace korvath
