// Dots spread evenly round a circle, starting at the quarter point nearest the reference dot.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/geometry/ring_spread.h"

namespace pellimor {
namespace {

TEST(EvenRingPositions, FromTheQuarterNearestTheReferenceCounterClockwise) {
    // Centre (1000, 500), radius 300: the top is y 800, the bottom y 200, the left x 700. A
    // reference within 20 of one of them (y > 780, y < 220, x < 720) starts there; the right
    // (0 rad) otherwise. Four dots stand a quarter turn apart.
    const sys::Point2d c(1000, 500);
    struct Case {
        const char* what;
        sys::Point2d reference;
        std::vector<sys::Point2d> places;
    } const cases[] = {
        {"near the top", {1100, 790}, {{1000, 800}, {700, 500}, {1000, 200}, {1300, 500}}},
        {"near the bottom", {900, 210}, {{1000, 200}, {1300, 500}, {1000, 800}, {700, 500}}},
        {"near the left", {710, 600}, {{700, 500}, {1000, 200}, {1300, 500}, {1000, 800}}},
        {"on the right", {1300, 500}, {{1300, 500}, {1000, 800}, {700, 500}, {1000, 200}}},
        // 20 below the top is not near it: y 780 is no more than 800 - 20.
        {"just outside the top's band", {1250, 780}, {{1300, 500}, {1000, 800}, {700, 500}, {1000, 200}}},
        // The top is tested first: a dot at the top-left corner of the box starts at the top.
        {"top before left", {705, 795}, {{1000, 800}, {700, 500}, {1000, 200}, {1300, 500}}},
    };
    for (const Case& k : cases) {
        const std::vector<sys::Point2d> got = EvenRingPositions(c, 300, k.reference, 4);
        ASSERT_EQ(got.size(), k.places.size()) << k.what;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, k.places[i].x, 1e-9) << k.what << " dot " << i;
            EXPECT_NEAR(got[i].y, k.places[i].y, 1e-9) << k.what << " dot " << i;
        }
    }
}

TEST(EvenRingPositions, ThreeDotsAThirdOfATurnApart) {
    // Radius 200 about the origin from the right: 0, 120 and 240 degrees, so the second dot is
    // at (200 cos 120, 200 sin 120) = (-100, 173.2051) and the third at (-100, -173.2051).
    const std::vector<sys::Point2d> got = EvenRingPositions({0, 0}, 200, {200, 0}, 3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[0].x, 200, 1e-9);
    EXPECT_NEAR(got[1].x, -100, 1e-9);
    EXPECT_NEAR(got[1].y, 173.20508075688772, 1e-9);
    EXPECT_NEAR(got[2].y, -173.20508075688772, 1e-9);
    EXPECT_TRUE(EvenRingPositions({0, 0}, 200, {200, 0}, 0).empty());
}

} // namespace
} // namespace pellimor
