// The stair editor's commands on picked flights (通长, 直锚, 梯段类型): one change and one
// undo record each, the scissor partner following; the buttons the formwork edition leaves
// out; and a command picking on the canvas's own thread.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/commctrl_status_bar.h"
#include "plugins/mirvale/editor/cbiaozhu_jig2.h"
#include "plugins/mirvale/editor/draw_zhujin.h"
#include "plugins/mirvale/editor/lt_dm_bianji.h"
#include "plugins/mirvale/editor/tests/stair_editor_fixture.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace mirvale {
namespace {

using namespace editortest;

class EditorCommands : public StairEditorForm {
protected:
    std::vector<CShape_LT_Duan*> Pick(std::initializer_list<std::size_t> indices) {
        std::vector<CShape_LT_Duan*> picked;
        for (std::size_t i : indices) picked.push_back(form.canvas.Flights().at(i));
        return picked;
    }
    MirvaleData_AT& FlightOf(std::size_t i) { return *form.canvas.Flights().at(i)->assembly.flight; }
    void MakeScissor() {
        auto scissor = std::make_unique<CMirvale_JD>();
        scissor->SetHandle(kStair);
        scissor->SetBlockHandle(kFloor);
        scissor->width1 = scissor->width2 = 1200;
        scissor->assemblies = db().stair->assemblies;
        db().stair = std::move(scissor);
        form.canvas.Clear();
        ASSERT_TRUE(form.LoadFromStair());
    }
};

TEST_F(EditorCommands, TogglesChangeThePickedFlightsInOneUndoStep) {
    const bool full = FlightOf(0).fullLengthTop;
    const bool straight = FlightOf(1).straightAnchor;
    form.ToggleFullLengthTop(Pick({0, 1}));
    EXPECT_EQ(FlightOf(0).fullLengthTop, !full);
    EXPECT_EQ(FlightOf(1).fullLengthTop, !full);
    form.ToggleStraightAnchor(Pick({1}));
    EXPECT_EQ(FlightOf(1).straightAnchor, !straight);
    EXPECT_EQ(FlightOf(0).straightAnchor, straight) << "only the picked flight";
    EXPECT_EQ(form.canvas.modifiedCount, 2);
    EXPECT_EQ(form.canvas.undoStack.Size(), 2u);
    form.Undo();
    EXPECT_EQ(FlightOf(1).straightAnchor, straight);
    form.Undo();
    EXPECT_EQ(FlightOf(0).fullLengthTop, full);
    EXPECT_EQ(form.canvas.modifiedCount, 0);

    form.ToggleFullLengthTop({});
    EXPECT_EQ(form.canvas.modifiedCount, 1) << "a pick of nothing still counts";
    EXPECT_TRUE(form.canvas.undoStack.Empty()) << "its empty record is dropped";
}

TEST_F(EditorCommands, AnElevenTreadATBecomesAnETOfFiveAndFourTreads) {
    ASSERT_EQ(FlightOf(0).stepCount, 11);
    form.ChangeFlightType(Pick({0}), MirvaleData_ET::kTypeCode);
    auto* et = dynamic_cast<MirvaleData_ET*>(&FlightOf(0));
    ASSERT_NE(et, nullptr);
    EXPECT_EQ(et->stepCount, 5);
    EXPECT_EQ(et->upperStepCount, 4);
    EXPECT_EQ(et->name, L"TD1") << "the base fields come along";
    EXPECT_EQ(FlightOf(1).TypeCode(), 1) << "only the picked flight";
    form.ChangeFlightType(Pick({1}), 7);
    EXPECT_EQ(FlightOf(1).TypeCode(), 1) << "a code of no type keeps the flight";
    form.Undo();
    form.Undo();
    EXPECT_EQ(FlightOf(0).TypeCode(), 1);
    EXPECT_EQ(FlightOf(0).stepCount, 11);
}

TEST_F(EditorCommands, AScissorFlightsPartnerTakesACopyAndComesBackWithTheUndo) {
    MakeScissor();
    ASSERT_EQ(form.canvas.Flights().size(), 2u);
    const bool full = FlightOf(1).fullLengthTop;
    FlightOf(0).thickness = 150;
    form.ToggleFullLengthTop(Pick({0}));
    EXPECT_EQ(FlightOf(1).fullLengthTop, !full);
    EXPECT_EQ(FlightOf(1).thickness, 150) << "the partner is a copy";
    form.Undo();
    EXPECT_EQ(FlightOf(1).fullLengthTop, full);
    EXPECT_EQ(FlightOf(1).thickness, 120);
    form.ChangeFlightType(Pick({1}), 2);
    EXPECT_EQ(FlightOf(0).TypeCode(), 2) << "flight 1's partner is flight 0";
}

TEST_F(EditorCommands, TheFormworkEditionHasNoFullLengthStraightAnchorOrSectionButton) {
    // The toolbar keeps no button texts to read back: the text-only buttons are counted.
    auto textButtons = [](const Form_LT_SJ& f) {
        int n = 0;
        for (const auto& item : f.toolBar.Items())
            if (auto* button = dynamic_cast<ui::ToolBar::ToolBarButton*>(item.get()))
                n += (button->Placement() & 3) == 2;
        return n;
    };
    app.edition = 0x3130306D;
    Form_LT_SJ formwork;
    app.edition = 0x3130305A;
    Form_LT_SJ full;
    EXPECT_EQ(textButtons(formwork), 2) << "确定, 镜像";
    EXPECT_EQ(textButtons(full), 5) << "确定, 通长, 直锚, 镜像, 断面";
    // "梯段类型" drops down the nine types, each item's id its type code, under image 0.
    ASSERT_NE(formwork.flightTypeButton, nullptr);
    std::vector<int> ids;
    for (const ToolDropDown::Item& item : formwork.flightTypeButton->Items()) ids.push_back(item.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 21, 22, 23, 24}));
    EXPECT_EQ(formwork.flightTypeButton->Items()[5].text, L"ATa");
    EXPECT_EQ(formwork.flightTypeButton->Button()->ImageIndex(), 0);
    EXPECT_EQ(formwork.flightTypeButton->Button()->Placement() & 3, 1) << "image and text";
    formwork.canvas.Clear();
    full.canvas.Clear();
}

std::vector<CShape_LT_Duan*>* scriptedPick = nullptr;
bool Scripted(CShapeQuick_SPLT&, std::vector<CShape_LT_Duan*>* picked) {
    *picked = *scriptedPick;
    return true;
}

TEST_F(EditorCommands, OnTheDisplayTheTypeChoiceRunsOnTheCommandThreadAndChangesOnTheWindows) {
    form.canvas.Clear();
    form.Open(kStair);
    ASSERT_NE(form.canvas.Window(), nullptr);
    std::vector<CShape_LT_Duan*> picked = Pick({1});
    scriptedPick = &picked;
    const auto previous = Form_LT_SJ::PickFlights();
    Form_LT_SJ::PickFlights() = &Scripted;
    // The drop-down's choice: a menu command of the toolbar's window with the item's id (DT).
    SendMessageW(form.toolBar.Hwnd(), WM_COMMAND, 4, 0);
    for (int i = 0; i < 2000 && (FlightOf(1).TypeCode() != 4 || form.canvas.CommandRunning()); ++i) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    }
    EXPECT_EQ(FlightOf(1).TypeCode(), 4);
    EXPECT_EQ(form.canvas.modifiedCount, 1);
    Form_LT_SJ::PickFlights() = previous;
    answer = IDNO;
    SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
}

// The status bar at the editor's foot is left clear by the canvas, and says what "梯段" refused:
// a count past 1000; a word is no count and says nothing.
TEST_F(EditorCommands, OnTheDisplayTheStatusBarShowsBelowTheCanvasWithTheCountsRefusal) {
    form.canvas.Clear();
    form.Open(kStair);
    ASSERT_NE(form.statusBar, nullptr);
    RECT bar{}, canvas{};
    GetWindowRect(form.statusBar, &bar);
    GetWindowRect(form.canvasHost.Hwnd(), &canvas);
    EXPECT_GT(bar.bottom, bar.top);
    EXPECT_LE(canvas.bottom, bar.top) << "the canvas ends where the status bar begins";
    form.SetFlightCount(L"5000");
    wchar_t said[128] = {};
    SendMessageW(form.statusBar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(said));
    EXPECT_EQ(std::wstring(said), L"梯段 5000 不在 1～1000 之间，请重新输入");
    form.SetFlightCount(L"abc");
    SendMessageW(form.statusBar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(said));
    EXPECT_EQ(std::wstring(said), L"");
    answer = IDNO;
    SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
}

bool NoSeveral(CShapeQuick_SPLT&, std::vector<CShape_LT_Duan*>*) {
    ADD_FAILURE() << "断面 asks for one flight, not several";
    return false;
}

TEST_F(EditorCommands, OnTheDisplayTheSectionCommandPicksOneFlight) {
    form.canvas.Clear();
    form.Open(kStair);
    ASSERT_NE(form.canvas.Window(), nullptr);
    std::vector<CShape_LT_Duan*> picked = Pick({1});
    scriptedPick = &picked;
    const auto previousOne = Form_LT_SJ::PickFlight();
    const auto previousSeveral = Form_LT_SJ::PickFlights();
    Form_LT_SJ::PickFlight() = &Scripted;
    Form_LT_SJ::PickFlights() = &NoSeveral;
    form.OnSectionClick(nullptr, nullptr);
    for (int i = 0; i < 2000 && (!IsWindow(SectionEditor().Hwnd()) || form.canvas.CommandRunning()); ++i) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    }
    EXPECT_EQ(SectionEditor().flight, &FlightOf(1));
    EXPECT_EQ(SectionEditor().width, 1200);
    EXPECT_EQ(form.canvas.modifiedCount, 1);
    Form_LT_SJ::PickFlight() = previousOne;
    Form_LT_SJ::PickFlights() = previousSeveral;
    if (IsWindow(SectionEditor().Hwnd())) SendMessageW(SectionEditor().Hwnd(), WM_CLOSE, 0, 0);
    answer = IDNO;
    SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
    SectionEditor().SetFlight(nullptr, 0);
}

// What the toolbar's window hears of a menu it owns: the items of the menu put up, and the
// loop's idle notice, at which the menu is closed again.
struct MenuSeen {
    std::vector<UINT> ids;
    POINT at{};
    bool idle = false;
};
MenuSeen* menuSeen = nullptr;
LRESULT CALLBACK WatchMenu(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (menuSeen != nullptr && message == WM_INITMENUPOPUP) {
        auto menu = reinterpret_cast<HMENU>(wParam);
        for (int i = 0; i < GetMenuItemCount(menu); ++i) menuSeen->ids.push_back(GetMenuItemID(menu, i));
    }
    if (menuSeen != nullptr && message == WM_ENTERIDLE) {
        RECT placed{};
        GetWindowRect(reinterpret_cast<HWND>(lParam), &placed);
        menuSeen->at = {placed.left, placed.top};
        menuSeen->idle = true;
        EndMenu();
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST_F(EditorCommands, OnTheDisplayAClickOnTheFlightTypeButtonDropsDownTheNineTypes) {
    form.canvas.Clear();
    form.Open(kStair);
    const HWND bar = form.toolBar.Hwnd();
    ASSERT_NE(bar, nullptr);
    MenuSeen seen;
    menuSeen = &seen;
    SetWindowSubclass(bar, &WatchMenu, 0x66, 0);
    const RECT r = form.flightTypeButton->Button()->Bounds();
    ASSERT_GT(r.right, r.left) << "laid out";
    const LPARAM centre = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    SendMessageW(bar, WM_MOUSEMOVE, 0, centre);
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageW(bar, WM_LBUTTONUP, 0, centre); // the menu's loop runs in here until closed
    RemoveWindowSubclass(bar, &WatchMenu, 0x66);
    menuSeen = nullptr;
    EXPECT_TRUE(seen.idle) << "a menu loop ran for the toolbar's window";
    EXPECT_EQ(seen.ids, (std::vector<UINT>{1, 2, 3, 4, 5, 21, 22, 23, 24}));
    POINT corner{r.left, r.bottom};
    ClientToScreen(bar, &corner);
    EXPECT_EQ(seen.at.x, corner.x) << "under the button";
    EXPECT_EQ(seen.at.y, corner.y);
    EXPECT_EQ(form.canvas.modifiedCount, 0) << "closed without a choice: nothing";
    answer = IDNO;
    SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
}

// The measure's preview: where the cursor lies decides which way the dimension measures.
TEST(MeasureJig, UprightBesideTheBoxLevelAboveItAlongThePointsInside) {
    struct Case {
        sys::Point2d cursor;
        const wchar_t* text;
    } cases[] = {
        {{2000, 500}, L"400"},  // right of the box: the rise
        {{150, 2000}, L"300"},  // above it: the run
        {{150, 200}, L"500"},   // inside: along the points
    };
    for (const Case& c : cases) {
        CBiaoZhu_Jig2 jig({0, 0}, {300, 400});
        quicktest::StrokeSink sink;
        jig.Draw(&sink, c.cursor, POINT{});
        ASSERT_EQ(sink.texts.size(), 1u);
        EXPECT_EQ(sink.texts[0].text, c.text);
        EXPECT_EQ(sink.lastColor, 0xFF0000) << "the text in red after the white lines";
    }
    // Extension length 0: right of the box the extension lines are only the 100 that run past
    // the dimension line at x = 2000, not lines back to the measured points.
    CBiaoZhu_Jig2 jig({0, 0}, {300, 400});
    quicktest::StrokeSink sink;
    jig.Draw(&sink, {2000, 500}, POINT{});
    double left = 1e9, right = -1e9;
    for (const quicktest::Stroke& s : sink.strokes) {
        if (s.a == s.b) continue; // the text's anchor
        left = std::min({left, s.a.x, s.b.x});
        right = std::max({right, s.a.x, s.b.x});
    }
    EXPECT_NEAR(right, 2100.0, 1e-6);
    EXPECT_GT(left, 1900.0) << "nothing drawn back towards the points";
}

class DotSink final : public quicktest::StrokeSink {
public:
    void FillCircle(const sys::Point2d& c, double r) override {
        dots.push_back(c);
        radius = r;
    }
    std::vector<sys::Point2d> dots;
    double radius = 0;
};

TEST_F(EditorCommands, TheSectionCommandHandsTheFlightToTheSectionEditorWhoseCommitWritesItsFigures) {
    LT_DM_BianJi& editor = SectionEditor();
    ASSERT_TRUE(FlightOf(1).section.figures.empty());
    form.EditSection(form.canvas.Flights().at(1));
    EXPECT_EQ(form.canvas.modifiedCount, 1);
    EXPECT_EQ(editor.flight, &FlightOf(1));
    EXPECT_EQ(editor.width, 1200) << "width2 for an odd flight";
    ASSERT_EQ(editor.data.figures.size(), 2u) << "the default figures of an empty section";
    editor.BuildCanvas();

    // The background: the outline, and 9 dots a row 137.5 apart for W 1200 and C12@150.
    FlightOf(1).bottomBar = sys::RebarSpacingSpec::FromText(L"C12@150");
    DotSink sink;
    editor.canvas.DrawUnder(&sink, false);
    ASSERT_EQ(sink.dots.size(), 18u);
    std::vector<double> bottom;
    for (const sys::Point2d& d : sink.dots)
        if (d.y == 15.0) bottom.push_back(d.x);
    ASSERT_EQ(bottom.size(), 9u) << "a row";
    std::sort(bottom.begin(), bottom.end());
    EXPECT_EQ(bottom.front(), 50.0);
    EXPECT_DOUBLE_EQ(bottom[1] - bottom[0], 137.5);
    EXPECT_EQ(sink.radius, 6.0);

    editor.Commit();
    EXPECT_EQ(FlightOf(1).section.figures.size(), 2u) << "the figures written into the working copy";
    EXPECT_TRUE(db().stair->assemblies[1].flight->section.figures.empty()) << "not yet into the stair";
    form.Undo();
    EXPECT_TRUE(FlightOf(1).section.figures.empty()) << "the stair editor's undo takes it back";
    editor.SetFlight(nullptr, 0);
    editor.canvas.Clear();
}

// The section editor works on a flight of the stair editor's working copy; the stair editor's
// type change (or undo, or a scissor copy) replaces that object while the editor may be open.
TEST_F(EditorCommands, AFlightReplacedWhileTheSectionEditorIsOpenIsNeitherDrawnNorWritten) {
    LT_DM_BianJi& editor = SectionEditor();
    form.EditSection(form.canvas.Flights().at(1));
    editor.BuildCanvas();
    EXPECT_EQ(editor.LiveFlight(), &FlightOf(1));
    form.ChangeFlightType(Pick({1}), 2); // the old flight object is freed
    EXPECT_EQ(editor.LiveFlight(), nullptr);
    DotSink sink;
    editor.canvas.DrawUnder(&sink, false);
    EXPECT_TRUE(sink.dots.empty()) << "no background from a flight that is gone";
    EXPECT_TRUE(sink.strokes.empty());
    editor.Commit();
    EXPECT_TRUE(FlightOf(1).section.figures.empty()) << "nothing written into the flight that took its place";
    editor.SetFlight(nullptr, 0);
    editor.canvas.Clear();
}

TEST_F(EditorCommands, OnTheDisplayTheSectionEditorOpensOwnedByTheStairEditor) {
    form.canvas.Clear();
    form.Open(kStair);
    ASSERT_NE(form.Hwnd(), nullptr);
    form.EditSection(form.canvas.Flights().at(0));
    // The form keeps the handle of a window closed before: the window itself is asked.
    for (int i = 0; i < 500 && !IsWindow(SectionEditor().Hwnd()); ++i) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    }
    ASSERT_TRUE(IsWindow(SectionEditor().Hwnd()));
    wchar_t caption[32] = {};
    GetWindowTextW(SectionEditor().Hwnd(), caption, 32);
    EXPECT_EQ(std::wstring(caption), L"编辑楼梯断面");
    EXPECT_EQ(GetWindow(SectionEditor().Hwnd(), GW_OWNER), form.Hwnd());
    // "箍筋弯钩": image 4, its four items; the choice (a menu command of the editor's toolbar)
    // is kept and the command that picks figures starts.
    LT_DM_BianJi& editor = SectionEditor();
    ASSERT_NE(editor.hookButton, nullptr);
    EXPECT_EQ(editor.hookButton->Button()->ImageIndex(), 4);
    EXPECT_EQ(editor.hookButton->Button()->Tip(), L"箍筋弯钩");
    ASSERT_EQ(editor.hookButton->Items().size(), 4u);
    EXPECT_EQ(editor.hookButton->Items()[3].text, L"无钩");
    SendMessageW(editor.toolBar.Hwnd(), WM_COMMAND, 2, 0);
    EXPECT_EQ(editor.canvas.hookKind, 2);
    EXPECT_TRUE(editor.canvas.CommandRunning()) << "waiting for a figure";
    editor.canvas.StopCommand();
    EXPECT_FALSE(editor.canvas.CommandRunning());
    // Another flight's section asked for while the window is open: its figures are shown.
    GuJin_Base one;
    one.path = {sys::PolyVertex(25, 15), sys::PolyVertex(1175, 15)};
    FlightOf(1).section.figures = {one};
    form.EditSection(form.canvas.Flights().at(1));
    int shown = 0;
    for (const auto& entry : editor.canvas.shapes) shown += dynamic_cast<GuJin_TuY*>(entry->shape) != nullptr;
    EXPECT_EQ(shown, 1) << "flight 1's one figure, not flight 0's two defaults";
    SendMessageW(SectionEditor().Hwnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(FlightOf(0).section.figures.empty()) << "closed without 确定: nothing written";
    answer = IDNO;
    SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
    SectionEditor().SetFlight(nullptr, 0);
}

// Pumps the thread's messages until the condition holds (or about two seconds pass).
template <typename Condition>
bool PumpUntil(Condition done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    }
    return done();
}

// The strokes of a figure drawn under one part.
class PartStrokes final : public quicktest::StrokeSink {
public:
    explicit PartStrokes(std::intptr_t wanted) : wanted_(wanted) {}
    std::vector<quicktest::Stroke> found;

protected:
    void OnStroke(const sys::Point2d& a, const sys::Point2d& b) override {
        if (currentItem == wanted_) found.push_back({a, b});
    }

private:
    std::intptr_t wanted_;
};

// "箍筋弯钩" in the real windows: the choice starts the command, a click on a figure's band
// near its first vertex (the command waiting on its own thread) sets the start hook.
TEST_F(EditorCommands, OnTheDisplayAHookChosenIsSetOnTheClickedEndOfAFigure) {
    HostMainWindow host;
    ASSERT_NE(host.hwnd, nullptr);
    app.mainWindow = host.hwnd;
    form.canvas.Clear();
    form.Open(kStair);
    form.EditSection(form.canvas.Flights().at(0));
    LT_DM_BianJi& editor = SectionEditor();
    ASSERT_TRUE(PumpUntil([&] { return IsWindow(editor.Hwnd()) != 0 && editor.canvas.Window() != nullptr; }));
    editor.canvas.Redraw(); // the canvas takes its renderer from the main window
    ASSERT_NE(editor.canvas.renderer, nullptr);
    GuJin_TuY* figure = nullptr;
    for (const auto& entry : editor.canvas.shapes)
        if (auto* f = dynamic_cast<GuJin_TuY*>(entry->shape); f != nullptr && figure == nullptr) figure = f;
    ASSERT_NE(figure, nullptr);
    ASSERT_EQ(figure->path.size(), 2u) << "an AT flight's first default figure is straight";
    EXPECT_EQ(figure->startHook, 0);
    PartStrokes band(1);
    figure->Draw(&band, false);
    ASSERT_FALSE(band.found.empty());
    const quicktest::Stroke s = band.found.front();
    const sys::Point2d at = s.a + (s.b - s.a) * 0.2; // nearer the first vertex

    SendMessageW(editor.toolBar.Hwnd(), WM_COMMAND, 1, 0); // 180度弯钩
    ASSERT_TRUE(PumpUntil([&] { return editor.canvas.action != nullptr; })) << "the pick is asked for";
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    editor.canvas.OnButtonDown(1, x, y);
    editor.canvas.OnButtonUp(1, x, y);
    EXPECT_TRUE(PumpUntil([&] { return figure->startHook == 4; }));
    EXPECT_EQ(figure->endHook, 0);
    EXPECT_EQ(editor.canvas.undoStack.Size(), 1u);
    editor.canvas.StopCommand();
    SendMessageW(editor.Hwnd(), WM_CLOSE, 0, 0);
    answer = IDNO;
    SendMessageW(form.Hwnd(), WM_CLOSE, 0, 0);
    editor.SetFlight(nullptr, 0);
    app.mainWindow = nullptr;
}

// Figures drawn on the section canvas: a closed one clockwise is stored counter-clockwise,
// two points by the side the cursor left them, one point gives nothing; each one undo step.
TEST(SectionFigures, AClockwiseFigureIsStoredCounterClockwiseAndTwoPointsFollowTheCursorsSide) {
    LTDY_Quick canvas;
    Draw_ZhuJin jig;
    jig.mode = 4;
    jig.points = {{50, 15}, {50, 105}, {1150, 105}, {1150, 15}}; // clockwise
    AddDrawnFigure(canvas, jig);
    ASSERT_EQ(canvas.shapes.size(), 1u);
    auto* figure = dynamic_cast<GuJin_TuY*>(canvas.shapes[0]->shape);
    ASSERT_NE(figure, nullptr);
    ASSERT_EQ(figure->path.size(), 4u);
    EXPECT_EQ(figure->path[0].point.x, 1150.0);
    EXPECT_EQ(figure->path[0].point.y, 15.0) << "reversed";
    EXPECT_EQ(figure->startHook, 3);
    EXPECT_EQ(figure->endHook, 3);

    Draw_ZhuJin two;
    two.mode = 4;
    two.points = {{0, 0}, {1000, 0}};
    quicktest::StrokeSink sink;
    two.Draw(&sink, {1000, 300}, POINT{}); // the cursor left of the segment
    EXPECT_TRUE(two.sideFlag);
    EXPECT_FALSE(sink.strokes.empty()) << "the preview";
    AddDrawnFigure(canvas, two);
    auto* line = dynamic_cast<GuJin_TuY*>(canvas.shapes.at(1)->shape);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->path[0].point.x, 1000.0) << "swapped";

    Draw_ZhuJin one;
    one.points = {{0, 0}};
    AddDrawnFigure(canvas, one);
    EXPECT_EQ(canvas.shapes.size(), 2u);
    EXPECT_EQ(canvas.undoStack.Size(), 2u) << "the empty record dropped";
    auto live = [&] {
        int n = 0;
        for (const auto& entry : canvas.shapes) n += (entry->flags & sys::QuickDraw::kRemoved) == 0;
        return n;
    };
    canvas.Undo();
    EXPECT_EQ(live(), 1);
    canvas.Redo();
    RemoveFigures(canvas, {figure, line});
    EXPECT_EQ(live(), 0) << "deleted";
    canvas.Undo();
    EXPECT_EQ(live(), 2) << "one step brings both back";
    canvas.Clear();
}

} // namespace
} // namespace mirvale
