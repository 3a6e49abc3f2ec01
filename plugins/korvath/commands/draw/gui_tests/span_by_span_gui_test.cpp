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

// A column of the columns module as the beam module asks it: its plan box, its levels and
// its outline; drawn in plan as a filled square.
class TestColumn final : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) TestColumn(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override {
        for (double v : {box.min.x, box.min.y, box.max.x, box.max.y})
            stream->WriteDouble(v);
        stream->WriteInt32(top);
    }
    void Read(sys::ReadStream* stream) override {
        box.min.x = stream->ReadDouble();
        box.min.y = stream->ReadDouble();
        box.max.x = stream->ReadDouble();
        box.max.y = stream->ReadDouble();
        top = stream->ReadInt32();
    }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        const std::vector<sys::Point2d> square = Corners();
        draw->FillPolygon2d(square.data(), 4, 0, 1.0);
    }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1: { // top, bottom
            auto* levels = static_cast<std::int32_t*>(out);
            levels[0] = top;
            levels[1] = 0;
            return true;
        }
        case 2:
            static_cast<sys::Bound2d*>(out)->ExtendBox(box);
            return true;
        case 3:
            *static_cast<sys::Bound3d*>(out) = Solid();
            return true;
        case 32: { // the outline at an elevation
            struct Query {
                std::int32_t elevation;
                std::vector<std::vector<sys::PolyVertex>>* outlines;
            };
            std::vector<sys::PolyVertex> outline;
            for (const sys::Point2d& p : Corners())
                outline.emplace_back(p);
            static_cast<Query*>(out)->outlines->assign(1, outline);
            return true;
        }
        case 26:
            *static_cast<bool*>(out) = true;
            return true; // a frame column
        case 1007: {     // where a line meets the solid
            struct Query {
                sys::Line3d line;
                std::vector<sys::Point3d>* points;
            };
            auto* q = static_cast<Query*>(out);
            Cross(q->line, q->points);
            return true;
        }
        default:
            return false;
        }
    }

    sys::Bound2d box;
    std::int32_t top = 3000;

private:
    std::vector<sys::Point2d> Corners() const {
        return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    }
    sys::Bound3d Solid() const {
        return sys::Bound3d(sys::Point3d(box.min.x, box.min.y, 0), sys::Point3d(box.max.x, box.max.y, top));
    }
    // Entry and exit of the line through the box (slab clipping).
    void Cross(const sys::Line3d& line, std::vector<sys::Point3d>* points) const {
        const sys::Bound3d s = Solid();
        const double lo[3] = {s.min.x, s.min.y, s.min.z};
        const double hi[3] = {s.max.x, s.max.y, s.max.z};
        const double o[3] = {line.origin.x, line.origin.y, line.origin.z};
        const double d[3] = {line.direction.x, line.direction.y, line.direction.z};
        double t0 = -1e18, t1 = 1e18;
        for (int k = 0; k < 3; ++k) {
            if (std::abs(d[k]) < 1e-12) {
                if (o[k] < lo[k] || o[k] > hi[k]) return;
                continue;
            }
            double a = (lo[k] - o[k]) / d[k], b = (hi[k] - o[k]) / d[k];
            if (a > b) std::swap(a, b);
            t0 = std::max(t0, a);
            t1 = std::min(t1, b);
        }
        if (t0 > t1 || points == nullptr) return;
        points->push_back(line.origin.Add(line.direction.Multiply(t0)));
        points->push_back(line.origin.Add(line.direction.Multiply(t1)));
    }
};
const sys::ClassDescriptor TestColumn::ClassDesc = {"CZhuGouJian", &sys::Entity::ClassDesc,
                                                    &TestColumn::Create};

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

    void AddColumn(double x, double y, std::int32_t top) {
        TestColumn column;
        column.box = sys::Bound2d(sys::Point2d(x - 300, y - 300), sys::Point2d(x + 300, y + 300));
        column.top = top;
        sys::Transaction* t = Db().BeginTransaction();
        t->AddObject(&column);
        Floor().AppendEntity(&column);
        t->Commit();
    }
    void AddDrawing(sys::FloorDrawing& drawing, std::unique_ptr<sys::CadEntity> entity,
                    const wchar_t* layer) {
        entity->SetLayerName(layer);
        drawing.Append(std::move(entity));
    }
    void Line(sys::FloorDrawing& drawing, double x1, double y1, double x2, double y2, const wchar_t* layer) {
        AddDrawing(drawing, std::make_unique<sys::CadLine>(sys::Point2d(x1, y1), sys::Point2d(x2, y2)),
                   layer);
    }
    // The plan of the test: axes, column outlines, the beam's edge lines between the columns
    // and its concentrated annotation above the first span.
    void ImportPlan() {
        auto owned = std::make_unique<sys::FloorDrawing>();
        sys::FloorDrawing& drawing = *owned;
        Db().Drawings().push_back(std::move(owned));
        Floor().SetDrawing(&drawing);
        Floor().SetDrawingShown(true);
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
