// A span's guide lines at its thirds, quarters and fifths, and the snap to its first third.
#include "plugins/korvath/editor/span_guides.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Checks guide positions and the snap against hand-worked spans. Each fraction is measured inwards
// from both ends: with L = 6000 from 1000 to 7000, a third gives 1000 + 2000 and 7000 - 2000. The
// order is part of the expectation: thirds, quarters, fifths, left line before right.
TEST(SpanGuides, ThirdsQuartersFifthsOfA6000Span) {
    const GuideToggles all{1, 1, 1, 0};
    const auto lines = SpanGuideLines(1000, 7000, all);
    const struct {
        double x;
        std::uint32_t colour;
    } want[] = {{3000, kThirdsColour},   {5000, kThirdsColour},   {2500, kQuartersColour},
                {5500, kQuartersColour}, {2200, kFifthsColour},   {5800, kFifthsColour}};
    // Stops the test on a wrong count, since the loop indexes both lists by the same i.
    ASSERT_EQ(lines.size(), std::size(want));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i].x, want[i].x, 1e-9) << i;
        EXPECT_EQ(lines[i].colour, want[i].colour) << i;
    }
    EXPECT_TRUE(SpanGuideLines(0, 6000, GuideToggles{}).empty());
    // The fourth toggle is on here too and adds no line.
    const auto fifths = SpanGuideLines(0, 6000, GuideToggles{0, 0, 1, 1});
    ASSERT_EQ(fifths.size(), 2u);
    EXPECT_NEAR(fifths[0].x, 1200, 1e-9);
    EXPECT_NEAR(fifths[1].x, 4800, 1e-9);
}

// Both bounds of the middle third, 2000 and 4000, count as inside, and a hit goes to the first
// third even from 4000. The 7 and -1 set beforehand show that a miss leaves kind and length
// untouched.
TEST(SpanGuides, SnapToThirdOnlyInsideTheMiddleThird) {
    const struct {
        double x;
        bool snaps;
        double after;
    } cases[] = {{3000, true, 2000}, {2000, true, 2000}, {4000, true, 2000},
                 {1999, false, 1999}, {4001, false, 4001}};
    for (const auto& c : cases) {
        double x = c.x;
        int kind = 7;
        int length = -1;
        EXPECT_EQ(SnapToThird(0, 6000, x, kind, length), c.snaps) << c.x;
        EXPECT_DOUBLE_EQ(x, c.after) << c.x;
        EXPECT_EQ(kind, c.snaps ? 2 : 7) << c.x;
        EXPECT_EQ(length, c.snaps ? 2000 : -1) << c.x;
    }
}

} // namespace
} // namespace korvath
