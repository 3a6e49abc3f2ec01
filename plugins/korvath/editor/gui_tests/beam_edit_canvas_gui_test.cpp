// The editor's canvas on a real display with the host's OpenGL renderer, driven by injected
// input: a computed two-span beam laid out with its supports and rows; the top row picked
// (its description in the status bar); its end grip dragged with step 50 (a drag of about 60
// lengthens by 50, of about 90 by 100); Ctrl+Z taking the drag back; 确定保存 writing the rows.
// When QUARNEL_EDITOR_SHOT names a PNG file, the screen with the laid-out beam is saved
// beside it as "-canvas.png".
#include <cmath>
#include <cwctype>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/controls/commctrl_status_bar.h"
#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/gui_tests/canvas_on_screen.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/quickgl/quick_gl_draw.h"

namespace korvath {
namespace {

using sys::Point2d;
using sys::QuickDraw;

using screen::BeamEditCanvasOnScreen;
using screen::Press;
using screen::StatusOf;

TEST_F(BeamEditCanvasOnScreen, TheBeamIsDrawnAndARowsEndIsDraggedWithTheStepAndTakenBack) {
    form = Open();
    form->ShowModeless(nullptr);
    ASSERT_NE(form->Hwnd(), nullptr);
    SetForegroundWindow(form->Hwnd());
    for (int i = 0; i < 100 && form->helpDraw.renderer == nullptr; ++i) Settle(1);
    ASSERT_NE(form->helpDraw.renderer, nullptr) << "the canvas got its renderer";
    form->helpDraw.ZoomExtents();
    form->helpDraw.Redraw();
    Settle();
    if (const char* shot = std::getenv("QUARNEL_EDITOR_SHOT")) {
        std::string path = shot;
        const std::size_t dot = path.rfind(".png");
        path = (dot == std::string::npos ? path : path.substr(0, dot)) + "-canvas.png";
        EXPECT_TRUE(SaveScreen(path));
    }

    QuickRebarRowShape* row = Rows(*form, 1).at(0);
    EditorState().step = 50;
    form->stepCombo->SetSelectedIndex(1);
    DragEnd(*row, 60);
    EXPECT_EQ(StatusOf(form->StatusBar()), L"【面筋】4C25");
    EXPECT_DOUBLE_EQ(EndX(*row), 12250.0);
    DragEnd(*row, 90);
    EXPECT_DOUBLE_EQ(EndX(*row), 12350.0);

    SetFocus(form->canvasHost.Hwnd());
    Settle(3);
    PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
    PlatformInjectKey('Z', TRUE, 0, 0);
    PlatformInjectKey('Z', FALSE, 0, 0);
    PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
    Settle(5);
    EXPECT_DOUBLE_EQ(EndX(*row), 12250.0) << "Ctrl+Z takes the last drag back";

    form->OnSaveAndClose();
    Settle();
    EXPECT_TRUE(stored.IsLocked());
    bool written = false;
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRebar*>(host.database.GetObject(id)))
            if ((group->kind & 15) == 1) written = group->records.at(0).lines.front().path.back().x == 12250.0;
    EXPECT_TRUE(written) << "the dragged top row is written back";
}

// Labels typed over on the canvas, each double-clicked, emptied, typed and ended with Enter:
// "J90 300" on the top row's start hook (90 degrees, 300 long); "6C25" on that 4-bar row of
// role 5 (two bars added); "d" on the one-joint bottom row's first piece (the pieces' lengths
// swapped). With QUARNEL_EDITOR_SHOT the edited canvas is saved as "-edited.png".
TEST_F(BeamEditCanvasOnScreen, LabelsTypedOverChangeTheHookTheCountAndSwapThePieces) {
    top.records[0].startShape.SetSingleSegment(200, -45);
    top.records[0].positionCode = 5;
    bottom.records[0].joints.resize(1);
    bottom.records[0].joints[0].gap = 1000;
    form = Open();
    form->ShowModeless(nullptr);
    ASSERT_NE(form->Hwnd(), nullptr);
    SetForegroundWindow(form->Hwnd());
    for (int i = 0; i < 100 && form->helpDraw.renderer == nullptr; ++i) Settle(1);
    ASSERT_NE(form->helpDraw.renderer, nullptr);
    QuickRebarRowShape* row = Rows(*form, 1).at(0);
    ASSERT_GE(row->outline.size(), 3u);
    // The hook's label stands on a line 20 beside the hook, on its outer side, and reads
    // along it: its middle lies 20 + 50 (half its height) off the hook.
    const Point2d hookMiddle = Point2d::MidPoint(row->outline[0], row->outline[1]);
    const Point2d along = (row->outline[0] - row->outline[1]).Normalized();
    TypeOver(hookMiddle + Point2d(along.y, -along.x) * 70.0, L"J90 300");
    int length = 0;
    row->barRecord.startShape.SegmentLength(0, &length);
    EXPECT_EQ(length, 300);
    EXPECT_EQ(std::abs(row->barRecord.startShape.SegmentTurn(0)), 90);

    // The piece's count and spec stand centred 120 under its straight segment's middle; a
    // pick finds a label by its strokes.
    const double middle = (row->StartReference()->x + row->EndReference()->x) / 2;
    TypeOver(Point2d(middle, row->StartReference()->y - 120), L"6C25");
    EXPECT_EQ(row->barRecord.lines.size(), 6u);

    QuickRebarRowShape* jointed = nullptr;
    for (QuickRebarRowShape* bar : Rows(*form, 2))
        if (!bar->barRecord.joints.empty()) jointed = bar;
    ASSERT_NE(jointed, nullptr);
    ASSERT_EQ(jointed->pieces.size(), 2u);
    const auto& first = jointed->pieces[0];
    // A piece's length stands centred on a line 50 over it, 250 high.
    TypeOver(Point2d((first.front().x + first.back().x) / 2, first.front().y + 150), L"d");
    EXPECT_EQ(jointed->barRecord.joints[0].gap, 5400);
    if (const char* shot = std::getenv("QUARNEL_EDITOR_SHOT")) {
        form->helpDraw.ZoomExtents();
        form->helpDraw.Redraw();
        Settle(5);
        std::string path = shot;
        const std::size_t dot = path.rfind(".png");
        EXPECT_TRUE(SaveScreen((dot == std::string::npos ? path : path.substr(0, dot)) + "-edited.png"));
    }
}

} // namespace
} // namespace korvath
