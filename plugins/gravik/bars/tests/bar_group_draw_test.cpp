// The plan drawing of slab rebar groups: white until computed, then the kind's colour; the
// notation with the count and the length along the representative bar; the runs as tubes in
// 3D; the layout lines of every bar.
#include <gtest/gtest.h>

#include "plugins/gravik/bars/tests/bar_test_support.h"
#include "plugins/gravik/common/display_switches.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace gravik {
namespace {

using testing::BarsAlongX;

std::vector<double> FirstColour(const drawtest::RecordingSink& sink) {
    const auto calls = sink.CallsOf("SetColor");
    return calls.empty() ? std::vector<double>{} : calls.front().args;
}

TEST(BarGroupDraw, WhiteUntilComputedThenTheKindsColour) {
    testing::SlabHost host;
    testing::AddSlab(host, -500, -500, 5000, 5000, 120);
    const struct {
        int kind;
        std::vector<double> colour;
    } cases[] = {{11, {255, 0, 0}}, {12, {255, 0, 255}}, {4, {0, 128, 128}}, {5, {135, 206, 250}}};
    for (const auto& c : cases) {
        ZFBJSteel group = BarsAlongX<ZFBJSteel>(c.kind, L"C8@200", 0, 3000, 2000);
        drawtest::RecordingSink before;
        before.mode = 0;
        group.WorldDraw(&before, 0);
        EXPECT_EQ(FirstColour(before), (std::vector<double>{255, 255, 255})) << c.kind;
        group.ComputeRebar(&host.database, nullptr, nullptr, 0);
        drawtest::RecordingSink after;
        after.mode = 0;
        group.WorldDraw(&after, 0);
        EXPECT_EQ(FirstColour(after), c.colour) << c.kind;
    }
}

TEST(BarGroupDraw, NotationLengthRunsAndLayoutLines) {
    testing::SlabHost host;
    testing::AddSlab(host, -500, -500, 5000, 5000, 120);
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3204, 2000);
    group.leftEnd = group.rightEnd = L"0";
    drawtest::RecordingSink plan;
    plan.mode = 0;
    group.WorldDraw(&plan, 0);
    ASSERT_GE(plan.texts.size(), 2u);
    EXPECT_EQ(plan.texts[0].text.substr(0, 2), std::to_wstring(group.barCount));
    EXPECT_NE(plan.texts[0].text.find(L"@200"), std::wstring::npos);
    EXPECT_EQ(plan.texts[1].text, L"3200"); // to the bottom bars' rounding step of 50
    EXPECT_FLOAT_EQ(plan.texts[0].widthFactor, 0.7f);

    group.ComputeRebar(&host.database, nullptr, nullptr, 0);
    drawtest::RecordingSink solid;
    solid.mode = 3;
    group.WorldDraw(&solid, 0);
    EXPECT_EQ(solid.CallsOf("DrawTube").size(), group.barCount);

    ModuleDisplaySwitches().ShowBarLayoutLines = true;
    drawtest::RecordingSink lines;
    lines.mode = 1;
    group.WorldDraw(&lines, 1);
    EXPECT_EQ(lines.lines.size(), group.barCount);
}

} // namespace
} // namespace gravik
