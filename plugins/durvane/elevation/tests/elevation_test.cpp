// The elevation's typed texts on bars, the drawn top of a bar, and the openings on a row.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/elevation/elevation_bar_edits.h"
#include "plugins/durvane/elevation/elevation_openings.h"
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

// A text typed on a bar is read by the rule for typed numbers: no number, or a number beyond
// what the value holds, is refused on the prompt line with the field, the text and the range,
// and nothing is given, so that the bars keep theirs; the older reading took such a text as 0
// (a lap of 0, a hook of 0 closing the top) or held it at 0 or 65535. A hook of 65535 would
// read back as the closed top, so a vertical hook ends at 65534; a lap is the record's 16 bits.
TEST(ElevationTexts, ATextThatIsNoNumberOrBeyondItsFieldIsRefusedAloud) {
    testing::WallHost host;
    struct Case {
        const ui::NumberField* field;
        const wchar_t* text;
        std::optional<std::int32_t> value;
        std::wstring prompt; // empty: nothing said
    };
    const Case cases[] = {
        {&kLapLengthField, L"abc", std::nullopt, L"搭接长度 “abc” 不是数，请输入 0～65535 之间的数"},
        {&kLapLengthField, L"", std::nullopt, L"搭接长度 未填写，请输入 0～65535 之间的数"},
        {&kLapLengthField, L"-5", std::nullopt, L"搭接长度 -5 不在 0～65535 之间，请重新输入"},
        {&kLapLengthField, L"99999", std::nullopt, L"搭接长度 99999 不在 0～65535 之间，请重新输入"},
        {&kLapLengthField, L"1e3", std::nullopt, L"搭接长度 “1e3” 不是数，请输入 0～65535 之间的数"},
        {&kLapLengthField, L"65535", 65535, L""},
        // 672.9 is rounded half away from zero to 673, and said so.
        {&kLapLengthField, L"672.9", 673, L"搭接长度 672.9 已取整为 673"},
        {&kVerticalHookField, L"65535", std::nullopt, L"弯钩 65535 不在 -65534～65534 之间，请重新输入"},
        {&kVerticalHookField, L"-150", -150, L""},
        {&kVerticalHookField, L"0", 0, L""},
        {&kStrengtheningHookField, L"-70000", -70000, L""},
        {&kDowelDepthField, L"-600", std::nullopt, L"插筋深度 -600 不在 0～2147483647 之间，请重新输入"},
        {&kBarLengthField, L"-100mm", -100, L""},
        {&kBarLengthField, L"2147483648", std::nullopt,
         L"长度 2147483648 不在 -2147483647～2147483647 之间，请重新输入"},
    };
    for (const Case& c : cases) {
        host.app.prompts.clear();
        EXPECT_EQ(TypedBarNumber(*c.field, c.text), c.value) << c.text;
        EXPECT_EQ(host.app.prompts, c.prompt.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{c.prompt})
            << c.text;
    }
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
