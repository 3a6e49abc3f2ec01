// Cutting slab bars into stock pieces: from the stock length, around the joint zones of top
// bars over their slab, and by typing over the drawn piece and joint texts.
#include <gtest/gtest.h>

#include "plugins/gravik/bars/segment_edits.h"
#include "plugins/gravik/bars/stock_pieces.h"
#include "plugins/gravik/bars/tests/bar_test_support.h"
#include "plugins/gravik/settings/slab_project_settings.h"

namespace gravik {
namespace {

using testing::BarsAlongX;

std::vector<int> Lengths(const std::vector<ZSteelSegment>& list) {
    std::vector<int> out;
    for (const ZSteelSegment& s : list) out.push_back(s.length);
    return out;
}

ZSteelSpliceParams Lap(int stock, int lap) {
    ZSteelSpliceParams p;
    p.stockLength = stock;
    p.jointKind = 0;
    p.lapLength = lap;
    p.halfLap = lap / 2;
    return p;
}

TEST(StockPieces, A20000BarAtStock9000AndLap500) {
    EXPECT_EQ(Lengths(PieceByStock(Lap(9000, 500), 9000, 20000, 0)), (std::vector<int>{9000, 9000, 3000}));
    // A remainder of 10 mm or less adds no closing piece.
    EXPECT_EQ(Lengths(PieceByStock(Lap(9000, 500), 9000, 8510, 0)), (std::vector<int>{9000}));
    // A stock length no longer than the lap can never cover the bar.
    EXPECT_TRUE(PieceByStock(Lap(400, 500), 400, 20000, 0).empty());
}

TEST(StockPieces, TheGroupSplitsOnlyBarsLongerThanTheStock) {
    testing::SlabHost host;
    host.document.stockLength = 9000;
    host.document.jointKind = 0;
    ZDJSteel shortBars = BarsAlongX(11, L"C10@200", 0, 8950, 2000);
    shortBars.leftEnd = shortBars.rightEnd = L"0";
    shortBars.AutoSplit(0, false);
    EXPECT_TRUE(shortBars.segments1.empty());
    ZDJSteel longBars = BarsAlongX(11, L"C12@200", 0, 20000, 2000);
    longBars.leftEnd = longBars.rightEnd = L"0";
    longBars.AutoSplit(0, false);
    ASSERT_EQ(longBars.segments1.size(), 3u);
    // 42 × 12 = 504, rounded to the step of 10: 510; the last piece 20000 + 510 − 17490.
    EXPECT_EQ(longBars.segments1[0].lapLength, 510);
    EXPECT_EQ(Lengths(longBars.segments1), (std::vector<int>{9000, 9000, 3020}));
    EXPECT_TRUE(longBars.segments2.empty());
}

TEST(StockPieces, TopBarsOverOneSlabKeepTheirJointsInTheMiddleThird) {
    testing::SlabHost host;
    testing::AddSlab(host, 100, -500, 6100, 500, 120);
    std::vector<std::pair<std::int32_t, std::int32_t>> zones;
    TopBarJointZones(zones, {0, 0}, {6200, 0});
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0], (std::pair<std::int32_t, std::int32_t>{0, 2100}));
    EXPECT_EQ(zones[1], (std::pair<std::int32_t, std::int32_t>{4100, 6200}));
}

TEST(StockPieces, APieceWhoseJointFallsInAZoneIsShortenedIn500Steps) {
    std::vector<std::pair<std::int32_t, std::int32_t>> zones = {{8000, 9500}};
    const std::vector<ZSteelSegment> pieces = PieceByStockAvoiding(Lap(9000, 500), 9000, zones, 16000, 0);
    ASSERT_FALSE(pieces.empty());
    // The joints of 9000 and 8500 (at 8750 and 8250) lie in the zone; that of 8000 does not.
    EXPECT_EQ(pieces[0].length, 8000);
    // Below 3000 the full length is taken although the joint stays in the zone.
    std::vector<std::pair<std::int32_t, std::int32_t>> everywhere = {{0, 20000}};
    EXPECT_EQ(PieceByStockAvoiding(Lap(9000, 500), 9000, everywhere, 16000, 0)[0].length, 9000);
}

TEST(StockPieces, AMiddleSpanBetweenTwoPickedJointsIsShortenedToLeaveRoomForTheLaps) {
    // Span 9050 between two picked joints, stock 9000, lap 500, mode 1 (a middle span):
    // 9000 − 500 = 8500 < 9050, so a piece is needed; 9050 + 500 − 9000 = 550 < 500 + 100, so
    // the piece is 9050 + 2 × 500 − 3000 = 7050; left over 9050 + 500 − 7050 = 2500, which
    // 8500 covers; the closing piece 2500 + 500 = 3000.
    std::vector<ZSteelSegment> middle;
    PieceSpan(middle, Lap(9000, 500), 9050, 1);
    EXPECT_EQ(Lengths(middle), (std::vector<int>{7050, 3000}));
    // A first span (mode 0) is built back from the point: span 12000, stock 9000, lap 500:
    // 12000 + 500 − 9000 = 3500 ≥ 600, so a full 9000 goes in front; left 12000 + 500 − 9000
    // = 3500 ≤ 9000; the closing piece 3500 + 250 (half the lap) goes in front of it.
    std::vector<ZSteelSegment> first;
    PieceSpan(first, Lap(9000, 500), 12000, 0);
    EXPECT_EQ(Lengths(first), (std::vector<int>{3750, 9000}));
}

TEST(StockPieces, TheSecondLayerIsPiecedFromTheEndWhenItStartsWhereTheFirstDoes) {
    testing::SlabHost host;
    host.document.stockLength = 9000;
    host.document.jointKind = 0;
    // C10/8@200, straight ends, 20000 long. Lap of the 8 mm layer: 42 × 8 = 336 → 340.
    // Layer 2 from its start: 9000; 9000 + 9000 − 340 = 17660 < 20000 − 30, a second 9000;
    // 17660 + 8660 ≥ 19970, the last piece 20000 + 340 − 17660 = 2680.
    ZDJSteel same = testing::BarsAlongX(11, L"C10/8@200", 0, 20000, 2000);
    same.leftEnd = same.rightEnd = L"0";
    same.AutoSplit(0, false);
    // Both layers start at the same place (|0 − 0| < 500): the second is reversed so that
    // its joints do not line up with the first layer's.
    EXPECT_EQ(Lengths(same.segments2), (std::vector<int>{2680, 9000, 9000}));
    EXPECT_TRUE(same.splitInTwo);
    // Lap of the 10 mm layer 420: 9000, 9000 (at 17580), last 20000 + 420 − 17580 = 2840.
    EXPECT_EQ(Lengths(same.segments1), (std::vector<int>{9000, 9000, 2840}));
    // The second layer starts 600 further on: 20000 − 600 = 19400 long, pieced from its
    // start: 9000, 9000 (at 17660 < 19370), last 19400 + 340 − 17660 = 2080.
    ZDJSteel offset = testing::BarsAlongX(11, L"C10/8@200", 0, 20000, 2000);
    offset.leftEnd = offset.rightEnd = L"0";
    offset.endOffsets[2] = 600;
    offset.AutoSplit(0, false);
    EXPECT_EQ(Lengths(offset.segments2), (std::vector<int>{9000, 9000, 2080}));
}

TEST(PieceTexts, TypingAnExactLengthMovesTheDifferenceToTheLastPiece) {
    testing::SlabHost host;
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 12000, 2000);
    group.segments1 = {{0, 500, 9000, 0, false}, {0, 500, 3500, 0, false}};
    group.SetTextField(65536 + 0, L"+5000", 0);
    EXPECT_EQ(Lengths(group.segments1), (std::vector<int>{5000, 7500}));
    group.SetTextField(65536 + 0, L"6000", 0);
    EXPECT_EQ(Lengths(group.segments1), (std::vector<int>{6000, 6500}));
}

TEST(PieceTexts, ACutWithASleeveInsertsAPieceAndALongerCutIsRefused) {
    testing::SlabHost host;
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 8000, 2000);
    group.segments1 = {{0, 0, 8000, 0, false}};
    group.SetTextField(65536, L"3000+套", 0);
    ASSERT_EQ(group.segments1.size(), 2u);
    EXPECT_EQ(group.segments1[0], (ZSteelSegment{1, 0, 3000, 0, false}));
    EXPECT_EQ(group.segments1[1].length, 5000);
    const std::vector<ZSteelSegment> before = group.segments1;
    group.SetTextField(65536 + 1, L"9000+", 0);
    EXPECT_EQ(group.segments1, before);
    ASSERT_FALSE(host.app.prompts.empty());
    EXPECT_EQ(host.app.prompts.back(), L"!加接头输入的长度不能大于本段长度");
}

TEST(PieceTexts, JointTextsSelectKindsMarksAndRemoval) {
    EXPECT_EQ(ParseJointKind(L"正反套"), 1);
    EXPECT_EQ(ParseJointKind(L"反"), 2);
    EXPECT_EQ(ParseJointKind(L"单面焊"), 4);
    EXPECT_EQ(ParseJointKind(L"搭500"), 0);
    testing::SlabHost host;
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 12000, 2000);
    group.segments1 = {{0, 500, 9000, 0, false}, {0, 500, 3500, 0, false}};
    group.SetTextField(65536 + 16777216, L"f", 0);
    EXPECT_TRUE(group.segments1[0].marked);
    group.SetTextField(65536 + 16777216, L"e", 0);
    EXPECT_FALSE(group.segments1[0].marked);
    group.SetTextField(65536 + 16777216, L"-", 0);
    EXPECT_EQ(Lengths(group.segments1), (std::vector<int>{12000}));
    // A key of group 3 is ignored.
    group.SetTextField(3 * 65536, L"+100", 0);
    EXPECT_EQ(Lengths(group.segments1), (std::vector<int>{12000}));
}

TEST(PieceTexts, ALastPieceOf29MmOrLessDisappears) {
    testing::SlabHost host;
    std::vector<ZSteelSegment> list = {{0, 500, 9000, 0, false}, {0, 500, 3000, 0, false}};
    RebalanceSegments(list, sys::GradeDiameter(3, 10), 8520, -1, false, 0);
    EXPECT_EQ(Lengths(list), (std::vector<int>{8520}));
}

} // namespace
} // namespace gravik

namespace gravik {
namespace {

TEST(StockPieces, WantedLengthsAreFilledUpWithTheStock) {
    ZSteelSpliceParams p;
    p.stockLength = 9000;
    p.jointKind = 0;
    p.lapLength = 500;
    p.halfLap = 250;
    p.needsSplit = false;
    std::vector<int> lengths;
    for (const ZSteelSegment& s : PieceByLengths({6000}, p, 20000, 0)) lengths.push_back(s.length);
    // 6000, then stock pieces until the bar is covered; the last takes the rest.
    EXPECT_EQ(lengths, (std::vector<int>{6000, 9000, 6000}));
    p.needsSplit = true;
    lengths.clear();
    for (const ZSteelSegment& s : PieceByLengths({6000}, p, 20000, 0)) lengths.push_back(s.length);
    EXPECT_EQ(lengths, (std::vector<int>{6000, 9000, 6000})) << "reversed from the end";
    testing::SlabHost host;
    ZDJSteel group = testing::BarsAlongX(11, L"C12@200", 0, 20000, 2000);
    group.leftEnd = group.rightEnd = L"0";
    group.SplitGroupBar({5000, 4000}, 1, false);
    ASSERT_GE(group.segments1.size(), 3u);
    EXPECT_EQ(group.segments1[0].length, 5000);
    EXPECT_EQ(group.segments1[1].length, 4000);
    EXPECT_EQ(group.segments1[2].length, 4000) << "the last wanted length fills up";
    ZDJSteel shortBars = testing::BarsAlongX(11, L"C12@200", 0, 900, 2000);
    shortBars.leftEnd = shortBars.rightEnd = L"0";
    shortBars.SplitGroupBar({500}, 1, false);
    EXPECT_TRUE(shortBars.segments1.empty()) << "under the 1000 minimum";
}

} // namespace
} // namespace gravik
