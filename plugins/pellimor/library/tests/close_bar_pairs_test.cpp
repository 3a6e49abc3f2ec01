// Bars drawn on top of each other, the drawing scale, and bars brought to millimetres.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/close_bar_pairs.h"
#include "plugins/pellimor/library/drawing_scale.h"

namespace pellimor {
namespace {

using Indices = std::vector<std::size_t>;

TEST(CloseBarPairsTest, ThirtyMillimetresApartIsAPairFortyFiveIsNot) {
    struct Case {
        double gap;
        double scale;
        bool pair;
    };
    for (const Case& c : {Case{30, 1, true}, Case{45, 1, false}, Case{39.9, 1, true}, Case{40, 1, false},
                          Case{120, 0.25, true}, Case{170, 0.25, false}}) {
        const auto r = CloseBarPairs({{100, 100}, {100 + c.gap, 100}}, c.scale);
        EXPECT_EQ(r.pairs.size(), c.pair ? 1U : 0U) << c.gap << " at " << c.scale;
    }
}

TEST(CloseBarPairsTest, PairEndsExactlyFortyApart) {
    const std::vector<sys::Point2d> bars{{130, 0}, {100, 0}, {500, 500}};
    const auto r = CloseBarPairs(bars, 1);
    ASSERT_EQ(r.pairs.size(), 1U);
    EXPECT_EQ(r.pairs[0].first, 0U);
    EXPECT_EQ(r.pairs[0].second, 1U);
    EXPECT_EQ(r.kept, (Indices{1, 2}));
    const sys::Point2d back = ReplacedFirstBar(bars[1], r.pairs[0].direction);
    EXPECT_DOUBLE_EQ(std::hypot(back.x - bars[1].x, back.y - bars[1].y), 40.0);
    EXPECT_DOUBLE_EQ(back.x, 140.0);
    EXPECT_DOUBLE_EQ(back.y, 0.0);
}

TEST(CloseBarPairsTest, ThreeCloseBarsGiveTwoPairsInTurn) {
    const auto r = CloseBarPairs({{0, 0}, {10, 0}, {20, 0}}, 1);
    ASSERT_EQ(r.pairs.size(), 2U);
    EXPECT_EQ(r.pairs[0].first, 0U);
    EXPECT_EQ(r.pairs[0].second, 1U);
    EXPECT_EQ(r.pairs[1].first, 1U);
    EXPECT_EQ(r.pairs[1].second, 2U);
    EXPECT_EQ(r.kept, (Indices{2}));
}

TEST(CloseBarPairsTest, DotsOnTheSameSpotGiveNoNaN) {
    const auto r = CloseBarPairs({{5, 5}, {5, 5}}, 1);
    ASSERT_EQ(r.pairs.size(), 1U);
    EXPECT_FALSE(std::isnan(r.pairs[0].direction.x));
}

TEST(DrawingScaleTest, BarsToMillimetresAtTheInitialScale) {
    ResetDrawingScaleToInitial();
    EXPECT_DOUBLE_EQ(GetDrawingScale(), 0.25);
    const sys::Point2d p = DrawingToMillimetres({4000, 2000}, GetDrawingScale());
    EXPECT_DOUBLE_EQ(p.x, 1000);
    EXPECT_DOUBLE_EQ(p.y, 500);
}

TEST(DrawingScaleTest, TypedScaleIsReadByTheRuleForTypedNumbersBothEndsTaken) {
    // Once the first 30 characters were read by their leading number, so that 0.5mm was 0.5
    // and a text of no number 0, refused only as below the range without saying why.
    const struct {
        std::wstring typed;
        bool taken;
        double scale;
        const wchar_t* message;
    } cases[] = {
        {L"0.01", true, 0.01, L""},
        {L"10.01", true, 10.01, L""},
        {L" ０.２５ ", true, 0.25, L""},
        {L"0.33335", true, 0.3334, L"大样比例 0.33335 已取 4 位小数为 0.3334"},
        {std::wstring(30, L' ') + L"1", true, 1, L""},
        {L"0.5mm", false, 0, L"大样比例 “0.5mm” 不是数，请输入 0.01～10.01 之间的数"},
        {L"0.0099", false, 0, L"大样比例 0.0099 不在 0.01～10.01 之间，请重新输入"},
        {L"10.02", false, 0, L"大样比例 10.02 不在 0.01～10.01 之间，请重新输入"},
        {L"abc", false, 0, L"大样比例 “abc” 不是数，请输入 0.01～10.01 之间的数"},
        {L"", false, 0, L"大样比例 未填写，请输入 0.01～10.01 之间的数"},
    };
    for (const auto& c : cases) {
        const ui::TypedNumber read = ReadTypedDrawingScale(c.typed);
        EXPECT_EQ(read.taken, c.taken) << c.typed;
        if (c.taken) {
            EXPECT_DOUBLE_EQ(read.value, c.scale) << c.typed;
        }
        EXPECT_EQ(read.message, c.message) << c.typed;
    }
}

TEST(DrawingScaleTest, PickedScaleIsCutToFourDecimalsAndStrictlyInRange) {
    EXPECT_EQ(ScaleFromPickedLength({0, 0}, {3000, 0}, 1000), 0.3333);
    EXPECT_EQ(ScaleFromPickedLength({0, 0}, {0, 4000}, 1000), 0.25);
    EXPECT_FALSE(ScaleFromPickedLength({0, 0}, {100, 0}, 1));      // 0.01: not strictly inside
    EXPECT_FALSE(ScaleFromPickedLength({0, 0}, {100, 0}, 1001.0));  // 10.01
    EXPECT_FALSE(ScaleFromPickedLength({7, 7}, {7, 7}, 1000));      // two equal points
}

} // namespace
} // namespace pellimor
