// The section editor's background dots and the order in which a drawn figure is stored.
#include <gtest/gtest.h>

#include "plugins/mirvale/staircalc/section_sketch.h"

namespace mirvale {
namespace {

// The dots come in pairs, upper then lower, so dots[0] and dots[1] share a column and dots[2]
// starts the next one. The rows lie 15 inside the height: 120 − 15 = 105 and 15.
TEST(SectionSketch, NineDotsPerRowAcrossTwelveHundred) {
    const auto dots = SectionBarDots(1200, 120, 150);
    ASSERT_EQ(dots.size(), 18u) << "k = 8: 9 dots in each of two rows";
    EXPECT_DOUBLE_EQ(dots[0].x, 50);
    EXPECT_DOUBLE_EQ(dots[0].y, 105);
    EXPECT_DOUBLE_EQ(dots[1].y, 15);
    // The end dots stand 50 from each end, which leaves 1200 − 100 = 1100 for eight gaps of 137.5,
    // not the 150 passed in.
    EXPECT_DOUBLE_EQ(dots[2].x - dots[0].x, 137.5);
    EXPECT_DOUBLE_EQ(dots.back().x, 1150);
    EXPECT_TRUE(SectionBarDots(1200, 120, 0).empty());
    EXPECT_TRUE(SectionBarDots(100, 120, 150).empty());
}

TEST(SectionSketch, AClockwiseFigureIsStoredCounterClockwise) {
    // With y upwards these corners run clockwise, so the stored order is reversed and the last
    // corner, (100, 0), comes first.
    const std::vector<sys::Point2d> clockwise{{0, 0}, {0, 100}, {100, 100}, {100, 0}};
    const auto stored = StoredFigure(clockwise, false);
    EXPECT_EQ(stored.front().x, 100);
    EXPECT_EQ(stored.front().y, 0);
    EXPECT_EQ(stored.back().x, 0);
    const std::vector<sys::Point2d> counter{{0, 0}, {100, 0}, {100, 100}};
    EXPECT_EQ(StoredFigure(counter, false)[1].x, 100) << "kept";
    // Two points enclose no area, so there is no winding to go by: here the flag alone decides
    // whether they are swapped.
    const std::vector<sys::Point2d> two{{0, 0}, {100, 0}};
    EXPECT_EQ(StoredFigure(two, false)[0].x, 0);
    EXPECT_EQ(StoredFigure(two, true)[0].x, 100);
}

} // namespace
} // namespace mirvale
