// The elevation's typed texts on bars, the drawn top of a bar, and the openings on a row.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/elevation/elevation_bar_edits.h"
#include "plugins/durvane/elevation/elevation_openings.h"
#include "plugins/durvane/elevation/qiang_gj_group_texts.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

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
    EditVerticalHook(bar, true, 0);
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
    EditVerticalHook(bar, true, -150);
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
    EditStrengtheningHook(strengthening, true, -150);
    EXPECT_EQ(strengthening.topLeg, -150) << "kept with its sign";
}

// A text typed on a bar in the elevation is its leading decimal number cut to the millimetre
// (_wtof and a cast: "672.9" is 672, a text without a number 0), and nothing is said. Refused only
// where the value would wrap what keeps it: a lap past the record's 16 bits (a negative one
// too), a vertical hook at 65535, which would read back as the closed top, and a length past an
// int. Codes: 1 a length, 6 a hook, 8 a dowel's depth, 9 a vertical bar's lap; a horizontal
// group's code is its joint's index, the lap of that joint.
TEST(ElevationTexts, ATextIsItsLeadingNumberCutAndOnlyOneThatWouldWrapIsRefused) {
    testing::WallHost host;
    struct Case {
        int code;
        const wchar_t* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {
        {9, L"abc", 0},          {9, L"", 0},          {9, L"-5", std::nullopt}, {9, L"99999", std::nullopt},
        {9, L"1e3", 1000},       {9, L"65535", 65535}, {9, L"672.9", 672},       {6, L"65535", std::nullopt},
        {6, L"-150", -150},      {6, L"0", 0},         {6, L"-65534.9", -65534}, {8, L"-600", -600},
        {1, L"-100mm", -100},    {1, L"2147483648", std::nullopt},                {1, L"1500.5", 1500},
    };
    for (const Case& c : cases) {
        host.app.prompts.clear();
        const BarNumberRange& range =
            c.code == 9 ? kLapLengthRange : c.code == 6 ? kVerticalHookRange : kAnyBarNumber;
        EXPECT_EQ(TypedBarDecimal(c.text, range), c.value) << c.code << " " << c.text;
        EXPECT_EQ(VerticalGroupTextTakes(c.code, c.text), c.value.has_value()) << c.code << " " << c.text;
        if (c.code == 9) {
            EXPECT_EQ(HorizontalGroupTextTakes(2, c.text), c.value.has_value()) << c.text;
        }
        EXPECT_TRUE(host.app.prompts.empty()) << c.text;
    }
    EXPECT_TRUE(StrengtheningGroupTextTakes(6, L"-70000"));
    EXPECT_FALSE(VerticalGroupTextTakes(12, L"100")) << "a code that edits nothing";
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

TEST(ElevationOpenings, EveryOpeningOfTheSegmentOnTheChosenRow) {
    // Path (0,0) -> (3000,0) -> (3000,2000): segment 1 runs along +y, so a row's offset moves
    // it along -x by the offset (w = (-u.y, u.x) * offset). Thickness 300, covers 15 and 15,
    // two rows: row 0 at 15 - 150 = -135, row 1 at 15 + 270 - 150 = 135.
    CQiangGouJian wall;
    wall.thickness = 300;
    wall.innerCover = 15;
    wall.outerCover = 15;
    wall.path.emplace_back(sys::PolyVertex(0, 0), 0, 0);
    wall.path.emplace_back(sys::PolyVertex(3000, 0), 0, 0);
    wall.path.emplace_back(sys::PolyVertex(3000, 2000), 0, 0);
    wall.RebuildSegments(false, false);
    wall.SetRowCount(2);
    ASSERT_EQ(wall.segments.size(), 2u);
    const WallOpening window{.from = 360, .to = 800, .height = 1000, .bottom = 500};
    const WallOpening door{.from = 1200, .to = 1600, .height = 2100, .bottom = 0};
    wall.segments[1].openings = {window, door};
    // Origin (2865, 0): row 1 stands at x = 3000 - 135 = 2865, so a point a along the segment
    // lies a from the origin.
    const sys::Point2d origin(2865, 0);
    const std::vector<ElevationLine> row1 = SegmentOpeningLines(wall, 1, 1, origin);
    ASSERT_EQ(row1.size(), 12u) << "six lines an opening";
    EXPECT_EQ(row1[0].from, sys::Point2d(360, 500));
    EXPECT_EQ(row1[0].to, sys::Point2d(360, 1500));
    EXPECT_EQ(row1[6].from, sys::Point2d(1200, 0)) << "the door's lines follow the window's";
    EXPECT_EQ(row1[6].to, sys::Point2d(1200, 2100));
    // The door's second stroke ends at 0.2 of its width in from its far side, 0.8 of its height
    // up: (1600 - 0.2 * 400, 0.8 * 2100).
    EXPECT_EQ(row1[11].from, sys::Point2d(1200, 2100));
    EXPECT_EQ(row1[11].to, sys::Point2d(1520, 1680));
    // Row 0 stands at x = 3000 + 135 = 3135, 270 from the origin: the window's start lies
    // hypot(270, 360) = 450 from it.
    const std::vector<ElevationLine> row0 = SegmentOpeningLines(wall, 1, 0, origin);
    ASSERT_EQ(row0.size(), 12u);
    EXPECT_NEAR(row0[0].from.x, 450, 1e-9);
    EXPECT_TRUE(SegmentOpeningLines(wall, 0, 1, origin).empty()) << "segment 0 has no openings";
}

} // namespace
} // namespace durvane
