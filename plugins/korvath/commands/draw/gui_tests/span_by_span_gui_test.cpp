// Span-by-span drawing in the host's own view, on the display: the beam module loaded as the
// host loads it, a project with three columns and an imported plan, and the user's clicks
// injected: the annotation picked with a window, the path clicked from column to column, a
// right click to end the run and another to end the picking.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/shell/app_f.h"
#include "host/shell/plugin_loader.h"
#include "host/view/tests/view_fixture.h"
#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"
#include "plugins/korvath/commands/draw/gui_tests/test_column.h"
#include "platform/dialogs/message_box.h"
#include "platform/wm/inject.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/ui/control/form.h"

namespace drawgui {
namespace {

using viewtest::PumpUntil;

// Model millimetres per pixel of the plan.
constexpr double kScale = 25.0;

class SpanBySpanOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    void RegisterTestClasses() override { theAppF.RegisterEntityClass(&TestColumn::ClassDesc); }
    double Scale() const override { return kScale; }
    void SetUp() override {
        ModuleOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(host_.commands.count("BDraw"), 1u);
    }

    // The plan of the test: axes, column outlines, the beam's edge lines between the columns
    // and its concentrated annotation above the first span.
    void ImportPlan() {
        sys::FloorDrawing& drawing = ImportDrawing();
        for (double x : {0.0, 6000.0, 12000.0}) {
            Line(drawing, x, -2500, x, 2500, L"轴线");
            Line(drawing, x - 300, -300, x + 300, -300, L"柱");
            Line(drawing, x + 300, -300, x + 300, 300, L"柱");
            Line(drawing, x + 300, 300, x - 300, 300, L"柱");
            Line(drawing, x - 300, 300, x - 300, -300, L"柱");
        }
        Line(drawing, -1500, 0, 13500, 0, L"轴线");
        for (double y : {-150.0, 150.0}) {
            Line(drawing, 300, y, 5700, y, L"梁");
            Line(drawing, 6300, y, 11700, y, L"梁");
        }
        Line(drawing, 1500, 150, 1500, 1200, L"集中标注");
        AddDrawing(drawing,
                   std::make_unique<sys::CadText>(L"KL1(2) 300x600", -1, sys::Point2d(1600, 1300), 250.0, 0.0,
                                                  0.8, 0),
                   L"集中标注");
        AddDrawing(
            drawing,
            std::make_unique<sys::CadText>(L"C8@100/200(2)", -1, sys::Point2d(1600, 950), 250.0, 0.0, 0.8, 0),
            L"集中标注");
    }

    std::vector<sys::HandledObject*> Beams() { return Members("ZrdFoucs"); }
};

TEST_F(SpanBySpanOnScreen, PickedAnnotationAndPathGiveOneBeamOfTwoSpansBetweenTheColumns) {
    std::int32_t storey = 3000;
    Floor().GetProperty(2, &storey);
    for (double x : {0.0, 6000.0, 12000.0})
        AddColumn(x, 0, storey);
    ImportPlan();
    // The drawing panel beside the view, as its ribbon button shows it.
    host_.callbacks.at(L"绘制梁")();
    viewtest::Pump();
    // Its first button row spans the pane's width in three equal buttons, 5 apart.
    HWND panel = GetWindow(Pane(), GW_CHILD);
    ASSERT_NE(panel, nullptr);
    RECT box{}, row[3]{};
    GetWindowRect(GetDlgItem(panel, 1003), &box);
    const int ids[3] = {1058, 1002, 1004};
    for (int i = 0; i < 3; ++i)
        GetWindowRect(GetDlgItem(panel, ids[i]), &row[i]);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(row[i].top, row[0].top) << ids[i];
        EXPECT_EQ(row[i].right - row[i].left, row[0].right - row[0].left) << ids[i];
        EXPECT_EQ(row[i].left - row[i - 1].right, 5) << ids[i];
    }
    EXPECT_EQ(row[0].left, box.left);
    EXPECT_NEAR(row[2].right, box.right, 2);
    Doc().RunCommand(host_.commands.at("BDraw"));

    // The annotation: a window around its two texts, then the right button.
    ASSERT_NE(WaitForPrompt<sys::Tool_GetCadEntity>(), nullptr);
    Click(1400, 1700);
    Click(4200, 700);
    RightClick(4200, 700);

    // The path from the first column to the last, ended by the right button; then no
    // further run.
    sys::Tool_GetPoint* start = WaitForPrompt<sys::Tool_GetPoint>();
    ASSERT_NE(start, nullptr);
    Click(0, 0);
    sys::Tool_GetPoint* next = WaitForPrompt<sys::Tool_GetPoint>(start);
    ASSERT_NE(next, nullptr);
    Click(12000, 0);
    sys::Tool_GetPoint* more = WaitForPrompt<sys::Tool_GetPoint>(next);
    ASSERT_NE(more, nullptr);
    RightClick(12000, 0);
    sys::Tool_GetPoint* nextRun = WaitForPrompt<sys::Tool_GetPoint>(more);
    ASSERT_NE(nextRun, nullptr);
    // Elsewhere: a second press at the same place would be a double click.
    RightClick(9000, 2000);

    // The beam is stored and the next annotation is asked for.
    ASSERT_NE(WaitForPrompt<sys::Tool_GetCadEntity>(), nullptr);
    const std::vector<sys::HandledObject*> beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    std::int32_t spans = 0;
    ASSERT_TRUE(beams[0]->GetProperty(11, &spans));
    EXPECT_EQ(spans, 2);
    // Each span runs between the faces of its columns (600 wide, at 0, 6000 and 12000).
    const double faces[2][2] = {{300, 5700}, {6300, 11700}};
    for (std::int32_t i = 0; i < spans && i < 2; ++i) {
        struct SpanRecord {
            std::int32_t index;
            void* record;
        };
        sys::Bound2d box;
        SpanRecord record{i, &box};
        ASSERT_TRUE(beams[0]->GetProperty(13, &record));
        EXPECT_NEAR(box.min.x, faces[i][0], 1.0) << i;
        EXPECT_NEAR(box.max.x, faces[i][1], 1.0) << i;
        EXPECT_NEAR(box.Height(), 300, 1.0) << i;
    }
    Shot("QUARNEL_BDRAW_SHOT");
    if (std::getenv("QUARNEL_BDRAW_SHOT_3D") != nullptr) {
        Doc().SetStandardView(5, true); // 西南视图
        Shot("QUARNEL_BDRAW_SHOT_3D");
        Doc().SetStandardView(0, true);
    }

    // Escape ends the command at the annotation prompt; one undo takes the beam back.
    Key(VK_ESCAPE);
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_TRUE(Db().Undo());
    EXPECT_TRUE(Beams().empty());
}

TEST_F(SpanBySpanOnScreen, ThePanelDrawsAlongOnePathAndListsTheNotation) {
    std::int32_t storey = 3000;
    Floor().GetProperty(2, &storey);
    for (double x : {0.0, 6000.0, 12000.0})
        AddColumn(x, 0, storey);
    ImportPlan();
    host_.callbacks.at(L"绘制梁")();
    viewtest::Pump();
    HWND panel = GetWindow(Pane(), GW_CHILD);
    ASSERT_NE(panel, nullptr);
    SetWindowTextW(GetDlgItem(panel, 1003), L"KL2 300x600");
    SendMessageW(GetDlgItem(panel, 1002), BM_CLICK, 0, 0);

    sys::Tool_GetPoint* start = WaitForPrompt<sys::Tool_GetPoint>();
    ASSERT_NE(start, nullptr);
    Click(0, 0);
    sys::Tool_GetPoint* next = WaitForPrompt<sys::Tool_GetPoint>(start);
    ASSERT_NE(next, nullptr);
    Click(12000, 0);
    sys::Tool_GetPoint* more = WaitForPrompt<sys::Tool_GetPoint>(next);
    ASSERT_NE(more, nullptr);
    RightClick(12000, 0); // the path ends: the beam is stored
    sys::Tool_GetPoint* nextBeam = WaitForPrompt<sys::Tool_GetPoint>(more);
    ASSERT_NE(nextBeam, nullptr);
    RightClick(9000, 2000); // no further beam
    ASSERT_TRUE(WaitForCommandEnd());
    viewtest::Pump();

    const std::vector<sys::HandledObject*> beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    std::int32_t spans = 0;
    ASSERT_TRUE(beams[0]->GetProperty(11, &spans));
    EXPECT_EQ(spans, 2);
    HWND list = GetDlgItem(panel, 1062);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 1);
    wchar_t line[256] = {};
    SendMessageW(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line));
    EXPECT_EQ(std::wstring(line).rfind(L"KL2 300x600", 0), 0u);
    Shot("QUARNEL_PANEL_SHOT");
}

TEST_F(SpanBySpanOnScreen, ThePanelTakesAPickedAnnotationAndIgnoresTextsThatAreNoNotation) {
    ImportPlan();
    host_.callbacks.at(L"绘制梁")();
    viewtest::Pump();
    HWND panel = GetWindow(Pane(), GW_CHILD);
    ASSERT_NE(panel, nullptr);
    HWND box = GetDlgItem(panel, 1003);
    SetWindowTextW(box, L"L5 200x400");
    // Not a notation: the box keeps its text.
    SendMessageW(panel, WM_USER + 2, 0, reinterpret_cast<LPARAM>(L"说明"));
    wchar_t text[300] = {};
    GetWindowTextW(box, text, 300);
    EXPECT_STREQ(text, L"L5 200x400");

    // The pick starts in beam mode; the space bar switches to the drawing's texts.
    SendMessageW(GetDlgItem(panel, 1058), BM_CLICK, 0, 0);
    ASSERT_NE(WaitForPrompt<sys::Tool_GetEntity>(), nullptr);
    ::SetFocus(view_->GetSafeHwnd());
    Key(VK_SPACE, L' ');
    ASSERT_NE(WaitForPrompt<sys::Tool_GetCadEntity>(), nullptr);
    Click(1400, 1800);
    Click(5800, 600);
    RightClick(5800, 600);
    ASSERT_TRUE(WaitForCommandEnd());
    viewtest::Pump();
    GetWindowTextW(box, text, 300);
    const std::wstring shown = text;
    EXPECT_EQ(shown.rfind(L"KL1", 0), 0u);
    EXPECT_NE(shown.find(L"300x600"), std::wstring::npos);
    EXPECT_NE(shown.find(L"\r\n"), std::wstring::npos); // the stirrups on a line of their own
}

} // namespace
} // namespace drawgui
