// The isolated footing drawn in plan and in 3D.
#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/footing/zrd_foot.h"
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

} // namespace
} // namespace korvath
