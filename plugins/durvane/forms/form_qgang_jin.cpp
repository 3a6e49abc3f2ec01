/*
 * Runs the wall editing window: two halves in a split, the plan with its tool bar and the
 * elevation with its own. SplitWallBars fills the lists of bar copies during construction, and
 * OnLoad then attaches the two views to their panels and builds the shapes. Most tool bar handlers
 * only pass a command to the elevation view, while a click on the plan goes through ShowSegmentAt
 * to change the segment shown. editCount, stepped here by undo and redo, decides whether closing
 * asks about saving. Size and split position are kept in the module's values for the next form.
 */
#include "plugins/durvane/forms/form_qgang_jin.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/wall_editor_commands.h"
#include "plugins/durvane/vertbars/segment_row_geometry.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/ui/control/event_args.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/form_status_bar.h"
#include "tolvek/ui/plugin/opening_editor_size.h"
#include "tolvek/ui/plugin/window_thread_call.h"

namespace durvane {

namespace {

constexpr int kFormQgangJinImageOnly = 0;
constexpr int kImageAndText = 1;
constexpr int kFormQgangJinTextOnly = 2;
// Each tool bar loads its own strip, so an image index counts within that bar: 0 is 撤销 on the plan
// bar but 接头 on the elevation bar.
constexpr int kPlanStrip = 111;
constexpr int kElevationStrip = 110;

} // namespace

// The one instance is made at the first call and shared by every form; the reference lets callers
// change it in place.
WallEditorValues& ModuleWallEditorValues() {
    static WallEditorValues values;
    return values;
}

// Returned by reference, so assigning to the result replaces the function that OnClosing calls.
Form_QGangJin::MessageFunction& Form_QGangJin::Messages() {
    static MessageFunction function = &MessageBoxW;
    return function;
}

void WallPlanPanel::OnMouseDown(int button, int x, int y) {
    Control::OnMouseDown(button, x, y);
    // Only the left button (code 1) chooses.
    if (button != 1 || form == nullptr) return;
    if (form->ShowSegmentAt(form->planView.ScreenToWorld(x, y))) form->planView.Redraw();
}

LRESULT WallElevationPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A call sent from a command is run here, on the thread that owns the panel's window, and goes
    // no further.
    if (ui::RunSentWindowCall(message, CQiangGouJian_CS_Fu::kRunOnCanvasMessage, lParam)) return 0;
    if (message == WM_KEYDOWN && wParam == VK_DELETE && form != nullptr) {
        form->elevationView.RunCommand(CmdDeleteSelected, true);
        return 0;
    }
    return Control::WndProc(message, wParam, lParam);
}

Form_QGangJin::Form_QGangJin(CQiangGouJian* edited) : wall(edited) {
    planPanel.form = this;
    elevationPanel.form = this;
    elevationView.form = this;
    planView.form = this;
    planToolBar.SetBounds(0, 0, 900, 24);
    planToolBar.SetImageSize(24, 24);
    elevationToolBar.SetBounds(0, 0, 900, 24);
    elevationToolBar.SetImageSize(24, 24);

    // The lists are filled before any window exists; OnLoad builds the views afterwards.
    SplitWallBars();

    SetText(L"墙编辑");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMinimizeBox(true);
    SetMaximizeBox(true);

    planToolBar.AddButton(L"重连", ui::MakeEventHandler(this, &Form_QGangJin::OnReconnect), 0, kFormQgangJinTextOnly, 0);
    horizontalBox = planToolBar.AddCheckBox(L"水平筋", true, kImageAndText, 0);
    horizontalBox->CheckedChanged = ui::MakeEventHandler(this, &Form_QGangJin::OnShowChanged);
    verticalBox = planToolBar.AddCheckBox(L"立筋", true, kImageAndText, 0);
    verticalBox->CheckedChanged = ui::MakeEventHandler(this, &Form_QGangJin::OnShowChanged);
    planToolBar.AddSeparator();
    planToolBar.AddButton(L"撤销", ui::MakeEventHandler(this, &Form_QGangJin::OnUndoClick), 0, kFormQgangJinImageOnly, 0);
    planToolBar.AddButton(L"重做", ui::MakeEventHandler(this, &Form_QGangJin::OnRedoClick), 1, kFormQgangJinImageOnly, 0);

    elevationToolBar.AddButton(L"弯钩", ui::MakeEventHandler(this, &Form_QGangJin::OnHooks), 5, kImageAndText, 0);
    topClosingButton = elevationToolBar.AddButton(L"封顶", ui::MakeEventHandler(this, &Form_QGangJin::OnTopClosing), 2,
                                                  kImageAndText, 0);
    // The drop-down fires this after storing its boxes, so the command starts with the confirmed
    // values in place.
    topClosingForm.confirm = ui::MakeEventHandler(this, &Form_QGangJin::OnTopClosingConfirmed);
    elevationToolBar.AddButton(L"插筋", ui::MakeEventHandler(this, &Form_QGangJin::OnDowels), 6, kImageAndText, 0);
    elevationToolBar.AddButton(L"延伸", ui::MakeEventHandler(this, &Form_QGangJin::OnExtend), 7, kImageAndText, 0);
    jointButton = elevationToolBar.AddButton(L"接头", ui::MakeEventHandler(this, &Form_QGangJin::OnJoint), 0,
                                             kImageAndText, 0);
    jointTypeForm.Accepted = ui::MakeEventHandler(this, &Form_QGangJin::OnJointChosen);
    elevationToolBar.AddButton(L"拉通", ui::MakeEventHandler(this, &Form_QGangJin::OnRemoveJoints), 1, kImageAndText,
                               0);
    elevationToolBar.AddButton(L"标注", ui::MakeEventHandler(this, &Form_QGangJin::OnDimension), 3, kImageAndText, 0);
    elevationToolBar.AddButton(L"直线", ui::MakeEventHandler(this, &Form_QGangJin::OnDrawLines), 8, kImageAndText, 0);
    elevationToolBar.AddSeparator();
    elevationToolBar.AddButton(L"拆分组", ui::MakeEventHandler(this, &Form_QGangJin::OnSplitGroups), 0, kFormQgangJinTextOnly, 0);
    elevationToolBar.AddButton(L"合并组", ui::MakeEventHandler(this, &Form_QGangJin::OnMergeGroups), 0, kFormQgangJinTextOnly, 0);
    elevationToolBar.AddButton(L"复制水平筋", ui::MakeEventHandler(this, &Form_QGangJin::OnCopyHorizontalBars), 0,
                               kFormQgangJinTextOnly, 0);
    elevationToolBar.AddButton(L"打断水平筋", ui::MakeEventHandler(this, &Form_QGangJin::OnBreakHorizontalBar), 0,
                               kFormQgangJinTextOnly, 0);
    elevationToolBar.AddSeparator();
    elevationToolBar.AddButton(L"确定并关闭", ui::MakeEventHandler(this, &Form_QGangJin::OnConfirmAndClose), 4,
                               kImageAndText, 0);

    // Both halves share one handler, which tells them apart by the sender.
    const ui::EventHandler resize = ui::MakeEventHandler(this, &Form_QGangJin::OnPanelResize);
    leftHalf.Resize = resize;
    rightHalf.Resize = resize;
    leftHalf.AddChild(&planToolBar);
    leftHalf.AddChild(&planPanel);
    rightHalf.AddChild(&elevationToolBar);
    rightHalf.AddChild(&elevationPanel);
    int width = 0, height = 0;
    GetSize(&width, &height);
    // A first guess that leaves 24 for the status bar; OnSize later uses the bar's measured
    // height.
    split.SetBounds(0, 0, width, height - 24);
    split.SetSplitPercent(ModuleWallEditorValues().splitPercent);
    split.SetOrientation(1);
    split.AddChild(&leftHalf);
    split.AddChild(&rightHalf);
    AddChild(&split);
}

// The views let go of their windows and shapes here, in the body, because members are destroyed in
// reverse order of declaration: releasedBars and deletedGroupBars would go before the views, and
// shapes kept for undo may still show those bars.
Form_QGangJin::~Form_QGangJin() {
    planView.Detach();
    planView.Clear();
    elevationView.Detach();
    elevationView.Clear();
}

void Form_QGangJin::OnLoad() {
    WallEditorValues& values = ModuleWallEditorValues();
    // A negative width means no size is known, so one is worked out from the host's main window,
    // or without it when there is no host. Later forms take the size stored by OnClosed.
    if (values.formWidth < 0) {
        sys::Application* host = Host();
        const SIZE size = ui::OpeningEditorSize(host != nullptr ? host->GetMainWindow() : nullptr);
        values.formWidth = size.cx;
        values.formHeight = size.cy;
    }
    SetSize(values.formWidth, values.formHeight);
    editCount = 0;
    planToolBar.LoadImageStrip(sys::ModuleInstance(), kPlanStrip, 16, 16, RGB(255, 255, 255));
    elevationToolBar.LoadImageStrip(sys::ModuleInstance(), kElevationStrip, 16, 16, RGB(255, 255, 255));
    // Attached only when the panel has a window and the view has none yet, so a repeated load does
    // not attach twice.
    if (planPanel.Hwnd() != nullptr && planView.Window() == nullptr) planView.Attach(planPanel.Hwnd(), 3);
    planView.BuildShapes();
    if (elevationPanel.Hwnd() != nullptr && elevationView.Window() == nullptr) elevationView.Attach(elevationPanel.Hwnd(), 3);
    elevationView.Build();
    if (statusBar == nullptr) statusBar = ui::CreateFormStatusBar(Hwnd());
    Form::OnLoad();
}

void Form_QGangJin::OnSize(int width, int height) {
    Form::OnSize(width, height);
    int status = 0;
    if (statusBar != nullptr) {
        // A status bar places itself along the bottom of its parent when it gets WM_SIZE, so the
        // message is sent before its height is measured.
        SetWindowPos(statusBar, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(statusBar, WM_SIZE, 0, 0);
        RECT box{};
        GetClientRect(statusBar, &box);
        status = box.bottom - box.top;
    }
    // The split takes what the status bar leaves, never less than 0: a height of 600 with a bar of
    // 22 gives 578, a height of 15 gives 0.
    split.SetBounds(0, 0, width, std::max(0, height - status));
}

void Form_QGangJin::OnPanelResize(ui::Control* sender, void* args) {
    const auto* size = static_cast<const ui::SizeEventArgs*>(args);
    if (size == nullptr) return;
    ui::ToolBar* bar = sender == &leftHalf ? &planToolBar : sender == &rightHalf ? &elevationToolBar : nullptr;
    ui::Control* panel = sender == &leftHalf ? static_cast<ui::Control*>(&planPanel)
                         : sender == &rightHalf ? static_cast<ui::Control*>(&elevationPanel)
                                                : nullptr;
    if (bar == nullptr || panel == nullptr) return;
    // The bar is laid out first because its height sets where the panel starts: with a bar of 30
    // in a half 500 high, the panel starts at 30 and is 470 high.
    const int h = bar->LayoutInParent();
    panel->SetBounds(0, h, size->width, std::max(0, size->height - h));
}

void Form_QGangJin::OnClosing(WPARAM wParam) {
    Form::OnClosing(wParam);
    // No question when the form closes with result 1, when the copies are already in the wall, or
    // when the count is back at zero, as after two edits and two undos.
    if (LOWORD(wParam) == 1 || writtenBack || editCount == 0) return;
    // Any answer but Yes leaves the wall as it was; the copies go with the form.
    if (Messages()(Hwnd(), L"保存修改？", L"墙", MB_YESNO) == IDYES) WriteBack();
}

void Form_QGangJin::OnClosed() {
    // A minimized window's rectangle is not its working size, so the values kept earlier stay in
    // that case.
    if (Hwnd() != nullptr && !IsIconic(Hwnd())) {
        RECT box{};
        GetWindowRect(Hwnd(), &box);
        WallEditorValues& values = ModuleWallEditorValues();
        values.formWidth = box.right - box.left;
        values.formHeight = box.bottom - box.top;
        values.splitPercent = split.SplitPercent();
    }
    Form::OnClosed();
}

void Form_QGangJin::OnUndoClick(ui::Control*, void*) {
    // The count moves only when a step was really undone. Settle follows the undo because it
    // brings the bars of deleted groups into line with the shapes now present, and the redraw
    // comes last to show the result.
    if (elevationView.Undo()) --editCount;
    deletedGroupBars.Settle(*this);
    elevationView.Redraw();
}

void Form_QGangJin::OnRedoClick(ui::Control*, void*) {
    if (elevationView.Redo()) ++editCount;
    deletedGroupBars.Settle(*this);
    elevationView.Redraw();
}

// Changes only what is shown, so editCount stays as it is.
void Form_QGangJin::OnShowChanged(ui::Control*, void*) { elevationView.Redraw(); }

void Form_QGangJin::OnMergeGroups(ui::Control*, void*) { elevationView.RunCommand(CmdMergeGroups, true); }
void Form_QGangJin::OnRemoveJoints(ui::Control*, void*) { elevationView.RunCommand(CmdRemoveJoints, true); }
void Form_QGangJin::OnExtend(ui::Control*, void*) { elevationView.RunCommand(CmdExtendBars, true); }
void Form_QGangJin::OnHooks(ui::Control*, void*) { elevationView.RunCommand(CmdWallHooks, true); }
void Form_QGangJin::OnTopClosing(ui::Control*, void*) {
    if (topClosingButton == nullptr || elevationToolBar.Hwnd() == nullptr) return;
    const RECT& button = topClosingButton->Bounds();
    int x = button.left, y = button.bottom;
    // Bounds are relative to the tool bar, while the drop-down is placed on the screen; the
    // button's lower left corner is converted so that it opens just below.
    elevationToolBar.ClientToScreen(&x, &y);
    topClosingForm.ShowAt(&elevationToolBar, x, y, static_cast<int>(160 * ui::UiScale()),
                          static_cast<int>(130 * ui::UiScale()));
}

void Form_QGangJin::OnTopClosingConfirmed(ui::Control*, void*) {
    elevationView.RunCommand(CmdWallTopClosing, true);
}

void Form_QGangJin::OnJoint(ui::Control*, void*) {
    if (jointButton == nullptr || elevationToolBar.Hwnd() == nullptr) return;
    const RECT& button = jointButton->Bounds();
    int x = button.left, y = button.bottom;
    elevationToolBar.ClientToScreen(&x, &y);
    jointTypeForm.ShowAt(&elevationToolBar, x, y, static_cast<int>(140 * ui::UiScale()),
                         static_cast<int>(100 * ui::UiScale()));
}

// The drop-down was given pointers to the module's joint choice, so the choice outlives this form.
void Form_QGangJin::OnJointChosen(ui::Control*, void*) { elevationView.RunCommand(CmdJointOfChosenKind, false); }

void Form_QGangJin::OnSplitGroups(ui::Control*, void*) { elevationView.RunCommand(CmdSplitGroups, true); }
void Form_QGangJin::OnDrawLines(ui::Control*, void*) { elevationView.RunCommand(CmdDrawLines, true); }
void Form_QGangJin::OnCopyHorizontalBars(ui::Control*, void*) {
    elevationView.RunCommand(CmdCopyHorizontalBars, true);
}
void Form_QGangJin::OnBreakHorizontalBar(ui::Control*, void*) {
    elevationView.RunCommand(CmdBreakHorizontalBar, true);
}

bool Form_QGangJin::ShowSegmentAt(const sys::Point2d& point) {
    if (wall == nullptr) return false;
    // The segment is looked up before anything is touched, so a click outside the wall leaves the
    // view and its undo steps alone.
    const int a = QiangSegmentAtPoint(point, *wall);
    if (a < 0) return false;
    std::vector<CQiang_SPGangJin*> shown;
    elevationView.CollectHorizontalBars(shown);
    // Must come before currentSegment changes and before the rebuild: an empty list is returned to
    // the current segment, and edits to the shown horizontal bars would otherwise be missing from
    // the lists the new view is built from.
    ReturnHorizontalBars(shown);
    currentSegment = a;
    // The row is found within the new segment, so it is taken after the segment is known; Rebuild
    // reads both.
    currentRow = QiangSideOrRowAtPoint(point, *wall, a);
    elevationView.Rebuild();
    // The rebuild emptied the undo stacks, so no deleted group can come back and its bars need not
    // be kept.
    deletedGroupBars.Forget();
    elevationView.Redraw();
    planView.Redraw();
    return true;
}

void Form_QGangJin::OnDowels(ui::Control*, void*) { elevationView.RunCommand(CmdDowels, true); }
void Form_QGangJin::OnDimension(ui::Control*, void*) { elevationView.RunCommand(DimensionCommand, true); }

} // namespace durvane
