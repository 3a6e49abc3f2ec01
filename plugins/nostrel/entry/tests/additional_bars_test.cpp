// The added-bar command: the field its points and the 加筋 page describe, its level over the
// rafts under it, and its four prompts with the preview jig.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/entry/additional_bars.h"
#include "plugins/nostrel/entry/tests/member_command_host.h"
#include "plugins/nostrel/raft/zrd_add_rebar_jig.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace nostrel {
namespace {

// A rectangular raft. top is an offset from the floor level and thickness reaches down from there:
// at level 3000, top -50 and thickness 800 give a top of 2950 and an underside of 2150.
std::unique_ptr<ZrdRaft> Raft(double x0, double y0, double x1, double y1, int top, int thickness) {
    auto raft = std::make_unique<ZrdRaft>();
    raft->SetOutline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    raft->topOffset = top;
    raft->thickness = static_cast<std::uint16_t>(thickness);
    return raft;
}

// The plus sign at the end of the name asks for counting up: a successful build labels the bars
// BJ1 and leaves BJ2+ on the page. The start distance of 100 matters only where a range is picked.
RaftPanelSettings Page(const wchar_t* spec, AddBarKind kind) {
    RaftPanelSettings page;
    page.addBarName = L"BJ1+";
    page.addBarSpec = spec;
    page.addBarKind = kind;
    page.addBarStart = L"100";
    return page;
}

// As the expected levels below show, 40 is taken off a raft's top, 50 is added to its underside,
// and 3000 is the floor level.
const AddedBarLevels kLevels{40, 50, 3000};

TEST(AddedBars, ACountWithTwoPointsGivesARangeCentredOnTheBarAndNoStartDistance) {
    RaftPanelSettings page = Page(L"8C16@200", AddBarKind::kTop);
    ZrdAddRebar bars;
    ASSERT_TRUE(BuildAdditionalBars(page, {{0, 0}, {5000, 0}}, {}, kLevels, &bars));
    EXPECT_EQ(bars.label, L"BJ1");
    EXPECT_EQ(page.addBarName, L"BJ2+");
    EXPECT_EQ(bars.RebarKind(), 11);
    // Eight bars have seven gaps of 200, so 1400 in all, lying from 700 on one side of the picked
    // line to 700 on the other.
    EXPECT_EQ((bars.lastStart - bars.firstStart).Length(), 1400);
    EXPECT_EQ(bars.firstStart.y + bars.lastStart.y, 0); // centred on the bar line
    EXPECT_EQ(bars.firstLength, 5000u);
    EXPECT_EQ(bars.BarCount(), 8); // the start distance was not applied
    EXPECT_EQ(bars.firstStart.z, 3000);
}

TEST(AddedBars, NothingWithoutACountOrSpacingOrForAShortBar) {
    struct Case {
        const wchar_t* spec;
        std::vector<sys::Point2d> points;
    };
    // With only two points there is no range to fill, so both a count and a spacing are needed;
    // the first two cases each lack one. The third has a complete spec, but its bar is only about
    // 85 long.
    for (const Case& c : {Case{L"C16@200", {{0, 0}, {5000, 0}}}, Case{L"8C16", {{0, 0}, {5000, 0}}},
                          Case{L"8C16@200", {{0, 0}, {60, 60}}}}) {
        RaftPanelSettings page = Page(c.spec, AddBarKind::kTop);
        ZrdAddRebar bars;
        EXPECT_FALSE(BuildAdditionalBars(page, c.points, {}, kLevels, &bars)) << c.spec;
    }
}

TEST(AddedBars, ABarDrawnRightToLeftRunsLeftToRight) {
    RaftPanelSettings page = Page(L"8C16@200", AddBarKind::kBottom);
    ZrdAddRebar bars;
    // Picked from x = 5000 to 0, the bar comes out turned: its direction is +x and it starts at x
    // = 0.
    ASSERT_TRUE(BuildAdditionalBars(page, {{5000, 0}, {0, 0}}, {}, kLevels, &bars));
    EXPECT_EQ(bars.barDir.x, 1);
    EXPECT_NEAR(bars.firstStart.x, 0, 1e-9);
}

TEST(AddedBars, TheLevelFollowsTheRaftsUnderTheRange) {
    const auto high = Raft(-1000, -1000, 6000, 1000, -50, 800);
    const auto low = Raft(2000, -1000, 8000, 1000, -300, 1000);
    // Shares the edge x = -1000 with the high raft but lies outside the range, which covers x from
    // 0 to 5000. Its top is at 3500, so counting it would raise the expected 2910 to 3460.
    const auto touching = Raft(-3000, -1000, -1000, 1000, 500, 200);
    const std::vector<sys::Point2d> range = {{0, 0}, {5000, 0}, {0, -500}, {0, 500}};
    struct Case {
        AddBarKind kind;
        std::vector<const ZrdRaft*> rafts;
        double z;
    };
    // For top bars the high raft gives 2950 - 40 = 2910, and with no raft the floor level stays.
    // For bottom bars the lower underside wins: 1700 against 2150, plus 50, gives 1750. The kOther
    // case ignores the raft beneath it.
    for (const Case& c : {Case{AddBarKind::kTop, {high.get(), touching.get()}, 3000 - 50 - 40},
                          Case{AddBarKind::kTop, {}, 3000},
                          Case{AddBarKind::kBottom, {high.get(), low.get()}, 3000 - 1300 + 50},
                          Case{AddBarKind::kOther, {high.get()}, 3000}}) {
        // No count is needed here, unlike with two points, because the four points give a range
        // that the spacing can fill.
        RaftPanelSettings page = Page(L"C16@200", c.kind);
        ZrdAddRebar bars;
        ASSERT_TRUE(BuildAdditionalBars(page, range, c.rafts, kLevels, &bars));
        EXPECT_EQ(bars.firstStart.z, c.z) << static_cast<int>(c.kind);
        EXPECT_EQ(bars.lastStart.z, c.z);
        EXPECT_EQ((bars.lastStart - bars.firstStart).Length(),
                  1000 - 200); // the start distance of 100 each side
    }
}

TEST(AddedBarJig, TheBarLineThenTheRectangleFromTheRangeStartToTheCursor) {
    ZrdAddRebar::AddJig jig;
    sys::Point3d base;
    drawtest::RecordingSink none;
    // Without points there is nothing to draw. After one point the jig offers a base point for the
    // bar's end; after two it offers none, as the next point starts the range.
    jig.Draw(sys::JigCursor{}, &none);
    EXPECT_TRUE(none.calls.empty());
    jig.AddPoint({1000, 0});
    EXPECT_TRUE(jig.GetBasePoint(base));
    jig.AddPoint({0, 0});
    EXPECT_FALSE(jig.GetBasePoint(base));
    drawtest::RecordingSink two;
    jig.Draw(sys::JigCursor{{300, 300, 0}}, &two);
    EXPECT_EQ(two.lines.size(), 1u);
    EXPECT_TRUE(two.CallsOf("DrawPolyline").empty());
    jig.AddPoint({0, 200});
    drawtest::RecordingSink three;
    // The cursor sits exactly on the range start, so the rectangle has no width, yet it must still
    // be drawn with its four corners.
    jig.Draw(sys::JigCursor{{0, 200, 0}}, &three);
    const auto rectangle = three.CallsOf("DrawPolyline");
    ASSERT_EQ(rectangle.size(), 1u);
    EXPECT_EQ(rectangle[0].args[0], 4.0);
    EXPECT_EQ(rectangle[0].args[1], 10.0);
    EXPECT_EQ(rectangle[0].args[4], 200.0); // zero width: both sides through the range start
    EXPECT_EQ(rectangle[0].args[8], 200.0);
    EXPECT_EQ(rectangle[0].args[3], 0.0); // the right-to-left bar turned
    EXPECT_EQ(rectangle[0].args[5], 1000.0);
}

TEST(AddedBarJig, TheCommandAsksItsFourPointsAndKeepsThoseBeforeACancel) {
    testing::ScriptedEditor editor;
    // The cancel answers the third prompt, so the bar's two points remain and the fourth prompt is
    // never shown.
    editor.points = {testing::Answer::Point(0, 0), testing::Answer::Point(5000, 0),
                     testing::Answer::Cancel()};
    ZrdAddRebar::AddJig jig;
    PickAdditionalBarPoints(editor, jig);
    EXPECT_EQ(jig.points.size(), 2u);
    ASSERT_EQ(editor.prompts.size(), 3u);
    EXPECT_EQ(editor.prompts[0], L"指定钢筋起点");
    EXPECT_EQ(editor.prompts[2], L"指定布筋范围起点");
}

// The bar's and the range's points are picks: a typed text, "x,y" too, ends the points as a
// right click does; at the bar's start it ends the command.
TEST(AddedBarJig, ATypedTextEndsThePoints) {
    testing::StoringHost host;
    testing::ScriptedEditor editor;
    // The last answer must stay unused. If the typed text were read as a point, or the prompt
    // repeated, there would be more than two points or more than three prompts.
    editor.points = {testing::Answer::Point(0, 0), testing::Answer::Point(5000, 0),
                     testing::Answer::Typed(L"0,-500"), testing::Answer::Point(0, -500)};
    ZrdAddRebar::AddJig jig;
    PickAdditionalBarPoints(editor, jig);
    ASSERT_EQ(jig.points.size(), 2u);
    EXPECT_EQ(jig.points[1].x, 5000.0);
    EXPECT_EQ(editor.prompts,
              (std::vector<std::wstring>{L"指定钢筋起点", L"指定钢筋终点", L"指定布筋范围起点"}));
    // The prompts went through the editor alone; none reached the host application.
    EXPECT_TRUE(host.app.prompts.empty());

    testing::ScriptedEditor typed;
    // Here the text comes at the very first prompt, so the point after it is never asked for and
    // the jig stays empty.
    typed.points = {testing::Answer::Typed(L"0,0"), testing::Answer::Point(5000, 0)};
    ZrdAddRebar::AddJig none;
    PickAdditionalBarPoints(typed, none);
    EXPECT_TRUE(none.points.empty());
    EXPECT_EQ(typed.prompts.size(), 1u);
}

} // namespace
} // namespace nostrel
