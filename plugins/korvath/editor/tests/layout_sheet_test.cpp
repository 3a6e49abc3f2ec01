// The batch export's sheet rows and the three orders of its images.
#include "plugins/korvath/editor/layout_sheet.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(LayoutSheet, RowsBreakAtTheMaximumWidth) {
    const auto p = ArrangeLayoutSheet({{3000, 1200}, {4000, 1500}, {5000, 900}}, 8000);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].x, 0);
    EXPECT_EQ(p[0].y, -1250);
    EXPECT_EQ(p[1].x, 3050);
    EXPECT_EQ(p[1].y, -1550);
    // The second row starts 50 below the taller of the first two.
    EXPECT_EQ(p[2].x, 0);
    EXPECT_EQ(p[2].y, -1550 - 900 - 50);
}

TEST(LayoutSheet, AWideImageStillTakesTheFirstPlace) {
    const auto p = ArrangeLayoutSheet({{9000, 100}, {100, 100}}, 8000);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].x, 0);
    EXPECT_EQ(p[0].y, -150);
    EXPECT_EQ(p[1].x, 0);
    EXPECT_EQ(p[1].y, -150 - 100 - 50);
}

TEST(LayoutSheet, Orders) {
    std::vector<std::wstring> names{L"KL10", L"KL2", L"KL1"};
    std::sort(names.begin(), names.end(), BeamNameLess);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"KL1", L"KL2", L"KL10"}));
    EXPECT_TRUE(LayoutWiderFirst({5000, 1}, {3000, 1}));
    EXPECT_FALSE(LayoutWiderFirst({3000, 1}, {5000, 1}));
    EXPECT_TRUE(LayoutNarrowerFirst({3000, 1}, {5000, 1}));
}

} // namespace
} // namespace korvath
