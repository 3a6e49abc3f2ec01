// The elevation's typed texts on bars, the drawn top of a bar, and the openings on a row.
#include <cmath>

#include <gtest/gtest.h>

#include "plugins/durvane/elevation/elevation_bar_edits.h"
#include "plugins/durvane/elevation/elevation_openings.h"

namespace durvane {
namespace {

CQiang_LiJin TwoBars() {
    CQiang_LiJin bar;
    bar.points.resize(2);
    bar.points[1].topLegSide = true;
    bar.topLeg = 200;
    return bar;
}

TEST(ElevationHooks, ATopHookOfZeroClosesTheTopWithACap100Wide) {
    CQiang_LiJin bar = TwoBars();
    EditVerticalHook(bar, true, ElevationTextValue(L"0"));
    EXPECT_EQ(bar.topLeg, CQiang_LiJin::kStraightEnd);
    const ElevationEnd end = VerticalTopEnd(bar.topLeg, true, 1000, 3000);
    EXPECT_EQ(end.kind, ElevationEnd::kClosed);
    EXPECT_EQ(end.text, L"封");
    EXPECT_DOUBLE_EQ(end.to.x - end.from.x, 100);
    EXPECT_EQ(end.from.y, 3000);
    EXPECT_EQ(VerticalTopEnd(0, true, 0, 0).kind, ElevationEnd::kNone);
    const ElevationEnd hook = VerticalTopEnd(150, false, 1000, 3000);
    EXPECT_EQ(hook.kind, ElevationEnd::kHook);
    EXPECT_EQ(hook.to.x, 1000 - 94);
    EXPECT_EQ(hook.text, L"150");
}

TEST(ElevationHooks, ANegativeHookTurnsEveryBarRoundAndKeepsItsLength) {
    CQiang_LiJin bar = TwoBars();
    EditVerticalHook(bar, true, ElevationTextValue(L"-150"));
    EXPECT_EQ(bar.topLeg, 150);
    EXPECT_TRUE(bar.points[0].topLegSide);
    EXPECT_FALSE(bar.points[1].topLegSide);
    EXPECT_FALSE(bar.points[0].bottomLegSide) << "the other end stays";
    EditVerticalHook(bar, false, -100);
    EXPECT_EQ(bar.bottomLeg, 100);
    EXPECT_TRUE(bar.points[0].bottomLegSide);
    EditVerticalHook(bar, true, 120);
    EXPECT_EQ(bar.topLeg, 120);
    EXPECT_TRUE(bar.points[0].topLegSide) << "a positive value turns nothing";

    CQiang_ZQJin strengthening;
    EditStrengtheningHook(strengthening, true, ElevationTextValue(L"-150"));
    EXPECT_EQ(strengthening.topLeg, -150) << "kept with its sign";
}

TEST(ElevationTexts, ALapTextThatIsNoNumberSetsTheLapToZero) {
    CQiang_LiJin bar = TwoBars();
    bar.jointLength = 560;
    const struct {
        const wchar_t* text;
        int lap;
    } cases[] = {{L"abc", 0}, {L"672.9", 672}, {L"", 0}, {L"-5", 0}, {L"99999", 65535}, {L"1e3", 1000}};
    for (const auto& c : cases) {
        EditLapLength(bar, c.text);
        EXPECT_EQ(bar.jointLength, c.lap) << c.text;
    }
    EXPECT_EQ(ElevationTextValue(L"1e40"), 0);
}

TEST(ElevationOpenings, RowsSpreadBetweenTheCoversAndASingleRowLiesBetweenThem) {
    EXPECT_EQ(RowOffset(300, 15, 15, 2, 0), -135);
    EXPECT_EQ(RowOffset(300, 15, 15, 2, 1), 135);
    EXPECT_EQ(RowOffset(300, 15, 15, 3, 1), 0);
    EXPECT_EQ(RowOffset(300, 15, 15, 1, 0), 0) << "a single row: no division by zero";
    EXPECT_EQ(RowOffset(300, 20, 40, 1, 0), 10);

    const std::vector<ElevationLine> lines =
        OpeningLines({0, 0}, {1, 0}, RowOffset(300, 15, 15, 1, 0), 1000, 2000, 500, 1000, {0, 0});
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].from, sys::Point2d(1000, 500));
    EXPECT_EQ(lines[2].to, sys::Point2d(2000, 1500));
    EXPECT_EQ(lines[4].to, sys::Point2d(1800, 1300));
    for (const ElevationLine& l : lines) {
        EXPECT_TRUE(std::isfinite(l.from.x) && std::isfinite(l.to.x));
    }
}

} // namespace
} // namespace durvane
