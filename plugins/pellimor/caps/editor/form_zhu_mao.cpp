/*
 * Runs the cap editor's window: a tool bar, a canvas and a status bar around one cap. OnLoad
 * attaches the canvas to its host control's window and loads the cap into it, the tool buttons
 * start commands on the canvas, and closing offers to store the result through SaveToCap. Until
 * then the edits live in the canvas. The window size is kept in two globals, so the next editor
 * opened in the same process starts with it.
 */
#include "plugins/pellimor/caps/editor/form_zhu_mao.h"

#include <algorithm>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/cap_editor_save.h"
#include "plugins/pellimor/caps/editor/cap_editor_bars.h"
#include "plugins/pellimor/caps/editor/zhu_mao_ce_shi_fu_shi_shape.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/views/form_lj_syt.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/ui/plugin/form_status_bar.h"
#include "tolvek/ui/plugin/opening_editor_size.h"
#include "tolvek/ui/plugin/window_thread_call.h"

namespace pellimor {

// Negative means no size is known yet. OnLoad tests the width alone, so the two values have to be
// set together.
std::int32_t capEditorWidth = -1;
std::int32_t capEditorHeight = -1;

namespace {

constexpr int kTextOnly = 2;
constexpr int kImageOnly = 0;
// The module's strip of nine 16 × 16 cells; the editor uses measure (2), undo (6), redo (7).
constexpr int kToolStrip = 181;
constexpr int kMeasureImage = 2;
constexpr int kUndoImage = 6;
constexpr int kRedoImage = 7;

int ShowMessage(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    return MessageBoxW(owner, text, caption, type);
}

} // namespace

LRESULT ZhuMaoCanvasHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Work that RunOnUiThread sends to this window arrives as the message kRunHere and is run
    // here, ahead of any other handling. Both ends must use the same message number.
    if (ui::RunSentWindowCall(message, kRunHere, lParam)) return 1;
    // Key messages go to the window with the focus, so Delete starts the command only while the
    // canvas has it.
    if (message == WM_KEYDOWN && wParam == VK_DELETE) {
        canvas_.RunCommand(&Form_ZhuMao::DeleteCommand, false);
        return 0;
    }
    return Control::WndProc(message, wParam, lParam);
}

void ZhuMaoCanvasHost::RunOnUiThread(const std::function<void()>& fn) {
    ui::RunOnWindowThread(hwnd_, kRunHere, fn);
}

// Returns a reference so that the function can be replaced, for example to answer the closing
// question without showing a box. The static is shared by all forms.
Form_ZhuMao::MessageFunction& Form_ZhuMao::Messages() {
    static MessageFunction function = &ShowMessage;
    return function;
}

Form_ZhuMao::Form_ZhuMao(CZhuMao_ZuJian* edited) : cap(edited) {
    canvas.SetOwner(this);
    // The cap may be null: the grades then keep their initial values, and OnLoad and SaveToCap
    // skip the work that needs a cap.
    if (cap != nullptr) {
        cap->GetProperty(1001, &seismicGrade);
        cap->GetProperty(1002, &concreteGrade);
    }
    SetText(L"柱帽编辑");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMinimizeBox(false);
    toolBar.SetBounds(0, 0, 900, 24);
    toolBar.SetImageSize(24, 24);
    toolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ZhuMao::OnUndoClick), kUndoImage, kImageOnly, 0);
    toolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ZhuMao::OnRedoClick), kRedoImage, kImageOnly, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"主筋", ui::MakeEventHandler(this, &Form_ZhuMao::OnMainBarClick), 0, kTextOnly, 0);
    toolBar.AddButton(L"水平筋", ui::MakeEventHandler(this, &Form_ZhuMao::OnPanelHoopClick), 0, kTextOnly, 0);
    toolBar.AddButton(L"放射筋", ui::MakeEventHandler(this, &Form_ZhuMao::OnRadialBarClick), 0, kTextOnly, 0);
    toolBar.AddButton(L"倾角箍", ui::MakeEventHandler(this, &Form_ZhuMao::OnSlopeHoopClick), 0, kTextOnly, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"放射筋上弯钩", ui::MakeEventHandler(this, &Form_ZhuMao::OnTopHookClick), 0, kTextOnly, 0);
    toolBar.AddButton(L"放射筋下弯钩", ui::MakeEventHandler(this, &Form_ZhuMao::OnBottomHookClick), 0, kTextOnly, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"切割", ui::MakeEventHandler(this, &Form_ZhuMao::OnCutClick), 0, kTextOnly, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ZhuMao::OnMeasureClick), kMeasureImage, kImageOnly, 0);
    AddChild(&toolBar);
    AddChild(&canvasHost);
}

Form_ZhuMao::~Form_ZhuMao() {
    // The canvas stops a command that still runs and frees its shapes before its window goes.
    canvas.Clear();
    canvas.Detach();
}

void Form_ZhuMao::OnLoad() {
    if (capEditorWidth < 0) {
        sys::Application* host = sys::AppInstance();
        const SIZE size = ui::OpeningEditorSize(host != nullptr ? host->GetMainWindow() : nullptr);
        capEditorWidth = size.cx;
        capEditorHeight = size.cy;
    }
    toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    SetSize(capEditorWidth, capEditorHeight);
    // The canvas needs the host control's window, which is why attaching waits until here. The
    // second test keeps an attached canvas from being attached again. Loading comes afterwards.
    if (canvasHost.Hwnd() != nullptr && canvas.Window() == nullptr) canvas.Attach(canvasHost.Hwnd(), 3);
    if (cap != nullptr) {
        if (sys::Database* database = OpenDatabase()) canvas.LoadComponent(*database, *cap);
    }
    if (statusBar == nullptr) statusBar = ui::CreateFormStatusBar(Hwnd());
    Form::OnLoad();
}

void Form_ZhuMao::OnSize(int width, int height) {
    Form::OnSize(width, height);
    const int bar = toolBar.LayoutInParent();
    const int status = ui::LaidOutStatusBarHeight(statusBar);
    // The canvas gets the height the two bars leave: 700 with a tool bar of 30 and a status bar of
    // 22 gives 648. The max keeps the height from going negative in a very low window.
    canvasHost.SetBounds(0, bar, width, std::max(0, height - status - bar));
}

void Form_ZhuMao::OnClosed() {
    // The size is read before the base class handles the closing, and only while there is a window
    // to ask. In window state 1 the size stored earlier is kept.
    if (Hwnd() != nullptr && GetWindowState() != 1) {
        RECT box{};
        GetWindowRect(Hwnd(), &box);
        capEditorWidth = box.right - box.left;
        capEditorHeight = box.bottom - box.top;
    }
    Form::OnClosed();
}

LRESULT Form_ZhuMao::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE && canvas.HasUnsavedEdits()) {
        const int answer = Messages()(Hwnd(), L"保存修改？", L"柱帽", MB_YESNOCANCEL);
        // Returning here keeps WM_CLOSE from the base class, so the window stays open and a
        // running command goes on undisturbed. Yes and No both fall through to the normal closing;
        // No leaves the cap as it was.
        if (answer == IDCANCEL) return 0;
        // A command still waiting for a point would otherwise change the canvas being saved.
        canvas.StopCommand();
        if (answer == IDYES) SaveToCap();
    }
    return Form::WndProc(message, wParam, lParam);
}

bool Form_ZhuMao::SaveToCap() {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || cap == nullptr) return false;
    // These are pointers into the canvas's shapes, so the canvas must not change or be cleared
    // until SaveCapEdits has returned.
    CapEditorBars bars = CollectCapEditorBars(canvas);
    const ZhuMao_CeShi_FuShi_Shape& data = canvas.GetCeShiData();
    CapEditorDataShape shape;
    shape.parameters.AssignValues(data.parameters);
    shape.customOutline = data.outlineCut;
    shape.outerOutline = data.outerOutline;
    return SaveCapEdits(*database, *cap, shape, bars);
}

void Form_ZhuMao::OnUndoClick(ui::Control*, void*) {
    // The command is stopped first because it may be working with shapes of the state that undo is
    // about to replace. Redraw comes last so that it shows the restored state; redo keeps the same
    // order.
    canvas.StopCommand();
    canvas.UndoEdit();
    canvas.Redraw();
}

void Form_ZhuMao::OnRedoClick(ui::Control*, void*) {
    canvas.StopCommand();
    canvas.RedoEdit();
    canvas.Redraw();
}

// These handlers hold no state: each passes a command function to the canvas, which runs it and
// can end it through StopCommand.
void Form_ZhuMao::OnMainBarClick(ui::Control*, void*) { canvas.RunCommand(&MainBarCommand, false); }
void Form_ZhuMao::OnPanelHoopClick(ui::Control*, void*) { canvas.RunCommand(&PanelHoopCommand, false); }
void Form_ZhuMao::OnRadialBarClick(ui::Control*, void*) { canvas.RunCommand(&RadialBarCommand, false); }
void Form_ZhuMao::OnSlopeHoopClick(ui::Control*, void*) { canvas.RunCommand(&SlopeHoopCommand, false); }
void Form_ZhuMao::OnTopHookClick(ui::Control*, void*) { canvas.RunCommand(&TopHookCommand, false); }
void Form_ZhuMao::OnBottomHookClick(ui::Control*, void*) { canvas.RunCommand(&BottomHookCommand, false); }
void Form_ZhuMao::OnCutClick(ui::Control*, void*) { canvas.RunCommand(&CutCommand, false); }
void Form_ZhuMao::OnMeasureClick(ui::Control*, void*) { canvas.RunCommand(&DimensionMeasureCommand, false); }

} // namespace pellimor
