/*
 * Checks offsetting of plan polylines and of profiles in space against points worked out by hand.
 * Each test passes an input and a signed distance, collects the points in an output vector and
 * compares them in order, count first. The profiles here all lie in the plane y = 0, with the
 * offset measured in x and z.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/polyline_offsets.h"

namespace korvath {
namespace {

// Order matters: got[i] is compared only with want[i], and a failure prints the index.
void ExpectPoints(const std::vector<sys::Point2d>& got, const std::vector<sys::Point2d>& want)
{
    // A fatal check, since the loop indexes got by want's size. It leaves only this helper; the
    // calling test carries on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << i;
    }
}

void ExpectPoints(const std::vector<sys::Point3d>& got, const std::vector<sys::Point3d>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-6) << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-6) << i;
        EXPECT_NEAR(got[i].z, want[i].z, 1e-6) << i;
    }
}

TEST(OffsetPolyline, PositiveDistanceMovesToTheRightAndMitresCorners)
{
    struct Case {
        std::vector<sys::Point2d> in;
        double d;
        std::vector<sys::Point2d> want;
    };
    // Right is relative to the direction of travel. In the first row the run along +x shifts to y
    // = -1 and the run along +y to x = 11, so the corner lands at (11, -1), while -1 gives (9, 1).
    // A single point has no direction and yields no points.
    const Case cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}}, 1, {{0, -1}, {11, -1}, {11, 10}}},
        {{{0, 0}, {10, 0}, {10, 10}}, -1, {{0, 1}, {9, 1}, {9, 10}}},
        {{{0, 0}, {6000, 0}}, 150, {{0, -150}, {6000, -150}}},
        {{{0, 0}, {6000, 0}}, 0, {{0, 0}, {6000, 0}}},
        {{{0, 0}}, 5, {}},
    };
    for (const Case& c : cases) {
        std::vector<sys::Point2d> out;
        OffsetPolyline(c.in, c.d, out);
        ExpectPoints(out, c.want);
    }
}

TEST(OffsetProfile3d, LevelProfileMovesStraightDown)
{
    std::vector<sys::Point3d> out;
    OffsetProfile3d({{0, 0, 0}, {1000, 0, 0}}, 300, out);
    ExpectPoints(out, {{0, 0, -300}, {1000, 0, -300}});
    // Empties the vector so that the count checked next covers the second call alone. The middle
    // point there lies on a straight run and must still be kept.
    out.clear();
    OffsetProfile3d({{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}}, 300, out);
    ExpectPoints(out, {{0, 0, -300}, {500, 0, -300}, {1000, 0, -300}});
}

TEST(OffsetProfile3d, RisingEndsStaySquareInPlanWithTheInput)
{
    // Rises 1000 over 1000, then runs level: the offset's ends lie vertically under the
    // input's ends, and the inner corner is where the two offset lines meet.
    const std::vector<sys::Point3d> profile = {{0, 0, 0}, {1000, 0, 1000}, {2000, 0, 1000}};
    std::vector<sys::Point3d> out;
    OffsetProfile3d(profile, 100, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NEAR(out[0].x, 0.0, 1e-6);
    EXPECT_NEAR(out[0].y, 0.0, 1e-6);
    // The distance is measured square to the slope, so at 45 degrees the vertical drop is 100 *
    // sqrt(2), about 141.42.
    EXPECT_NEAR(out[0].z, -100 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(out[1].z, 900.0, 1e-6);
    // The sloping offset is z = x - 141.42 and the level one z = 900; they meet at x = 1041.42.
    EXPECT_NEAR(out[1].x, 1000 + 100 * (std::sqrt(2.0) - 1), 1e-6);
    EXPECT_NEAR(out[2].x, 2000.0, 1e-6);
    EXPECT_NEAR(out[2].z, 900.0, 1e-6);
}

} // namespace
} // namespace korvath
