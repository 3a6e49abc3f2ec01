// The isolated footing drawn in plan and in 3D.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace korvath {
namespace {

TEST(ZrdFootDrawing, PlanOutlinesLabelsAndName) {
    testing::HostFixture host;
    ZrdFoot foot(FootingParams::ForKind(FootingBlock::kSloped));
    drawtest::RecordingSink sink;
    foot.WorldDraw(&sink, 0x01);
    EXPECT_EQ(sink.CallsOf("DrawPolyline").size(), 2u) << "the base and the second tier";
    // The sink records each outline's four sides as lines: with the four slope lines from
    // the base corners to the platform's, twelve; a stepped footing has no slope lines.
    EXPECT_EQ(sink.CallsOf("DrawLine2d").size(), 12u);
    drawtest::RecordingSink stepped;
    ZrdFoot(FootingParams::ForKind(FootingBlock::kStepped)).WorldDraw(&stepped, 0);
    EXPECT_EQ(stepped.CallsOf("DrawLine2d").size(), 8u);
    ASSERT_EQ(sink.texts.size(), 5u) << "four side labels and the name";
    EXPECT_EQ(sink.texts[0].text, L"自动");
    EXPECT_EQ(sink.texts[4].text, L"DJp-1");
    EXPECT_EQ(sink.CallsOf("FillPolygon2d").size(), 1u);
}

// With labels asked for, a stepped or sloped footing dimensions its second tier under the
// keys that retype each value; a rectangular one has none. A locked footing builds its hatch
// once and draws it on every redraw until unlocked.
TEST(ZrdFootDrawing, SecondTierDimensionsAndLockHatch) {
    testing::HostFixture host;
    ZrdFoot stepped(FootingParams::ForKind(FootingBlock::kStepped));
    drawtest::RecordingSink sink;
    stepped.WorldDraw(&sink, 0x01);
    EXPECT_EQ(sink.CallsOf("DrawDimensionEx").size(), 6u);
    std::vector<double> keys;
    for (const auto& call : sink.CallsOf("SetTextKey"))
        keys.push_back(call.args[0]);
    for (double key : {258.0, 259.0, 260.0, 261.0, 262.0, 263.0})
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    drawtest::RecordingSink noLabels;
    stepped.WorldDraw(&noLabels, 0);
    EXPECT_TRUE(noLabels.CallsOf("DrawDimensionEx").empty());
    drawtest::RecordingSink rectangular;
    ZrdFoot(FootingParams::ForKind(FootingBlock::kRectangular)).WorldDraw(&rectangular, 0x01);
    EXPECT_TRUE(rectangular.CallsOf("DrawDimensionEx").empty());

    EXPECT_TRUE(sink.CallsOf("DrawVertexBuffer").empty()) << "not locked";
    stepped.SetLocked(true);
    drawtest::RecordingSink locked;
    stepped.WorldDraw(&locked, 0);
    ASSERT_EQ(locked.CallsOf("DrawVertexBuffer").size(), 1u);
    EXPECT_GT(stepped.lockHatch.count, 0);
    const sys::Point2d* built = stepped.lockHatch.points;
    drawtest::RecordingSink again;
    stepped.WorldDraw(&again, 0);
    EXPECT_EQ(again.CallsOf("DrawVertexBuffer").size(), 1u);
    EXPECT_EQ(stepped.lockHatch.points, built) << "built once";
    stepped.SetLocked(false);
    EXPECT_EQ(stepped.lockHatch.count, 0);
}

TEST(ZrdFootDrawing, ThreeDBuildsTheSolidOnce) {
    testing::HostFixture host;
    ZrdFoot foot(FootingParams::ForKind(FootingBlock::kStepped));
    drawtest::RecordingSink sink;
    sink.mode = 1;
    foot.WorldDraw(&sink, 0);
    EXPECT_FALSE(foot.solid.IsEmpty());
    EXPECT_FALSE(foot.solidDirty);
    EXPECT_TRUE(sink.texts.empty());
}

// Without a fill the plan shows one line per bar. 3000 x 3000, cover 40, C12@150 both ways,
// start distance 25: range 3000 - 2*25 = 2950, 2950 / 150 = 19 rest 100 > 0.45*150 = 67.5,
// so 20 lines at 0, 150, ..., 2850 and the last at 2950 from the first: 21 each way, each
// 3000 - 2*40 = 2920 long. The Y bars (along the width) stand at x = 25 + 0..2950.
TEST(ZrdFootDrawing, WithoutAFillThePlanShowsOneLinePerBar) {
    testing::HostFixture host;
    FoundationOptions& options = FoundationOptionsOfModule();
    const std::uint8_t fill = options.footingFillType;
    options.footingFillType = 0;
    FootingParams params = FootingParams::ForKind(FootingBlock::kRectangular);
    params.tiers[0].length = 3000;
    params.tiers[0].width = 3000;
    params.barsX.Set(3, 12, 150);
    params.barsY.Set(3, 12, 150);
    ZrdFoot foot(params);
    foot.cover = 40;
    drawtest::RecordingSink sink;
    foot.WorldDraw(&sink, 0);
    options.footingFillType = fill;

    std::vector<double> yBars;
    int xBars = 0;
    for (const drawtest::Segment& line : sink.lines) {
        if (line.a.y == 40.0 && line.b.y == 2960.0 && line.a.x == line.b.x) yBars.push_back(line.a.x - 25.0);
        if (line.a.x == 40.0 && line.b.x == 2960.0 && line.a.y == line.b.y) ++xBars;
    }
    std::vector<double> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(150.0 * i);
    expected.push_back(2950.0);
    EXPECT_EQ(yBars, expected);
    EXPECT_EQ(xBars, 21);
    EXPECT_TRUE(sink.CallsOf("FillPolygon2d").empty());
}

} // namespace
} // namespace korvath
