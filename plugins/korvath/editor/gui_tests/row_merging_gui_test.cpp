// The editor of the full edition on a real display, driven by injected input: 归并 clicked on
// the tool bar with its dialog's 面筋 box cleared shows the four top bars one by one, and
// ticked again shows them as one item; a double click on the middle support switches the
// stirrups inside it on; a bar end dropped within 37 diameters of its span's end snaps to it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/editor/gui_tests/canvas_on_screen.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/korvath/editor/part_dialog.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/editor/quick_ring_shape.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {
namespace {

using sys::Point2d;
using screen::BeamEditCanvasOnScreen;
using screen::Press;

void ClickAt(POINT at) {
    Press(at, true);
    Press(at, false);
}

void ClickDialogItem(HWND dialog, int id) {
    RECT box{};
    GetWindowRect(GetDlgItem(dialog, id), &box);
    ClickAt(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    Settle(3);
}

int g_mergeDialogs = 0;
// While the 归并 dialog runs modally: its 面筋 box clicked, then 确定.
void CALLBACK DriveMergeDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND active = GetActiveWindow();
    if (dynamic_cast<PartDialog*>(ui::Control::FromHwnd(active)) == nullptr) return;
    KillTimer(nullptr, timer);
    ++g_mergeDialogs;
    ClickDialogItem(active, 1074);
    ClickDialogItem(active, 1082);
}

class RowMergingOnScreen : public BeamEditCanvasOnScreen {
protected:
    void Show() {
        form = Open();
        form->ShowModeless(nullptr);
        ASSERT_NE(form->Hwnd(), nullptr);
        SetForegroundWindow(form->Hwnd());
        for (int i = 0; i < 100 && form->helpDraw.renderer == nullptr; ++i) Settle(1);
        ASSERT_NE(form->helpDraw.renderer, nullptr);
        form->helpDraw.ZoomExtents();
        Settle(3);
    }
    void ClickTool(const std::wstring& tip) {
        for (const auto& item : form->toolBar.Items()) {
            if (item->Tip() != tip) continue;
            const RECT& box = item->Bounds();
            POINT at{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
            ClientToScreen(form->toolBar.Hwnd(), &at);
            ClickAt(at);
            Settle(5);
            return;
        }
        ADD_FAILURE() << "no tool-bar item";
    }
    // As DragEnd, with the end and the drop both in view.
    void DragEndFar(QuickRebarRowShape& row, double distance) {
        form->helpDraw.ZoomExtents();
        Settle(3);
        const Point2d end = *row.EndReference();
        const Point2d middle((row.StartReference()->x + end.x) / 2, end.y);
        ClickAt(OnScreen(middle));
        const double half = std::abs(distance) + 300;
        const double centre = end.x + distance / 2;
        sys::Bound2d close(Point2d(centre - half, end.y - half), Point2d(centre + half, end.y + half));
        form->helpDraw.renderer->Command(19, &close);
        form->helpDraw.Redraw();
        Settle(3);
        ClickAt(OnScreen(end));
        ASSERT_NE(form->helpDraw.draggedGrip, nullptr) << "the end grip is picked up";
        ClickAt(OnScreen(Point2d(end.x + distance, end.y)));
        Settle(5);
    }
    std::vector<std::size_t> TopLines() {
        std::vector<std::size_t> out;
        for (const QuickRebarRowShape* row : Rows(*form, 1)) out.push_back(row->barRecord.lines.size());
        return out;
    }
};

TEST_F(RowMergingOnScreen, TheMergeStateClickedOffShowsEachTopBarOnItsOwnAndOnMergesThem) {
    stored.notation.SetTopBars(L"4C25");
    Show();
    ASSERT_EQ(TopLines(), (std::vector<std::size_t>{4}));
    g_mergeDialogs = 0;
    SetTimer(nullptr, 0, 200, &DriveMergeDialog);
    ClickTool(L"钢筋排布合并状态");
    Settle(5);
    ASSERT_EQ(g_mergeDialogs, 1);
    EXPECT_FALSE(copy->IsMergeOn(1));
    EXPECT_EQ(TopLines(), (std::vector<std::size_t>{1, 1, 1, 1}));
    if (const char* shot = std::getenv("QUARNEL_EDITOR_SHOT")) {
        form->helpDraw.Redraw();
        Settle(5);
        std::string path = shot;
        const std::size_t dot = path.rfind(".png");
        EXPECT_TRUE(SaveScreen((dot == std::string::npos ? path : path.substr(0, dot)) + "-unmerged.png"));
    }
    SetTimer(nullptr, 0, 200, &DriveMergeDialog);
    ClickTool(L"钢筋排布合并状态");
    Settle(5);
    ASSERT_EQ(g_mergeDialogs, 2);
    EXPECT_TRUE(copy->IsMergeOn(1));
    EXPECT_EQ(TopLines(), (std::vector<std::size_t>{4}));
}

TEST_F(RowMergingOnScreen, ADoubleClickOnTheMiddleSupportSwitchesItsStirrupsOn) {
    StirrupSet set;
    set.kind = 1;
    set.spec = RebarSpec{3, 8};
    set.width = 250;
    set.height = 550;
    set.positions = {50, 150};
    set.direction = sys::Point3d(1, 0, 0);
    ZrdGroupRing rings{0, set};
    set.spanIndex = 1;
    set.locations = {{6100, 0, 0}};
    rings.Sets().front().locations = {{100, 0, 0}};
    rings.Sets().push_back(set);
    for (int span = 0; span < 2; ++span)
        stored.GetSpan(span)->stirrupZones = {{1, 900, 100, 0, 2}, {0, 4200, 200, 0, 2}, {1, 900, 100, 0, 2}};
    stored.rebarIds.push_back(host.database.AddObject(&rings));
    const std::uint8_t spacing = ModuleBeamSettings().topFloorLLStirrupSpacing;
    ModuleBeamSettings().topFloorLLStirrupSpacing = 100;
    Show();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    QuickPillarShape& middle = *form->helpDraw.SupportShapes().at(1);
    // Inside the support's outline, beyond the spans' outlines across the beam.
    double top = -1e300;
    for (const auto& outline : middle.outlines)
        for (const Point2d& p : outline) top = std::max(top, p.y);
    const POINT at = OnScreen(Point2d(6000, top - 20));
    PlatformInjectMouseMove(at.x, at.y, 0);
    Settle(3);
    for (int i = 0; i < 2; ++i) {
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    }
    Settle(8);
    ModuleBeamSettings().topFloorLLStirrupSpacing = spacing;
    shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_EQ(shapes[0]->zones.size(), 4u);
    EXPECT_EQ(shapes[0]->zones.back().zoneKind, 8);
    EXPECT_EQ(shapes[0]->zones.back().length, 500);
    ASSERT_EQ(shapes[1]->zones.size(), 4u);
    EXPECT_EQ(shapes[1]->zones.front().zoneKind, 8);
}

// The C25 top row ends at 4000 in the first span (0 to 6000): dropped 500 on it moves there;
// dropped at 5500, also within 37 x 25 = 925 of the span's end, it stays where it was dropped.
TEST_F(RowMergingOnScreen, ABarEndDroppedNearTheSpanEndStaysWhereItIsDropped) {
    top.records[0] = testing::Row(1, 1, 4, -200, 4000, 560);
    Show();
    QuickRebarRowShape* row = Rows(*form, 1).at(0);
    DragEnd(*row, 500);
    EXPECT_NEAR(EndX(*row), 4500, 1);
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    const double right = spans.at(0)->Right();
    DragEndFar(*row, right - 500 - EndX(*row));
    // Within two pixels of the drop at this zoom (some 4 mm a pixel), far from the span end.
    EXPECT_NEAR(EndX(*row), right - 500, 10);
}

} // namespace
} // namespace korvath
