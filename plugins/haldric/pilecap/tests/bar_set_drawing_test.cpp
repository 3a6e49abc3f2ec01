// The pile-cap bar set drawn with and without legs, and edited from the rebar list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/cct_gang_jin.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace haldric {
namespace {

CCT_GangJin TwoBars(int startLeg, int endLeg) {
    CCT_GangJin set;
    set.points = {{0, 0}, {1000, 0}, {0, 150}, {1000, 150}};
    set.elevation = 540;
    set.startLeg = startLeg;
    set.endLeg = endLeg;
    set.spec.Parse(L"C18@150");
    return set;
}

TEST(BarSetDrawing, TubesWithTheirLegsAndColours) {
    const struct {
        int startLeg, endLeg, colorMode;
        double points;
        std::vector<double> colour;
    } cases[] = {
        {180, 180, 0, 4, {196, 117, 6}},
        {1, 1, 0, 2, {126, 216, 216}}, // distribution bars: no legs
        {-180, 10, 2, 3, {255, 0, 0}},
    };
    for (const auto& c : cases) {
        CCT_GangJin set = TwoBars(c.startLeg, c.endLeg);
        drawtest::RecordingSink sink;
        set.WorldDraw(&sink, c.colorMode);
        const auto tubes = sink.CallsOf("DrawTube");
        ASSERT_EQ(tubes.size(), 2u);
        EXPECT_EQ(tubes[0].args[0], c.points) << c.startLeg;
        EXPECT_EQ(sink.CallsOf("SetColor")[0].args, c.colour);
    }
}

TEST(BarSetDrawing, ListEdits) {
    korvath::testing::HostFixture host;
    CCT_GangJin set = TwoBars(-180, -180);
    EXPECT_TRUE(set.ApplyListEdit(0x100, L" 200"));
    EXPECT_EQ(set.startLeg, -200);
    EXPECT_TRUE(set.ApplyListEdit(0x102, L"150x"));
    EXPECT_EQ(set.endLeg, -150);
    CCT_GangJin flat = TwoBars(1, 1);
    flat.ApplyListEdit(0x100, L"200");
    EXPECT_EQ(flat.startLeg, 1) << "a set without legs gets none";
    EXPECT_TRUE(set.ApplyListEdit(0x400, L"C22"));
    sys::GradeDiameter gd;
    set.GetGradeDiameter(&gd);
    EXPECT_EQ(gd.DiameterInt(), 22);
    EXPECT_EQ(set.spec.Spacing(), 150);
    EXPECT_FALSE(set.ApplyListEdit(0x400, L"xyz"));
    set.ApplyListEdit(0x500, L"  底筋 ");
    EXPECT_EQ(set.name, L"底筋");
    set.ApplyListEdit(0x500, L"   ");
    EXPECT_EQ(set.name, L"");
}

} // namespace
} // namespace haldric
