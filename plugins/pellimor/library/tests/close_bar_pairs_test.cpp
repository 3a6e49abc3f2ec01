// Bars drawn on top of each other, the drawing scale, and bars brought to millimetres.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/close_bar_pairs.h"
#include "plugins/pellimor/library/drawing_scale.h"

namespace pellimor {
namespace {

using Indices = std::vector<std::size_t>;

// The gap is in drawing units and the scale turns it into millimetres before the limit applies:
// 120 x 0.25 = 30 pairs, while 170 x 0.25 = 42.5 does not. The limit itself is already too far
// apart, so 39.9 pairs and 40 does not.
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

// Of a pair only the second bar is kept, next to the bars in no pair; the first lives on as a
// direction. Here bar 0 stands 30 to the right of bar 1, yet it comes back at 100 + 40 = 140: the
// direction is kept and the drawn gap is not.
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

// Bars 0 and 2 are only 20 apart but form no pair, as bar 0 is already paired with bar 1. Bar 1 is
// the second of one pair and the first of the next, and being a first is enough to drop it from
// the kept bars.
TEST(CloseBarPairsTest, ThreeCloseBarsGiveTwoPairsInTurn) {
    const auto r = CloseBarPairs({{0, 0}, {10, 0}, {20, 0}}, 1);
    ASSERT_EQ(r.pairs.size(), 2U);
    EXPECT_EQ(r.pairs[0].first, 0U);
    EXPECT_EQ(r.pairs[0].second, 1U);
    EXPECT_EQ(r.pairs[1].first, 1U);
    EXPECT_EQ(r.pairs[1].second, 2U);
    EXPECT_EQ(r.kept, (Indices{2}));
}

// Two equal points have a zero distance, and dividing by it to get a unit direction would be 0 /
// 0, a NaN that would spread into the rebuilt bar's position.
TEST(CloseBarPairsTest, DotsOnTheSameSpotGiveNoNaN) {
    const auto r = CloseBarPairs({{5, 5}, {5, 5}}, 1);
    ASSERT_EQ(r.pairs.size(), 1U);
    EXPECT_FALSE(std::isnan(r.pairs[0].direction.x));
}

TEST(DrawingScaleTest, BarsToMillimetresAtTheInitialScale) {
    // The scale is shared state that outlives a test, so it is put back first; otherwise the 0.25
    // below would depend on which tests ran before.
    ResetDrawingScaleToInitial();
    EXPECT_DOUBLE_EQ(GetDrawingScale(), 0.25);
    const sys::Point2d p = DrawingToMillimetres({4000, 2000}, GetDrawingScale());
    EXPECT_DOUBLE_EQ(p.x, 1000);
    EXPECT_DOUBLE_EQ(p.y, 500);
}

// The scale box's text: the decimal at the start of its first 30 characters, taken from 0.01 to
// 10.01 (both ends), as typed.
TEST(DrawingScaleTest, TypedScaleIsTheLeadingNumberOfTheFirst30CharactersBothEndsTaken) {
    // The cases with 29 and 30 spaces put the digit at the 30th and the 31st character, just
    // inside and just outside what is read. A NaN fails every ordered comparison, so a check that
    // only rejects values below or above the range would let it through.
    const struct {
        std::wstring typed;
        std::optional<double> scale;
    } cases[] = {
        {L"0.01", 0.01},
        {L"10.01", 10.01},
        {L" 0.25 ", 0.25},
        {L"0.33335", 0.33335},
        {L"0.5mm", 0.5},
        {std::wstring(29, L' ') + L"1", 1},
        {std::wstring(30, L' ') + L"1", std::nullopt},
        {L"0.0099", std::nullopt},
        {L"10.02", std::nullopt},
        {L"abc", std::nullopt},
        {L"", std::nullopt},
        {L"nan", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawingScaleFromText(c.typed), c.scale) << c.typed;
}

// The scale is the true length over the picked distance: 1000 / 3000 = 0.33333 is cut to 0.3333,
// whereas a typed 0.33335 keeps all its digits. The two ends, 1 / 100 and 1001 / 100, are refused
// here although the typed scale takes them.
TEST(DrawingScaleTest, PickedScaleIsCutToFourDecimalsAndStrictlyInRange) {
    EXPECT_EQ(ScaleFromPickedLength({0, 0}, {3000, 0}, 1000), 0.3333);
    EXPECT_EQ(ScaleFromPickedLength({0, 0}, {0, 4000}, 1000), 0.25);
    EXPECT_FALSE(ScaleFromPickedLength({0, 0}, {100, 0}, 1));      // 0.01: not strictly inside
    EXPECT_FALSE(ScaleFromPickedLength({0, 0}, {100, 0}, 1001.0));  // 10.01
    EXPECT_FALSE(ScaleFromPickedLength({7, 7}, {7, 7}, 1000));      // two equal points
}

} // namespace
} // namespace pellimor
