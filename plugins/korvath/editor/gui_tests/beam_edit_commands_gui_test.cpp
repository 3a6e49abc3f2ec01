// The editor's edit commands on a real display, driven by injected input: the Delete key
// with nothing selected leaves no undo record; a picked row goes with Delete and comes back
// with Ctrl+Z; 炸开 run from its tool, a row picked and a place clicked below it makes a
// second row with half the bars, one undo step; 打断 on a row and on a bar picked in plan
// view; Escape ends the command; a click on a joint's label deletes that joint (the canvas's
// hit test of the joint marks and labels); a click on a row shorter than 100 ends 打断 and the
// joint deletion. When
// QUARNEL_EDITOR_SHOT names a PNG file, the exploded canvas is saved as "-explode.png".
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/editor/bar_edit_keywords.h"
#include "plugins/korvath/editor/beam_edit_commands.h"
#include "plugins/korvath/editor/gui_tests/canvas_on_screen.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/korvath/editor/quick_plan_view_shape.h"
#include "plugins/korvath/editor/rebar_shape_jig.h"

namespace korvath {
namespace {

using screen::BeamEditCanvasOnScreen;
using screen::Press;
using sys::Point2d;

class BeamEditCommandsOnScreen : public BeamEditCanvasOnScreen {
protected:
    void Show() {
        form = Open();
        form->ShowModeless(nullptr);
        ASSERT_NE(form->Hwnd(), nullptr);
        SetForegroundWindow(form->Hwnd());
        for (int i = 0; i < 100 && form->helpDraw.renderer == nullptr; ++i) Settle(1);
        ASSERT_NE(form->helpDraw.renderer, nullptr);
        form->helpDraw.ZoomExtents();
        form->helpDraw.Redraw();
        Settle();
    }
    void Key(int vk) {
        SetFocus(form->canvasHost.Hwnd());
        Settle(3);
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        Settle(5);
    }
    void Click(const Point2d& world) {
        const POINT at = OnScreen(world);
        Press(at, true);
        Press(at, false);
        Settle(5);
    }
    static Point2d Middle(const QuickRebarRowShape& row) {
        return Point2d((row.StartReference()->x + row.EndReference()->x) / 2, row.EndReference()->y);
    }
    std::size_t Records() const { return form->helpDraw.undoStack.Size(); }
};

TEST_F(BeamEditCommandsOnScreen, TheDeleteKeyTakesAPickedRowInOneStepAndNothingWithoutAPick) {
    Show();
    Key(VK_DELETE);
    EXPECT_EQ(Records(), 0u) << "Delete with nothing selected leaves no undo record";
    EXPECT_EQ(Rows(*form, 2).size(), 2u);

    Click(Middle(*Rows(*form, 2).at(0)));
    ASSERT_FALSE(form->helpDraw.selection.empty()) << "the bottom row is picked";
    Key(VK_DELETE);
    EXPECT_EQ(Rows(*form, 2).size(), 1u);
    EXPECT_EQ(Records(), 1u);

    SetFocus(form->canvasHost.Hwnd());
    PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
    PlatformInjectKey('Z', TRUE, 0, 0);
    PlatformInjectKey('Z', FALSE, 0, 0);
    PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
    Settle(5);
    EXPECT_EQ(Rows(*form, 2).size(), 2u) << "Ctrl+Z brings the row back";
}

// The renderer's own hit test finds a joint by its label, 50 under the end of the piece
// before it, and the delete command run from the joint menu takes the joint clicked there.
TEST_F(BeamEditCommandsOnScreen, AClickOnAJointsLabelDeletesThatJoint) {
    Show();
    QuickRebarRowShape* row = Rows(*form, 2).at(0);
    JointChoice choice;
    ApplyJointText(L"t600", choice);
    ASSERT_TRUE(BeamEditApplyJoint(form->helpDraw, *row, 2800, choice));
    ASSERT_EQ(row->barRecord.joints.size(), 1u);
    form->helpDraw.Redraw();
    Settle();
    ASSERT_EQ(form->helpDraw.renderer->Command(100, nullptr), 1) << "the renderer picks";
    const Point2d label(row->pieces[0].back().x, row->pieces[0].back().y - 50);
    EXPECT_EQ(row->JointHitAt(form->helpDraw, label), 0);
    EXPECT_EQ(row->JointHitAt(form->helpDraw, Point2d(label.x, label.y - 2000)), -1);
    EXPECT_EQ(row->JointHitAt(form->helpDraw, Point2d(label.x - 2500, label.y)), -1);

    form->OnMenuCommand(107);
    for (int i = 0; i < 50 && !form->helpDraw.CommandRunning(); ++i) Settle(1);
    ASSERT_TRUE(form->helpDraw.CommandRunning());
    Click(label);
    for (int i = 0; i < 50 && !row->barRecord.joints.empty(); ++i) Settle(1);
    EXPECT_TRUE(row->barRecord.joints.empty());
    EXPECT_EQ(Records(), 2u) << "the joint put in, then its deletion";
    Key(VK_ESCAPE);
    for (int i = 0; i < 50 && form->helpDraw.CommandRunning(); ++i) Settle(1);
}

TEST_F(BeamEditCommandsOnScreen, ExplodingARowFromItsToolMakesARowOfHalfTheBarsWhereClicked) {
    Show();
    QuickRebarRowShape* row = Rows(*form, 1).at(0);
    const Point2d pick = Middle(*row);
    form->OnExplodeTool(nullptr, nullptr);
    for (int i = 0; i < 50 && form->helpDraw.action == nullptr; ++i) Settle(1);
    ASSERT_TRUE(form->helpDraw.CommandRunning());
    Click(pick);
    // While the place is asked, the row's white copy follows the cursor as a preview.
    for (int i = 0; i < 50 && form->helpDraw.jig.load() == nullptr; ++i) Settle(1);
    auto* preview = dynamic_cast<RebarShapeJig*>(form->helpDraw.jig.load());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->copy.barRecord.lines.size(), 4u);
    EXPECT_EQ(preview->copy.colour, 0xFFFFFF);
    // The place: 1000 below the row.
    Click(Point2d(pick.x, pick.y - 1000));
    for (int i = 0; i < 50 && Rows(*form, 1).size() < 2; ++i) Settle(1);
    const auto tops = Rows(*form, 1);
    ASSERT_EQ(tops.size(), 2u);
    EXPECT_EQ(tops[0]->barRecord.lines.size(), 2u);
    EXPECT_EQ(tops[1]->barRecord.lines.size(), 2u);
    EXPECT_NEAR(tops[1]->barRecord.y, pick.y - 1000, 40.0);
    EXPECT_EQ(Records(), 1u);
    Key(VK_ESCAPE);
    for (int i = 0; i < 50 && form->helpDraw.CommandRunning(); ++i) Settle(1);
    EXPECT_FALSE(form->helpDraw.CommandRunning()) << "Escape ends the command";
    form->helpDraw.ZoomExtents();
    form->helpDraw.Redraw();
    Settle();
    if (const char* shot = std::getenv("QUARNEL_EDITOR_SHOT")) {
        std::string path = shot;
        const std::size_t dot = path.rfind(".png");
        path = (dot == std::string::npos ? path : path.substr(0, dot)) + "-explode.png";
        EXPECT_TRUE(SaveScreen(path));
    }
    form->OnUndo();
    Settle(3);
    EXPECT_EQ(Rows(*form, 1).size(), 1u);
    EXPECT_EQ(Rows(*form, 1)[0]->barRecord.lines.size(), 4u);
}

// 打断 from its tool: a click on the top row inside the middle support cuts it at the
// support's faces; Escape ends the command.
TEST_F(BeamEditCommandsOnScreen, BreakingTheTopRowInsideTheMiddleSupportCutsItAtTheFaces) {
    Show();
    QuickRebarRowShape* row = Rows(*form, 1).at(0);
    const Point2d pick(6100, row->EndReference()->y);
    form->OnBreakTool(nullptr, nullptr);
    for (int i = 0; i < 50 && form->helpDraw.action == nullptr; ++i) Settle(1);
    ASSERT_TRUE(form->helpDraw.CommandRunning());
    Click(pick);
    for (int i = 0; i < 50 && Rows(*form, 1).size() < 2; ++i) Settle(1);
    const auto tops = Rows(*form, 1);
    ASSERT_EQ(tops.size(), 2u);
    // The faces 5750 and 6250, each new end then anchored lae = 1000 into the support.
    EXPECT_DOUBLE_EQ(EndX(*tops[0]), 6750.0);
    EXPECT_DOUBLE_EQ(StartX(*tops[1]), 5250.0);
    EXPECT_EQ(Records(), 1u);
    Key(VK_ESCAPE);
    for (int i = 0; i < 50 && form->helpDraw.CommandRunning(); ++i) Settle(1);
    EXPECT_FALSE(form->helpDraw.CommandRunning());
    form->helpDraw.ZoomExtents();
    form->helpDraw.Redraw();
    Settle();
    if (const char* shot = std::getenv("QUARNEL_EDITOR_SHOT")) {
        std::string path = shot;
        const std::size_t dot = path.rfind(".png");
        path = (dot == std::string::npos ? path : path.substr(0, dot)) + "-break.png";
        EXPECT_TRUE(SaveScreen(path));
    }
}

// 打断 on the top row's second bar picked in plan view (inside the beam band): that bar alone
// is split off 400 lower and broken over the span's middle third; the other three stay whole.
TEST_F(BeamEditCommandsOnScreen, BreakingABarPickedInPlanViewBreaksThatBarAlone) {
    Show();
    QuickRebarRowShape* row = Rows(*form, 1).at(0);
    const std::vector<QuickPlanViewShape*> views = form->helpDraw.PlanViewsOf(row);
    ASSERT_EQ(views.size(), 4u);
    ASSERT_FALSE(views[1]->planLine.empty());
    const Point2d pick(3000, views[1]->planLine.front().y);
    sys::Bound2d close(Point2d(pick.x - 400, pick.y - 400), Point2d(pick.x + 400, pick.y + 400));
    form->helpDraw.renderer->Command(19, &close);
    form->helpDraw.Redraw();
    Settle(3);
    form->OnBreakTool(nullptr, nullptr);
    for (int i = 0; i < 50 && form->helpDraw.action == nullptr; ++i) Settle(1);
    ASSERT_TRUE(form->helpDraw.CommandRunning());
    Click(pick);
    for (int i = 0; i < 50 && Records() < 1; ++i) Settle(1);
    EXPECT_EQ(Records(), 1u);
    EXPECT_EQ(row->barRecord.lines.size(), 3u);
    EXPECT_DOUBLE_EQ(StartX(*row), -200.0);
    EXPECT_DOUBLE_EQ(EndX(*row), 12200.0) << "the other bars stay whole";
    QuickRebarRowShape* split = views[1]->OwnerRow();
    ASSERT_NE(split, row);
    EXPECT_EQ(split->barRecord.lines.size(), 1u);
    EXPECT_EQ(split->barRecord.y, row->barRecord.y - 400);
    EXPECT_LT(EndX(*split), 12200.0) << "the picked bar is broken";
    EXPECT_EQ(Rows(*form, 1).size(), 3u);
    Key(VK_ESCAPE);
    for (int i = 0; i < 50 && form->helpDraw.CommandRunning(); ++i) Settle(1);
    EXPECT_FALSE(form->helpDraw.CommandRunning());
}

// A row whose bar is 80 long (shorter than 100) takes no cut and no joint deletion: a click
// on it ends 打断 or the joint deletion at once, with no undo record.
TEST_F(BeamEditCommandsOnScreen, AClickOnARowShorterThan100EndsBreakAndJointDeletion) {
    bottom.records[0] = testing::Row(1, 1, 3, -200, -120, 40);
    // 删除接头 is started from the joint menu (item 107).
    const std::string commands[] = {"打断", "删除接头"};
    for (const std::string& command : commands) {
        // A form of its own for each, so that the second click is not taken as a double click.
        Show();
        QuickRebarRowShape* shortRow = nullptr;
        for (QuickRebarRowShape* row : Rows(*form, 2))
            if (StartX(*row) == -200.0) shortRow = row;
        ASSERT_NE(shortRow, nullptr);
        if (command == "打断") form->OnBreakTool(nullptr, nullptr);
        else form->OnMenuCommand(107);
        for (int i = 0; i < 50 && !form->helpDraw.CommandRunning(); ++i) Settle(1);
        ASSERT_TRUE(form->helpDraw.CommandRunning()) << command;
        Click(Point2d(-160, shortRow->EndReference()->y));
        for (int i = 0; i < 50 && form->helpDraw.CommandRunning(); ++i) Settle(1);
        EXPECT_FALSE(form->helpDraw.CommandRunning()) << command << ": the pick ends the command";
        EXPECT_EQ(Records(), 0u) << command;
        if (form->helpDraw.CommandRunning()) {
            Key(VK_ESCAPE);
            for (int i = 0; i < 50 && form->helpDraw.CommandRunning(); ++i) Settle(1);
        }
        form.reset();
    }
}

// 自由画 from its tool: a start click, a second click 300 along and 100 up with Shift held,
// then Escape: one white two-bar row, horizontal, 300 long.
TEST_F(BeamEditCommandsOnScreen, AFreeDrawnBarWithShiftHeldIsHorizontal) {
    Show();
    const Point2d start(3000, -3000);
    form->OnFreeDrawTool(nullptr, nullptr);
    for (int i = 0; i < 50 && form->helpDraw.action == nullptr; ++i) Settle(1);
    ASSERT_TRUE(form->helpDraw.CommandRunning());
    Click(start);
    SetFocus(form->canvasHost.Hwnd());
    PlatformInjectKey(VK_SHIFT, TRUE, 0, 0);
    Settle(3);
    Click(Point2d(start.x + 300, start.y + 100));
    PlatformInjectKey(VK_SHIFT, FALSE, 0, 0);
    Settle(3);
    Key(VK_ESCAPE);
    for (int i = 0; i < 50 && form->helpDraw.CommandRunning(); ++i) Settle(1);
    EXPECT_FALSE(form->helpDraw.CommandRunning());
    QuickRebarRowShape* drawn = nullptr;
    for (QuickRebarRowShape* row : Rows(*form, 1))
        if (row->barRecord.kindByte == RebarShapeEdit::kFreeDrawnKind) drawn = row;
    ASSERT_NE(drawn, nullptr) << "the free-drawn row is on the canvas";
    const BarPolyline& path = drawn->barRecord.lines.front().path;
    ASSERT_EQ(path.size(), 2u);
    EXPECT_NEAR(path[1].x - path[0].x, 300.0, 30.0);
    EXPECT_DOUBLE_EQ(path[1].y, path[0].y);
    EXPECT_EQ(Records(), 1u);
}

} // namespace
} // namespace korvath
