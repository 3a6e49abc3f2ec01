// The column rebar editor on a display: a bar dot of the section dragged with injected input
// onto a bar of the floor below relinks the bar position of the elevation, one undo takes
// back both views, "插筋" picked there is one undo step, "转下层" goes to the column below and, there, does nothing, and closing after
// an edit asks "保存修改？"; the stirrup view's check box hit by a click, and the tool bars at
// the first and at a wider size. With QUARNEL_EDITOR_SHOT set to a folder, screenshots are
// saved there for a person to look at.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/forms/clicked_tool_item.h"
#include "plugins/pellimor/rebar_editor/chong_lian_form.h"
#include "plugins/pellimor/rebar_editor/elevation_commands.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "plugins/pellimor/rebar_editor/tests/editor_fixture.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "plugins/pellimor/rebar_editor/view_left.h"
#include "plugins/pellimor/rebar_editor/view_right.h"
#include "tolvek/sys/quickcanvas/tool_get_point.h"
#include "tolvek/sys/quickgl/renderer_message.h"

namespace pellimor {
namespace {

using sys::Point2d;
using sys::QuickDraw;

void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > 10000) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// A point prompt that no click has answered yet. An answered prompt stays installed until the
// command thread asks again, so a click sent before then is lost.
bool FreshPointPromptOn(const sys::QuickDraw& view) {
    const auto* prompt = dynamic_cast<const sys::Tool_GetPoint*>(view.action);
    return prompt != nullptr && prompt->event != nullptr;
}

// The prompt that drags a rectangle from its first corner. A click goes through the X server and
// reaches the window some time after it is sent: until then the first corner's prompt is still
// installed and unanswered, so only the dragging jig tells the second prompt from the first.
bool SecondCornerPromptOn(const sys::QuickDraw& view) {
    return FreshPointPromptOn(view) && view.jig.load() != nullptr;
}

// The host's main window: it makes the canvases' OpenGL renderers.
LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == sys::QuickDraw::kRendererMessage) {
        bool handled = false;
        return sys::AnswerRendererMessage(wParam, lParam, handled);
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

std::vector<std::wstring> asked;
int answer = IDNO;
int RecordMessage(HWND, const wchar_t* text, const wchar_t*, UINT) {
    asked.push_back(text);
    return answer;
}

void Shot(const char* name) {
    const char* folder = std::getenv("QUARNEL_EDITOR_SHOT");
    if (folder == nullptr) return;
    EXPECT_TRUE(ownx::SaveScreen(std::string(folder) + "/" + name)) << name;
}

class RebarEditorWindow : public ::testing::Test, public testing::EditorProject {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        WNDCLASSW wc{};
        wc.lpfnWndProc = &MainProc;
        wc.lpszClassName = L"RebarEditorTestMain";
        RegisterClassW(&wc);
        project.app.mainWindow = CreateWindowExW(0, L"RebarEditorTestMain", L"main", WS_POPUP, 0, 0, 1200, 900,
                                                 nullptr, nullptr, nullptr, nullptr);
        asked.clear();
        answer = IDNO;
        Form_ZGangJin::Messages() = &RecordMessage;
    }
    void TearDown() override {
        form.reset();
        Pump();
        if (project.app.mainWindow != nullptr) DestroyWindow(project.app.mainWindow);
    }

    Form_ZGangJin& Open(CZhuGouJian& c) {
        form = std::make_unique<Form_ZGangJin>(&c);
        form->ShowModeless(project.app.mainWindow);
        Pump();
        SetForegroundWindow(form->Hwnd());
        EXPECT_TRUE(PumpUntil([this] { return form->leftView.renderer != nullptr && form->rightView.renderer != nullptr; }));
        Pump();
        return *form;
    }
    POINT OnScreen(QuickDraw& canvas, HWND host, const Point2d& world) {
        POINT p = canvas.WorldToScreen(world);
        ClientToScreen(host, &p);
        return p;
    }
    void ClickAt(POINT p) {
        PlatformInjectMouseMove(p.x, p.y, 0);
        Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        Pump();
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        Pump();
    }
    View_Left* DotA() {
        for (QuickDraw::IShape* s : CollectShapes(form->leftView))
            if (auto* dot = dynamic_cast<View_Left*>(s);
                dot != nullptr && dot->kind == kEditedBarDot && dot->position.x == 50 && dot->position.y == 50)
                return dot;
        return nullptr;
    }
    bool Closed() const { return form->Hwnd() == nullptr || !IsWindowVisible(form->Hwnd()); }

    std::unique_ptr<Form_ZGangJin> form;
};

TEST_F(RebarEditorWindow, ABarDotDraggedOntoABarBelowRelinksItAndOneUndoTakesBackBothViews) {
    Form_ZGangJin& editor = Open(column);
    wchar_t caption[32] = {};
    GetWindowTextW(editor.Hwnd(), caption, 32);
    EXPECT_STREQ(caption, L"柱编辑");
    View_Left* a = DotA();
    ASSERT_NE(a, nullptr);
    View_Right* v = editor.FindElevationShape(a->sourceBar);
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->hasDowel);
    Shot("rebar_editor_window.png");

    // Pick the dot (its grip appears), take the grip, drop it on LA.
    const POINT from = OnScreen(editor.leftView, editor.leftCanvas.Hwnd(), {50, 50});
    ClickAt(from);
    ASSERT_TRUE(PumpUntil([&] { return editor.leftView.selection.size() == 1; })) << "the dot is picked";
    // Not so soon that the second click makes a double click.
    const ULONGLONG picked = GetTickCount64();
    PumpUntil([&] { return GetTickCount64() - picked > 700; });
    ClickAt(from);
    const POINT to = OnScreen(editor.leftView, editor.leftCanvas.Hwnd(), {50, 80});
    PlatformInjectMouseMove((from.x + to.x) / 2, (from.y + to.y) / 2, 0);
    Pump();
    ClickAt(to);
    ASSERT_TRUE(PumpUntil([&] { return !editor.undoMasks.empty(); })) << "the drop ends the drag";
    EXPECT_EQ(editor.undoMasks, (std::vector<int>{3}));
    EXPECT_EQ(a->connectionOffset.x, 0) << "snapped onto LA";
    EXPECT_EQ(a->connectionOffset.y, 30);
    EXPECT_FALSE(v->hasDowel);
    EXPECT_TRUE(v->hasLower);
    Shot("rebar_editor_relinked.png");

    editor.OnUndoClick(nullptr, nullptr);
    EXPECT_TRUE(editor.undoMasks.empty());
    EXPECT_EQ(a->connectionOffset.y, 0) << "the section's record";
    EXPECT_TRUE(v->hasDowel) << "the elevation's record";
    EXPECT_FALSE(v->hasLower);
    editor.OnRedoClick(nullptr, nullptr);
    EXPECT_TRUE(v->hasLower);

    // 转下层 after an edit: the question, No, and the column below is edited.
    editor.OnLowerFloorClick(nullptr, nullptr);
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"保存当前柱修改？"}));
    EXPECT_EQ(transaction.commits, 0);
    ASSERT_EQ(editor.column, &lowerColumn);
    EXPECT_TRUE(editor.undoMasks.empty());
    EXPECT_EQ(CollectBarPositionShapes(editor.rightView).size(), 2u);
    Pump();
    Shot("rebar_editor_lower_floor.png");
    // There, with nothing below: nothing.
    editor.OnLowerFloorClick(nullptr, nullptr);
    EXPECT_EQ(editor.column, &lowerColumn);
    EXPECT_EQ(asked.size(), 1u);

    // Back up, an edit, and the close box: "保存修改？", No writes nothing.
    editor.OnUpperFloorClick(nullptr, nullptr);
    ASSERT_EQ(editor.column, &column);
    a = DotA();
    ASSERT_NE(a, nullptr);
    a->MoveGrip(nullptr, {3, 33}, nullptr, 0, &editor.leftView);
    PostMessageW(editor.Hwnd(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Closed(); }));
    EXPECT_EQ(asked.back(), L"保存修改？");
    EXPECT_EQ(transaction.commits, 0);
    EXPECT_EQ(column.locked, 0);
}

TEST_F(RebarEditorWindow, StubLengthsPickedOnTheElevationAreOneUndoStepOfIt) {
    Form_ZGangJin& editor = Open(column);
    const std::vector<View_Right*> positions = CollectBarPositionShapes(editor.rightView);
    ASSERT_EQ(positions.size(), 2u);
    View_Right* a = positions[0];
    editor.OnStubLengthClick(nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return editor.rightView.action != nullptr; })) << "the command prompts";
    // Pick A's bar in the middle of its run.
    const POINT at = OnScreen(editor.rightView, editor.rightCanvas.Hwnd(), {a->x, 2000});
    ClickAt(at);
    Shot("rebar_editor_stub_pick.png");
    // The right button ends the selection.
    PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
    Pump();
    PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
    Pump();
    ASSERT_TRUE(PumpUntil([&] { return !editor.undoMasks.empty(); }));
    ASSERT_TRUE(PumpUntil([&] { return !editor.rightView.CommandRunning(); })) << "one selection ends it";
    EXPECT_EQ(editor.undoMasks, (std::vector<int>{2}));
    EXPECT_EQ(a->current.bar->runs[0].bottom, 1500) << "the last picked takes the first value";
    EXPECT_EQ(a->dowel.bar->runs[0].top, 1500);
    Shot("rebar_editor_stub_length.png");
    editor.Undo();
    EXPECT_EQ(a->current.bar->runs[0].bottom, 500);
    EXPECT_EQ(a->dowel.bar->runs[0].top, 500);
    EXPECT_TRUE(editor.undoMasks.empty());
}

TEST_F(RebarEditorWindow, ADowelLengthPickedOnTheElevationIsOneUndoStepOfIt) {
    Form_ZGangJin& editor = Open(column);
    const std::vector<View_Right*> positions = CollectBarPositionShapes(editor.rightView);
    ASSERT_EQ(positions.size(), 2u);
    View_Right* a = positions[0];
    ASSERT_TRUE(a->hasDowel);
    editor.OnDowelLengthClick(nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return editor.rightView.action != nullptr; })) << "the command prompts";
    ClickAt(OnScreen(editor.rightView, editor.rightCanvas.Hwnd(), {a->x, 2000}));
    PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
    Pump();
    PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
    Pump();
    ASSERT_TRUE(PumpUntil([&] { return !editor.undoMasks.empty(); }));
    ASSERT_TRUE(PumpUntil([&] { return !editor.rightView.CommandRunning(); })) << "one selection ends it";
    EXPECT_EQ(editor.undoMasks, (std::vector<int>{2}));
    EXPECT_EQ(a->dowel.bar->barSet.dowelDepth, 1000) << "the remembered 1000";
    EXPECT_EQ(a->dowel.bar->runs[0].bottom, column.section.bottomOffset - 1000);
    Shot("rebar_editor_dowel_length.png");
    editor.Undo();
    EXPECT_EQ(a->dowel.bar->runs[0].bottom, -600);
    EXPECT_TRUE(editor.undoMasks.empty());
}

TEST_F(RebarEditorWindow, OneUndoAfterAReconnectionUndoesOneRecordInEachView) {
    Form_ZGangJin::AskConnectDistance() = [](HWND, std::wstring&) { return true; }; // "H/6" as shown
    Form_ZGangJin& editor = Open(column);
    View_Right* a = CollectBarPositionShapes(editor.rightView).front();
    View_Left* dot = DotA();
    editor.OnReconnectClick(nullptr, nullptr);
    EXPECT_EQ(editor.undoMasks, (std::vector<int>{3}));
    EXPECT_TRUE(a->hasLower);
    EXPECT_EQ(dot->connectionOffset.y, 30);
    Pump();
    Shot("rebar_editor_reconnected.png");
    editor.OnUndoClick(nullptr, nullptr);
    EXPECT_TRUE(a->hasDowel);
    EXPECT_EQ(dot->connectionOffset.y, 0);
    editor.OnUndoClick(nullptr, nullptr); // nothing left: nothing
    EXPECT_TRUE(a->hasDowel);
    EXPECT_EQ(editor.redoMasks, (std::vector<int>{3}));
}

TEST_F(RebarEditorWindow, AJointRectangleDrawnOnTheElevationSetsTheChosenKind) {
    Form_ZGangJin& editor = Open(column);
    View_Right* a = CollectBarPositionShapes(editor.rightView).front();
    LapJointTypeIndex() = 0; // 对焊, as the pop-up would leave it
    editor.OnJointConfirmed(nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return FreshPointPromptOn(editor.rightView); }));
    ClickAt(OnScreen(editor.rightView, editor.rightCanvas.Hwnd(), {a->x - 100, 200}));
    ASSERT_TRUE(PumpUntil([&] { return SecondCornerPromptOn(editor.rightView); })) << "the second corner";
    PlatformInjectMouseMove(OnScreen(editor.rightView, editor.rightCanvas.Hwnd(), {a->x + 60, 700}).x,
                            OnScreen(editor.rightView, editor.rightCanvas.Hwnd(), {a->x + 60, 700}).y, 0);
    Pump();
    ClickAt(OnScreen(editor.rightView, editor.rightCanvas.Hwnd(), {a->x + 100, 800}));
    ASSERT_TRUE(PumpUntil([&] { return !editor.undoMasks.empty(); }));
    EXPECT_EQ(a->current.bar->barSet.jointType, 1) << "A's bottom (500) lies in the rectangle";
    EXPECT_EQ(a->current.bar->barSet.jointLength, 0);
    EXPECT_EQ(CollectBarPositionShapes(editor.rightView)[1]->current.bar->barSet.jointType, 2) << "B does not";
    ASSERT_TRUE(PumpUntil([&] { return !editor.rightView.CommandRunning(); }));
}

// Only clicks are the joint rectangle's corners: a text typed at either corner, a point written
// as x,y among them, ends the command as a cancel does, no bar changed and nothing said.
TEST_F(RebarEditorWindow, ATextTypedAtAJointCornerEndsTheCommandWithNoChange) {
    Form_ZGangJin& editor = Open(column);
    View_Right* a = CollectBarPositionShapes(editor.rightView).front();
    const int before = a->current.bar->barSet.jointType;
    LapJointTypeIndex() = 0; // 对焊
    const std::wstring x = std::to_wstring(std::lround(a->x) + 100);
    const struct {
        bool firstClicked;
        std::wstring typed;
    } cases[] = {{false, L"abc"}, {false, x + L",200"}, {true, x + L",800"}, {true, L"800"}};
    double cornerY = 200; // a click apart from the last, which would make a double click
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.typed);
        editor.OnJointConfirmed(nullptr, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return FreshPointPromptOn(editor.rightView); })) << name;
        if (c.firstClicked) {
            ClickAt(OnScreen(editor.rightView, editor.rightCanvas.Hwnd(), {a->x - 100, cornerY}));
            cornerY += 100;
            ASSERT_TRUE(PumpUntil([&] { return SecondCornerPromptOn(editor.rightView); })) << name;
        }
        SetFocus(editor.rightView.Window());
        project.app.prompts.clear();
        for (wchar_t ch : c.typed)
            PlatformInjectChar(ch, 0);
        PlatformInjectKey(VK_RETURN, TRUE, 0, 0);
        PlatformInjectKey(VK_RETURN, FALSE, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return !editor.rightView.CommandRunning(); })) << name;
        EXPECT_TRUE(editor.undoMasks.empty()) << name;
        EXPECT_EQ(a->current.bar->barSet.jointType, before) << name;
        EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{}) << name;
    }
}

TEST_F(RebarEditorWindow, SaveAndCloseLocksTheColumnWithoutAsking) {
    Form_ZGangJin& editor = Open(column);
    DotA()->MoveGrip(nullptr, {3, 33}, nullptr, 0, &editor.leftView);
    editor.OnSaveClick(nullptr, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return Closed(); }));
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(column.locked, 1);
    EXPECT_GE(transaction.commits, 1);
}

TEST_F(RebarEditorWindow, TheCappingPopUpOpensUnderItsButton) {
    Form_ZGangJin& editor = Open(column);
    ASSERT_NE(editor.capButton, nullptr);
    const RECT b = editor.capButton->Bounds();
    POINT centre{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
    ClientToScreen(editor.toolBar2.Hwnd(), &centre);
    ClickAt(centre);
    ASSERT_TRUE(PumpUntil([&] { return editor.capDropDown.Hwnd() != nullptr && IsWindowVisible(editor.capDropDown.Hwnd()); }));
    Shot("rebar_editor_capping.png");
    RECT shown{};
    GetWindowRect(editor.capDropDown.Hwnd(), &shown);
    POINT corner{b.left, b.bottom};
    ClientToScreen(editor.toolBar2.Hwnd(), &corner);
    EXPECT_EQ(shown.left, corner.x) << "at the button's lower left corner";
    EXPECT_EQ(shown.top, corner.y);
}

// The editor's drop-downs open at the clicked item's lower left corner on the screen; a click
// from a control that is no tool bar names no item, so the control's own corner is taken.
TEST_F(RebarEditorWindow, ADropDownOpensUnderTheClickedToolItem) {
    Form_ZGangJin& editor = Open(column);
    ASSERT_NE(editor.capButton, nullptr);
    const RECT b = editor.capButton->Bounds();
    ASSERT_GT(b.bottom, b.top);
    POINT corner{b.left, b.bottom};
    ClientToScreen(editor.toolBar2.Hwnd(), &corner);
    const POINT at = BelowClickedToolItem(&editor.toolBar2, editor.capButton);
    EXPECT_EQ(at.x, corner.x);
    EXPECT_EQ(at.y, corner.y);
    const RECT item = ClickedToolItemBounds(&editor.toolBar2, editor.capButton);
    EXPECT_EQ(item.left, b.left);
    EXPECT_EQ(item.top, b.top);
    EXPECT_EQ(item.right, b.right);
    EXPECT_EQ(item.bottom, b.bottom);

    RECT frame{};
    GetWindowRect(editor.Hwnd(), &frame);
    const POINT fromForm = BelowClickedToolItem(&editor, editor.capButton);
    EXPECT_EQ(fromForm.x, frame.left);
    EXPECT_EQ(fromForm.y, frame.top);
    const RECT none = ClickedToolItemBounds(&editor, editor.capButton);
    EXPECT_EQ(none.right - none.left, 0);
    EXPECT_EQ(none.bottom - none.top, 0);
    const POINT nowhere = BelowClickedToolItem(nullptr, nullptr);
    EXPECT_EQ(nowhere.x, 0);
    EXPECT_EQ(nowhere.y, 0);
}

// The tool bars are one row each, laid out again with their panels: at the first size (0.618
// of the main window, 40 % for the section) the rows run past both panels; a wider window
// shows every item of both.
TEST_F(RebarEditorWindow, AWiderWindowShowsEveryToolBarItem) {
    Form_ZGangJin& editor = Open(column);
    Shot("rebar_editor_tool_bars_first_size.png");
    const auto fits = [&](ui::ToolBar& bar) {
        RECT client{};
        GetClientRect(bar.Hwnd(), &client);
        return !bar.Items().empty() && bar.Items().back()->Bounds().right <= client.right;
    };
    for (ui::ToolBar* bar : {&editor.toolBar1, &editor.toolBar2})
        for (const auto& item : bar->Items()) EXPECT_EQ(item->Bounds().top, bar->Items().front()->Bounds().top);
    EXPECT_FALSE(fits(editor.toolBar2)) << "a 436-pixel panel holds about half of the elevation's row";
    RECT frame{};
    GetWindowRect(editor.Hwnd(), &frame);
    SetWindowPos(editor.Hwnd(), nullptr, 40, frame.top, 1340, frame.bottom - frame.top, SWP_NOZORDER);
    ASSERT_TRUE(PumpUntil([&] { return fits(editor.toolBar1) && fits(editor.toolBar2); }));
    Pump();
    Shot("rebar_editor_tool_bars_wide.png");
}

TEST_F(RebarEditorWindow, TheStirrupViewShowsItsLevelsAndAClickOnItsBoxLetsThemRunOn) {
    // The lower column, alike in section with the column above, with one hooked hoop.
    const sys::PolyVertex hoop[] = {{25, 25}, {575, 25}, {575, 575}, {25, 575}, {25, 25}};
    for (CZhuGouJian* c : {&lowerColumn, &column}) {
        c->section.stirrupSpec.Parse(L"C10@100/200");
        c->sectionStirrups = {GuJin_Base(hoop, 5, c->section.stirrupSpec, 3, 3, nullptr)};
    }
    lowerColumn.section.topDeduction = 500;
    lowerColumn.section.bottomDenseLength = 500;
    lowerColumn.section.topDenseLength = 500;
    lowerColumn.stirrupRebarIds = {0x9999};
    const auto ownDots = lowerColumn.sectionBarDots;
    lowerColumn.sectionBarDots = column.sectionBarDots;
    Form_ZGangJin& editor = Open(lowerColumn);
    View_GuJin* stirrups = editor.rightView.FindStirrupView();
    ASSERT_NE(stirrups, nullptr);
    ASSERT_TRUE(stirrups->offersExtension);
    EXPECT_GT(stirrups->StirrupLevels().size(), 10u);
    editor.rightView.Redraw();
    Pump();
    Shot("rebar_editor_stirrups.png");

    const double top = editor.rightView.columnTopY;
    ClickAt(OnScreen(editor.rightView, editor.rightCanvas.Hwnd(), {455, top + 25}));
    ASSERT_TRUE(PumpUntil([&] { return stirrups->extensionHeight != 0; })) << "the box was hit";
    EXPECT_EQ(editor.undoMasks, (std::vector<int>{2}));
    EXPECT_EQ(stirrups->topJointHeight, 0);
    Pump();
    Shot("rebar_editor_stirrups_run_on.png");
    editor.Undo();
    EXPECT_EQ(stirrups->extensionHeight, 0);
    EXPECT_EQ(stirrups->topJointHeight, 500);

    lowerColumn.sectionBarDots = ownDots;
    lowerColumn.stirrupRebarIds.clear();
    lowerColumn.sectionStirrups.clear();
    column.sectionStirrups.clear();
}

// The reconnection dialog from its template: caption "重连", 确定 its default button, the box
// showing the distance expression; 确定 keeps what was typed, 取消 keeps nothing.
struct ReconnectRun {
    int button = ChongLianForm::kOk;
    std::wstring caption, shown;
    LRESULT defaultId = 0;
};
ReconnectRun g_reconnect;
void CALLBACK DriveReconnectDialog(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND active = GetActiveWindow();
    if (dynamic_cast<ChongLianForm*>(ui::Control::FromHwnd(active)) == nullptr) return;
    KillTimer(nullptr, timer);
    wchar_t text[64] = {};
    GetWindowTextW(active, text, 64);
    g_reconnect.caption = text;
    GetDlgItemTextW(active, ChongLianForm::kDistanceBox, text, 64);
    g_reconnect.shown = text;
    g_reconnect.defaultId = SendMessageW(active, DM_GETDEFID, 0, 0);
    SetDlgItemTextW(active, ChongLianForm::kDistanceBox, L"H/5");
    SendMessageW(GetDlgItem(active, g_reconnect.button), BM_CLICK, 0, 0);
}

TEST(ReconnectionDialog, IsBuiltFromItsTemplateAndKeepsTheTypedTextOnConfirmOnly) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    {
        g_reconnect = {};
        ChongLianForm dialog;
        dialog.connectText = L"H/6";
        SetTimer(nullptr, 0, 100, &DriveReconnectDialog);
        EXPECT_EQ(dialog.ShowDialog(nullptr), 1);
        EXPECT_EQ(g_reconnect.caption, L"重连");
        EXPECT_EQ(g_reconnect.shown, L"H/6");
        EXPECT_EQ(LOWORD(g_reconnect.defaultId), ChongLianForm::kOk);
        EXPECT_EQ(dialog.connectText, L"H/5");
    }
    {
        g_reconnect = {};
        g_reconnect.button = ChongLianForm::kCancel;
        ChongLianForm dialog;
        dialog.connectText = L"H/6";
        SetTimer(nullptr, 0, 100, &DriveReconnectDialog);
        EXPECT_EQ(dialog.ShowDialog(nullptr), 0);
        EXPECT_EQ(dialog.connectText, L"H/6");
    }
}

} // namespace
} // namespace pellimor
