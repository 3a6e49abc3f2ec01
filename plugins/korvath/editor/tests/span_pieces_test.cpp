// Cutting a bar by span with a clearance formula.
#include "plugins/korvath/editor/span_pieces.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

const std::vector<SpanExtent> kTwoSpans{{0, 6000}, {6400, 12400}};

TEST(SpanPieces, KeepsTheClearanceFromEverySupportFace) {
    const auto p = SplitAtSpans(-400, 12800, kTwoSpans, L"0.1L", 25);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_DOUBLE_EQ(p[0].start, 600);
    EXPECT_DOUBLE_EQ(p[0].end, 5400);
    EXPECT_DOUBLE_EQ(p[1].start, 7000);
    EXPECT_DOUBLE_EQ(p[1].end, 11800);
}

TEST(SpanPieces, NearFacesOnlyAndFailedFormulas) {
    // Within 100 of the kept stretch's ends only: no piece.
    EXPECT_TRUE(SplitAtSpans(5350, 7050, kTwoSpans, L"0.1L", 25).empty());
    const auto p = SplitAtSpans(-400, 3000, kTwoSpans, L"0.1Q+", 25);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].start, 0);
    EXPECT_DOUBLE_EQ(p[0].end, 3000);
    EXPECT_DOUBLE_EQ(SpanClearance(L"15d", 20, 6000), 300);
}

} // namespace
} // namespace korvath
