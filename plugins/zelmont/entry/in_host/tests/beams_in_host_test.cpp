// Zelmont in the running host on the display (the X11 driver on $DISPLAY), driven by input
// that goes through the X server as a user's would: the ribbon's "绘制梁" shows the drawing
// panel, its "拾取绘制" draws a beam of two spans by clicks in the plan, "打断" breaks it into
// two beams at the gap between the spans, and the formwork calculation ("计算模板") and its
// report ("查看报表") then list both beams with their formwork areas.
//
// With QUARNEL_ZELMONT_SHOT naming a path prefix, the screen is saved there as
// <prefix>beams.png (the broken beams in the plan) and <prefix>report.png (the report).
// Without a display the test is skipped.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/main_frame.h"
#include "host/project/dock_form_pane.h"
#include "host/project/floor_pane.h"
#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_report_row.h"
#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/view/cad_view.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "platform/afx/ribbon_panel.h"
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
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace {

using plugintest::Click;
using plugintest::Dispatch;
using plugintest::FindControl;
using plugintest::PressKey;
using plugintest::PumpFor;
using plugintest::PumpUntil;
using plugintest::SaveScreen;
using plugintest::ScreenCentre;

// Steps run on timer ticks while a modal window with that caption runs its own loop; a step
// answers false to be tried again at the next tick. When the bound passes, or the steps
// have been done for a while without the window closing, it is closed, so that a test never
// hangs.
class ModalSteps {
public:
    using Step = std::function<bool(HWND)>;
    ModalSteps(std::wstring caption, std::vector<Step> steps) : caption_(std::move(caption)), steps_(std::move(steps)) {
        Current() = this;
        timer_ = SetTimer(nullptr, 0, 50, &ModalSteps::Tick);
    }
    ~ModalSteps() {
        KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;
    bool Finished() const { return next_ == steps_.size(); }

private:
    static ModalSteps*& Current() {
        static ModalSteps* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        ModalSteps* self = Current();
        if (!self || self->busy_) return;
        HWND window = FindWindowW(nullptr, self->caption_.c_str());
        if (!window) return;
        self->busy_ = true;
        if (self->next_ < self->steps_.size() && ++self->ticks_ < 400) {
            if (self->steps_[self->next_](window)) ++self->next_;
        } else if (self->next_ < self->steps_.size() || ++self->idle_ > 100) {
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        self->busy_ = false;
    }

    std::wstring caption_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    int ticks_ = 0;
    int idle_ = 0;
    bool busy_ = false;
    UINT_PTR timer_ = 0;
};

double Evaluate(const std::wstring& text) {
    return sys::EvaluateExpression({}, text.c_str(), &sys::ExpressionBuiltinFunction);
}

// One beam formwork member of the floor as the host sees it: its label and the plan
// outline of each span (the member answers them through its property protocol).
struct BeamSeen {
    std::uint64_t id = 0;
    std::wstring label;
    std::vector<std::vector<sys::PolyVertex>> spans;
    double MinX() const { return Extreme(true); }
    double MaxX() const { return Extreme(false); }

private:
    double Extreme(bool least) const {
        double v = least ? 1e300 : -1e300;
        for (const auto& outline : spans)
            for (const sys::PolyVertex& p : outline)
                v = least ? std::min(v, p.point.x) : std::max(v, p.point.x);
        return v;
    }
};

class ZelmontInHost : public plugintest::DrawingInHostTest {
protected:
    ZelmontInHost() : DrawingInHostTest({"zelmont", ZELMONT_MODULE_PATH, L"Zelmont.kvx", 1500, 950}, L"梁模板") {}

    void TearDown() override {
        DrawingInHostTest::TearDown();
        ClearMoldData();
    }

    std::vector<BeamSeen> Beams() {
        std::vector<BeamSeen> beams;
        auto* floor = static_cast<sys::InBlockTable*>(Db().Lookup(Db().CurrentFloorId()));
        for (std::int32_t i = 0; floor != nullptr && i < floor->EntityCount(); ++i) {
            sys::HandledObject* object = Db().Lookup(floor->EntityAt(i));
            if (object == nullptr || object->IsErased() || !object->IsKindOfName("ZrdMBFouces")) continue;
            BeamSeen beam;
            beam.id = object->Handle();
            static_cast<sys::ZrRebarOwner*>(object)->GetLabel(&beam.label);
            object->GetProperty(4, &beam.spans);
            beams.push_back(std::move(beam));
        }
        return beams;
    }

    void Shot(const char* what) {
        const char* prefix = std::getenv("QUARNEL_ZELMONT_SHOT");
        if (prefix == nullptr) return;
        PumpFor(300);
        EXPECT_TRUE(SaveScreen(std::string(prefix) + what + ".png"));
    }

};

TEST_F(ZelmontInHost, TwoSpansDrawnBrokenAndTheirFormworkReported) {
    ASSERT_EQ(theAppF.modules.count("ZELMONT"), 1u);
    OpenDocument();

    // "绘制梁" shows the drawing panel in the side pane; its "拾取绘制" starts drawing.
    DockFormPane* pane = app_->Frame()->GetDockFormPane();
    ASSERT_NE(pane, nullptr);
    ShowFamilyPanels(L"梁", L"绘制梁");
    ClickRibbonButton(L"绘制梁", [&] { return pane->Form() != nullptr && pane->Form()->Hwnd() != nullptr; });
    ASSERT_TRUE(PumpUntil([&] { return pane->Form() != nullptr && pane->Form()->Hwnd() != nullptr; }));
    HWND panel = pane->Form()->Hwnd();
    EXPECT_TRUE(IsWindowVisible(panel));
    // Its four buttons in two rows of two across the panel, all inside it.
    RECT panelRect{};
    GetWindowRect(panel, &panelRect);
    RECT buttons[4]{};
    for (int i = 0; i < 4; ++i) {
        HWND button = FindControl(panel, 1007 + i);
        ASSERT_NE(button, nullptr) << 1007 + i;
        EXPECT_TRUE(IsWindowVisible(button)) << 1007 + i;
        GetWindowRect(button, &buttons[i]);
        EXPECT_GT(buttons[i].right - buttons[i].left, 40) << 1007 + i;
        EXPECT_GE(buttons[i].left, panelRect.left) << 1007 + i;
        EXPECT_LE(buttons[i].right, panelRect.right) << 1007 + i;
    }
    EXPECT_EQ(buttons[0].top, buttons[1].top);
    EXPECT_EQ(buttons[2].top, buttons[3].top);
    EXPECT_EQ(buttons[1].left - buttons[0].right, 5);
    EXPECT_EQ(buttons[0].left, buttons[2].left);
    EXPECT_EQ(buttons[1].right, buttons[3].right);
    HWND drawButton = FindControl(panel, 1010);
    ASSERT_NE(drawButton, nullptr);
    RECT buttonRect{};
    GetClientRect(drawButton, &buttonRect);
    EXPECT_TRUE(ClickUntil([&] { return ScreenCentre(drawButton, buttonRect); }, [&] { return IsWaitingFor(nullptr); }));

    // The right button takes the default annotation "KL1 300*600"; two spans by their ends,
    // with a gap of 400 between them; the right button at the next start ends the member;
    // Escape at the annotation prompt ends the command.
    ASSERT_TRUE(WaitForPrompt(nullptr));
    ClickModel(0, 3000, VK_RBUTTON);
    const double ends[4] = {-6000, 0, 400, 6400};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(WaitForPrompt(i % 2 == 0 ? L"指定梁跨起点" : L"指定梁跨终点")) << i;
        ClickModel(ends[i], 0);
    }
    ASSERT_TRUE(WaitForPrompt(L"指定梁跨起点"));
    ClickModel(0, 3000, VK_RBUTTON);
    ASSERT_TRUE(WaitForPrompt(nullptr));
    std::vector<BeamSeen> beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0].label, L"KL1");
    ASSERT_EQ(beams[0].spans.size(), 2u);
    EXPECT_NEAR(beams[0].MinX(), -6000, 0.5);
    EXPECT_NEAR(beams[0].MaxX(), 6400, 0.5);
    ASSERT_TRUE(EscapeEndsCommand());

    // "打断": the beam is picked on its first span, and a start point in the gap breaks it
    // there into two beams at once; Escape at the next pick ends the command.
    ClickRibbonButton(L"打断", [&] { return IsWaitingFor(L"请选择要打断的梁构件"); });
    ASSERT_TRUE(WaitForPrompt(L"请选择要打断的梁构件"));
    ClickModel(-3000, 0);
    ASSERT_TRUE(WaitForPrompt(L"选择指定打断起点"));
    ClickModel(200, 0);
    ASSERT_TRUE(WaitForPrompt(L"请选择要打断的梁构件"));
    ASSERT_TRUE(EscapeEndsCommand());
    beams = Beams();
    ASSERT_EQ(beams.size(), 2u);
    std::vector<std::uint64_t> ids;
    for (const BeamSeen& beam : beams) {
        ids.push_back(beam.id);
        EXPECT_EQ(beam.label, L"KL1");
        ASSERT_EQ(beam.spans.size(), 1u);
    }
    EXPECT_NEAR(beams[0].MinX(), -6000, 0.5);
    EXPECT_NEAR(beams[0].MaxX(), 0, 0.5);
    EXPECT_NEAR(beams[1].MinX(), 400, 0.5);
    EXPECT_NEAR(beams[1].MaxX(), 6400, 0.5);
    Doc().SelectEntities(ids.data(), static_cast<int>(ids.size()));
    Doc().Redraw();
    Shot("beams");

    // "计算模板" takes the two selected beams; its options dialog is confirmed.
    bool confirmed = false;
    {
        // The options dialog is answered as its own tests do, by its button.
        ModalSteps steps(L"模板计算", {[&](HWND dialog) {
                             HWND ok = GetDlgItem(dialog, 1);
                             if (ok == nullptr || !IsWindowVisible(dialog)) return false;
                             SendMessageW(ok, BM_CLICK, 0, 0);
                             confirmed = true;
                             return true;
                         }});
        ClickRibbonButton(L"计算模板", [&] { return confirmed; });
        ASSERT_TRUE(PumpUntil([&] { return steps.Finished() && FindWindowW(nullptr, L"模板计算") == nullptr; }));
    }
    ASSERT_TRUE(confirmed);
    const FloorMoldData& data = GetFloorMoldData(Db().CurrentFloorId());
    ASSERT_TRUE(PumpUntil([&] { return data.Find(ids[0]) != nullptr && data.Find(ids[1]) != nullptr; }));

    // Each beam is free, 6000 × 300 × 600: two sides 6 × 0.6, two ends 0.3 × 0.6 and the
    // bottom 6 × 0.3 make 9.36 m², and 6 × 0.3 × 0.6 = 1.08 m³ of concrete.
    for (std::uint64_t id : ids) {
        const FloorMoldData::EntryList& entries = *data.Find(id);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_NEAR(Evaluate(entries[0].areaFormula), 9.36, 1e-9);
        EXPECT_NEAR(Evaluate(entries[0].volumeFormula), 1.08, 1e-9);
    }

    // "查看报表": the floor's "模板量" clicked in the tree lists both beams with their areas
    // under the family "梁".
    struct Listed {
        std::wstring name;
        double value;
        int kind;
    };
    std::vector<Listed> listed;
    MoldTableForm* form = nullptr;
    HTREEITEM formworkItem = nullptr;
    int treeTicks = 0;
    {
        ModalSteps steps(
            L"报表",
            {[&](HWND window) {
                 form = dynamic_cast<MoldTableForm*>(CWnd::FromHandlePermanent(window));
                 if (form == nullptr) return false;
                 ::MoveWindow(window, 60, 60, 1100, 640, TRUE);
                 CTreeCtrl& tree = form->Tree();
                 const FloorMoldData* floorData = &GetFloorMoldData(Db().CurrentFloorId());
                 for (HTREEITEM root = tree.GetRootItem(); root; root = tree.GetNextSiblingItem(root)) {
                     HTREEITEM child = tree.GetChildItem(root);
                     if (child && tree.GetItemData(child) == reinterpret_cast<DWORD_PTR>(floorData)) {
                         tree.Expand(root, TVE_EXPAND);
                         formworkItem = child;
                     }
                 }
                 return formworkItem != nullptr;
             },
             // The item is clicked, again after a while when the click was lost.
             [&](HWND) {
                 if (form->CurrentItem() == formworkItem) {
                     for (const MoldReportRow& row : form->Table().rows)
                         listed.push_back({row.name, row.value, row.kind});
                     return true;
                 }
                 RECT r{};
                 if (treeTicks++ % 60 == 0 && form->Tree().GetItemRect(formworkItem, &r, TRUE))
                     Click(ScreenCentre(form->Tree().GetSafeHwnd(), r), VK_LBUTTON, false);
                 return false;
             },
             [&](HWND) {
                 Dispatch();
                 return true;
             },
             [&](HWND) {
                 const char* prefix = std::getenv("QUARNEL_ZELMONT_SHOT");
                 if (prefix != nullptr) {
                     EXPECT_TRUE(SaveScreen(std::string(prefix) + "report.png"));
                 }
                 return true;
             },
             [&](HWND window) {
                 PostMessageW(window, WM_CLOSE, 0, 0);
                 return true;
             }});
        ClickRibbonButton(L"查看报表", [&] { return form != nullptr; });
        ASSERT_TRUE(PumpUntil([&] { return steps.Finished() && FindWindowW(nullptr, L"报表") == nullptr; }));
    }
    std::vector<double> beamRows;
    double beamFamily = 0;
    for (const Listed& row : listed) {
        if (row.kind == kMoldRowDetail && row.name == L"KL1") beamRows.push_back(row.value);
        if (row.kind == kMoldRowSummary && row.name == L"梁") beamFamily = row.value;
    }
    ASSERT_EQ(beamRows.size(), 2u);
    EXPECT_NEAR(beamRows[0], 9.36, 1e-9);
    EXPECT_NEAR(beamRows[1], 9.36, 1e-9);
    EXPECT_NEAR(beamFamily, 18.72, 1e-9);
    EXPECT_TRUE(boxes_.empty()) << "no message box";
}

} // namespace
