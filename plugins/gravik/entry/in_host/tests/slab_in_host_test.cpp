// Gravik in the running host on the display (the X11 driver on $DISPLAY), driven by input
// that goes through the X server as a user's would: the host loads Gravik.kvx from its
// plug-in folder; in its formwork edition the ribbon's "绘制板" shows the layout panel with
// "板编号" and without the chair controls; the panel's boxes correct what is typed when they
// are left; the panel's "绘制板" draws a slab by two clicks and a right click in the plan, in
// one transaction that one undo takes back.
//
// With QUARNEL_GRAVIK_SHOT naming a path prefix, the screen is saved there as
// <prefix>slab.png (the panel and the drawn slab). Without a display the test is skipped.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/main_frame.h"
#include "host/project/dock_form_pane.h"
#include "host/project/floor_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/view/cad_view.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/testing/drawing_in_host.h"
#include "plugins/testing/message_pump.h"
#include "plugins/testing/screen_shot.h"
#include "plugins/testing/user_input.h"
#include "plugins/testing/window_texts.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/view_state.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/ui/control/control.h"

namespace {

using plugintest::Click;
using plugintest::Dispatch;
using plugintest::FindControl;
using plugintest::PressKey;
using plugintest::PumpFor;
using plugintest::PumpUntil;
using plugintest::SaveScreen;
using plugintest::ScreenCentre;
using plugintest::ButtonWithText;
using plugintest::ChildrenOfClass;
using plugintest::TextOf;

class GravikInHost : public plugintest::DrawingInHostTest {
protected:
    GravikInHost() : DrawingInHostTest({"gravik", GRAVIK_MODULE_PATH, L"Gravik.kvx", 1500, 950}, L"板") {}

    // The slabs of the current floor, each as its outline.
    std::vector<std::vector<sys::PolyVertex>> Slabs() {
        std::vector<std::vector<sys::PolyVertex>> slabs;
        auto* floor = static_cast<sys::InBlockTable*>(Db().Lookup(Db().CurrentFloorId()));
        for (std::int32_t i = 0; floor != nullptr && i < floor->EntityCount(); ++i) {
            sys::HandledObject* object = Db().Lookup(floor->EntityAt(i));
            if (object == nullptr || object->IsErased() || !object->IsKindOfName("Gravik")) continue;
            std::vector<std::vector<sys::PolyVertex>> outlines;
            object->GetProperty(4, &outlines);
            if (!outlines.empty()) slabs.push_back(outlines[0]);
        }
        return slabs;
    }

    // A further point of an outline, whose next prompt has the same text and may have the
    // same tool object: answered when the prompt's rubber line starts at the point, which a
    // small move of the cursor after the click shows.
    void ClickNextPoint(double x, double y) {
        bool answered = false;
        for (int attempt = 0; attempt < 3 && !answered; ++attempt) {
            const POINT at = ScreenOf(x, y);
            Click(at);
            const ULONGLONG end = GetTickCount64() + 3000;
            static DWORD time = 900000;
            while (!answered && GetTickCount64() < end) {
                time += 100;
                PlatformInjectMouseMove(at.x + 1 + (attempt & 1), at.y + 1, time);
                PumpFor(50);
                auto* point = dynamic_cast<sys::Tool_GetPoint*>(Doc().CurrentTool());
                answered = point != nullptr && point->Status() == -1 &&
                           std::fabs(point->ModelPoint().x - x) < 0.5 && std::fabs(point->ModelPoint().y - y) < 0.5;
            }
        }
        EXPECT_TRUE(answered) << "the click at " << x << ", " << y << " answered nothing";
    }

    // The box's text after it was typed and left for the number box.
    std::wstring Corrected(HWND box, HWND elsewhere, const wchar_t* typed) {
        ::SetFocus(box);
        PumpFor(50);
        SetWindowTextW(box, typed);
        PumpFor(50);
        ::SetFocus(elsewhere);
        PumpFor(100);
        return TextOf(box);
    }

    // The combo box's text after it was emptied, typed key by key (a combo box counts only
    // typing as an edit) and left for the number box.
    std::wstring Typed(HWND combo, HWND elsewhere, const wchar_t* typed) {
        ::SetFocus(combo);
        PumpFor(50);
        SetWindowTextW(combo, L"");
        static DWORD time = 800000;
        for (const wchar_t* c = typed; *c != 0; ++c) {
            PlatformInjectChar(*c, time += 20);
            PumpFor(20);
        }
        PumpFor(50);
        ::SetFocus(elsewhere);
        PumpFor(100);
        return TextOf(combo);
    }

    void Shot(const char* what) {
        const char* prefix = std::getenv("QUARNEL_GRAVIK_SHOT");
        if (prefix == nullptr) return;
        PumpFor(300);
        EXPECT_TRUE(SaveScreen(std::string(prefix) + what + ".png"));
    }

};

TEST_F(GravikInHost, ThePanelDrawsASlabThatOneUndoTakesBack) {
    ASSERT_EQ(theAppF.modules.count("GRAVIK"), 1u);
    OpenDocument();

    DockFormPane* pane = app_->Frame()->GetDockFormPane();
    ASSERT_NE(pane, nullptr);
    ShowFamilyPanels(L"板", L"绘制板");
    ClickRibbonButton(L"绘制板", [&] { return pane->Form() != nullptr && pane->Form()->Hwnd() != nullptr; });
    ASSERT_TRUE(PumpUntil([&] { return pane->Form() != nullptr && pane->Form()->Hwnd() != nullptr; }));
    HWND panel = pane->Form()->Hwnd();
    EXPECT_TRUE(IsWindowVisible(panel));
    EXPECT_NE(ButtonWithText(panel, L"板编号"), nullptr) << "the formwork edition's numbering button";
    EXPECT_EQ(ButtonWithText(panel, L"计算马凳"), nullptr) << "no chair controls";
    EXPECT_EQ(ButtonWithText(panel, L"满布"), nullptr);
    EXPECT_TRUE(ChildrenOfClass(panel, L"ComboBox").size() == 1u) << "only the opening size";

    // The boxes: number and elevation in the first row, thickness in the second.
    const std::vector<HWND> boxes = ChildrenOfClass(panel, L"EDIT");
    ASSERT_GE(boxes.size(), 3u);
    HWND number = boxes[0], elevation = boxes[1], thickness = boxes[2];
    EXPECT_EQ(TextOf(number), L"B1+#");
    EXPECT_EQ(TextOf(thickness), L"100") << "the floor's slab thickness";
    // A thickness outside 50 to 1000 shows 100, without a message box; the panel rounds by 0.501.
    EXPECT_EQ(Corrected(thickness, number, L"30"), L"100");
    EXPECT_EQ(Corrected(thickness, number, L"250"), L"250");
    EXPECT_EQ(Corrected(thickness, number, L"100.499"), L"101");
    EXPECT_EQ(Corrected(thickness, number, L"100"), L"100");
    EXPECT_EQ(Corrected(elevation, number, L"12.5"), L"13");
    EXPECT_EQ(Corrected(elevation, number, L"0.45"), L"450");
    Corrected(elevation, number, L"0");
    // 长宽 keeps what is typed in it: the opening command reads it when it runs.
    HWND openingSize = ChildrenOfClass(panel, L"ComboBox").at(0);
    EXPECT_EQ(Typed(openingSize, number, L"600x800"), L"600x800");
    EXPECT_EQ(Typed(openingSize, number, L"D600"), L"D600");
    EXPECT_EQ(Typed(openingSize, number, L"0"), L"0");
    EXPECT_TRUE(boxes_.empty());

    HWND draw = ButtonWithText(panel, L"绘制板");
    ASSERT_NE(draw, nullptr);
    RECT drawRect{};
    GetClientRect(draw, &drawRect);
    EXPECT_TRUE(ClickUntil([&] { return ScreenCentre(draw, drawRect); }, [&] { return IsWaitingFor(L"指定起始点"); }));
    ASSERT_TRUE(WaitForPrompt(L"指定起始点"));
    ClickModel(0, 0);
    ASSERT_TRUE(WaitForPrompt(L"指定下一点"));
    ClickNextPoint(3000, 2000);
    ASSERT_TRUE(WaitForPrompt(L"指定下一点"));
    ClickModel(1500, -1500, VK_RBUTTON);
    ASSERT_TRUE(WaitForPrompt(L"指定起始点")) << "the command starts again";
    std::vector<std::vector<sys::PolyVertex>> slabs = Slabs();
    ASSERT_EQ(slabs.size(), 1u);
    ASSERT_EQ(slabs[0].size(), 4u);
    EXPECT_NEAR(slabs[0][0].point.x, 0, 0.5);
    EXPECT_NEAR(slabs[0][0].point.y, 0, 0.5);
    EXPECT_NEAR(slabs[0][2].point.x, 3000, 0.5);
    EXPECT_NEAR(slabs[0][2].point.y, 2000, 0.5);
    EXPECT_EQ(TextOf(number), L"B2+#") << "the counter moved on";
    Doc().Redraw();
    Shot("slab");
    ASSERT_TRUE(EscapeEndsCommand());

    ASSERT_TRUE(Db().Undo());
    EXPECT_TRUE(Slabs().empty()) << "one undo takes the slab";
    EXPECT_TRUE(boxes_.empty());
}

} // namespace
