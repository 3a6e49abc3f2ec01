/*
 * Connects the tool bar to the canvas's commands and carries the sections between the building's
 * list and the canvas. OnLoad attaches the canvas to its host window and fills it with storeys and
 * sections; after that the buttons work on the canvas alone, through RunCommand or the undo and
 * redo calls. WriteSections is the way back to the list, reached from 保存 and from the question
 * asked on closing. The opening size and the message function are static, so all forms of the
 * module share them.
 */
#include "plugins/durvane/forms/qiang_pmt_form.h"

#include <algorithm>
#include <functional>
#include <string>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/table_save_report.h"
#include "plugins/durvane/forms/placement_form/fz_qiang_form.h"
#include "plugins/durvane/forms/section_commands.h"
#include "plugins/durvane/sections/section_form_logic.h"
#include "plugins/durvane/sections/section_table.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/building_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/form_status_bar.h"
#include "tolvek/ui/plugin/opening_editor_size.h"
#include "tolvek/ui/plugin/window_thread_call.h"

namespace durvane {

namespace {

constexpr int kImageOnly = 0;
constexpr int kTextOnly = 2;
constexpr int kToolStrip = 111;

} // namespace

// Returned by reference: the size the first form stores here is the one later forms open with.
SectionFormValues& ModuleSectionFormValues() {
    static SectionFormValues values;
    return values;
}

QiangPmt_Form::MessageFunction& QiangPmt_Form::Messages() {
    static MessageFunction function = &MessageBoxW;
    return function;
}

// A missing database, a missing building and a null or empty name all end in the same default, so
// the caption never starts with a blank. A building named A1 gives "A1 剖面图表".
std::wstring SectionFormCaption() {
    sys::Database* database = OpenDatabase();
    sys::BuildingTable* building = database != nullptr ? database->GetBuilding(-1) : nullptr;
    const wchar_t* name = building != nullptr ? building->Name() : nullptr;
    std::wstring caption = name != nullptr && name[0] != L'\0' ? std::wstring(name) : std::wstring(L"默认");
    return caption + L" 剖面图表";
}

LRESULT SectionCanvasHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A call sent to this window from a command is run here and answered with 0, before the
    // message can be taken for anything else.
    if (ui::RunSentWindowCall(message, PouMianTu_List::kRunOnCanvasMessage, lParam)) return 0;
    // Without a canvas the key falls through to the base control like other messages.
    if (message == WM_KEYDOWN && wParam == VK_DELETE && canvas != nullptr) {
        canvas->RunCommand(qiang_pmt::CmdDeleteSelected, false);
        return 0;
    }
    return Control::WndProc(message, wParam, lParam);
}

QiangPmt_Form::QiangPmt_Form() {
    canvasHost.canvas = &canvas;
    SetText(SectionFormCaption().c_str());
    SetStartPosition(2);
    SetBorderStyle(6);

    toolBar.SetBounds(0, 0, 900, 24);
    toolBar.SetImageSize(24, 24);
    toolBar.AddButton(L"示例墙钢筋", ui::MakeEventHandler(this, &QiangPmt_Form::OnSampleSection), 0, kTextOnly, 0);
    // Kept because OnJoints needs this button's bounds to place the drop-down.
    jointButton =
        toolBar.AddButton(L"修改接头", ui::MakeEventHandler(this, &QiangPmt_Form::OnJoints), 0, kTextOnly, 0);
    jointDialog.Accepted = ui::MakeEventHandler(this, &QiangPmt_Form::OnJointChosen);
    toolBar.AddSeparator();
    toolBar.AddButton(L"加强筋", ui::MakeEventHandler(this, &QiangPmt_Form::OnStrengtheningBars), 0, kTextOnly, 0);
    toolBar.AddButton(L"压顶筋", ui::MakeEventHandler(this, &QiangPmt_Form::OnCopingBars), 0, kTextOnly, 0);
    toolBar.AddButton(L"压顶梁", ui::MakeEventHandler(this, &QiangPmt_Form::OnCopingBeam), 0, kTextOnly, 0);
    toolBar.AddButton(L"删除部件", ui::MakeEventHandler(this, &QiangPmt_Form::OnClearParts), 0, kTextOnly, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"复制", ui::MakeEventHandler(this, &QiangPmt_Form::OnCopy), 0, kTextOnly, 0);
    toolBar.AddButton(L"删除", ui::MakeEventHandler(this, &QiangPmt_Form::OnDelete), 0, kTextOnly, 0);
    toolBar.AddButton(L"保存", ui::MakeEventHandler(this, &QiangPmt_Form::OnSave), 0, kTextOnly, 0);
    toolBar.AddSeparator();
    // Undo and redo show pictures 0 and 1 of the strip that OnLoad loads, so the order of the
    // pictures in it matters.
    toolBar.AddButton(L"撤销", ui::MakeEventHandler(this, &QiangPmt_Form::OnUndo), 0, kImageOnly, 0);
    toolBar.AddButton(L"重做", ui::MakeEventHandler(this, &QiangPmt_Form::OnRedo), 1, kImageOnly, 0);

    AddChild(&toolBar);
    AddChild(&canvasHost);
}

QiangPmt_Form::~QiangPmt_Form() {
    // The canvas lets go of its window first, so that Clear works on a canvas no longer attached
    // to it.
    canvas.Detach();
    canvas.Clear();
}

void QiangPmt_Form::OnLoad() {
    SectionFormValues& values = ModuleSectionFormValues();
    // A negative width means no form has been loaded yet. Only then is the size worked out from
    // the main window; with no host, null is passed in its place.
    if (values.width < 0) {
        sys::Application* host = Host();
        const SIZE size = ui::OpeningEditorSize(host != nullptr ? host->GetMainWindow() : nullptr);
        values.width = size.cx;
        values.height = size.cy;
    }
    SetSize(values.width, values.height);
    toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    // Attached only once the host window exists, and not a second time if the canvas already has a
    // window.
    if (canvasHost.Hwnd() != nullptr && canvas.Window() == nullptr) canvas.Attach(canvasHost.Hwnd(), 3);
    FillSectionFloors(canvas.floors);
    AddSectionItems(canvas, CurrentSectionList());
    if (statusBar == nullptr) statusBar = ui::CreateFormStatusBar(Hwnd());
    Form::OnLoad();
}

void QiangPmt_Form::OnSize(int width, int height) {
    Form::OnSize(width, height);
    int status = 0;
    // A size message can come before OnLoad has made the status bar; its height then counts as 0.
    if (statusBar != nullptr) {
        RECT box{};
        GetClientRect(statusBar, &box);
        status = box.bottom - box.top;
        // A status bar places itself along the parent's bottom edge when it gets WM_SIZE, so no
        // coordinates are passed.
        SendMessageW(statusBar, WM_SIZE, 0, 0);
    }
    const int t = toolBar.LayoutInParent();
    // The canvas gets what the two bars leave: of a height of 700, with a tool bar of 30 and a
    // status bar of 22, it takes 648 from y = 30. In a window lower than the bars together the
    // height stops at 0 instead of going negative.
    canvasHost.SetBounds(0, t, width, std::max(0, height - t - status));
}

// The low word of wParam is the close result, which AsksToSave weighs together with the canvas's
// state. The question offers only Yes and No, so it can't keep the form open; No leaves the
// building's list as it was.
void QiangPmt_Form::OnClosing(WPARAM wParam) {
    Form::OnClosing(wParam);
    if (!AsksToSave(canvas, static_cast<int>(LOWORD(wParam)))) return;
    if (Messages()(Hwnd(), L"保存修改？", L"墙剖面", MB_YESNO) == IDYES) WriteSections();
}

void QiangPmt_Form::OnClosed() {
    // Runs after every close, saved or not. The owner may be null, and then there is no list to
    // refresh.
    if (owner != nullptr) owner->sections.RefreshSections();
    Form::OnClosed();
}

void QiangPmt_Form::WriteSections() {
    ReportTableSave(SaveSectionsFrom(canvas), L"墙剖面.f");
}

// The write has to come before the close: result 1 keeps OnClosing from asking, so nothing later
// would save the edits. Without a window the sections are written and there is nothing to close.
void QiangPmt_Form::SaveSections() {
    WriteSections();
    if (Hwnd() != nullptr) CloseWithResult(1);
}

void QiangPmt_Form::OnSampleSection(ui::Control*, void*) {
    canvas.RunCommand(qiang_pmt::CmdAddSampleSection, true);
}

void QiangPmt_Form::OnJoints(ui::Control*, void*) {
    if (jointButton == nullptr || toolBar.Hwnd() == nullptr) return;
    // The bounds are relative to the tool bar, so the button's lower left corner is turned into
    // screen coordinates before the dialog is shown there. At a scale of 1.5 the dialog measures
    // 210 by 150.
    const RECT& button = jointButton->Bounds();
    int x = button.left, y = button.bottom;
    toolBar.ClientToScreen(&x, &y);
    jointDialog.ShowAt(&toolBar, x, y, static_cast<int>(140 * ui::UiScale()), static_cast<int>(100 * ui::UiScale()));
}

// No joint is passed along: the dialog was built on the module's joint choice, not on fields of
// this form.
void QiangPmt_Form::OnJointChosen(ui::Control*, void*) {
    canvas.RunCommand(qiang_pmt::CmdSetJoints, true);
}

void QiangPmt_Form::OnStrengtheningBars(ui::Control*, void*) {
    canvas.RunCommand(qiang_pmt::CmdAddStrengtheningBars, true);
    canvas.Redraw();
}

void QiangPmt_Form::OnCopingBars(ui::Control*, void*) {
    canvas.RunCommand(qiang_pmt::CmdAddCopingBars, true);
    canvas.Redraw();
}

void QiangPmt_Form::OnCopingBeam(ui::Control*, void*) {
    canvas.RunCommand(qiang_pmt::CmdAddCopingBeam, true);
    canvas.Redraw();
}

void QiangPmt_Form::OnClearParts(ui::Control*, void*) {
    canvas.RunCommand(qiang_pmt::CmdClearParts, true);
}

void QiangPmt_Form::OnCopy(ui::Control*, void*) {
    canvas.RunCommand(qiang_pmt::CmdCopySection, true);
}

// The button and the Delete key run different commands, CmdDeleteSections here and
// CmdDeleteSelected in SectionCanvasHost, so a change to how sections are removed has to consider
// both.
void QiangPmt_Form::OnDelete(ui::Control*, void*) {
    canvas.RunCommand(qiang_pmt::CmdDeleteSections, true);
}

void QiangPmt_Form::OnSave(ui::Control*, void*) {
    SaveSections();
}

// Undo and redo act on the canvas directly instead of going through RunCommand, and each asks for
// the redraw itself.
void QiangPmt_Form::OnUndo(ui::Control*, void*) {
    UndoSectionEdit(canvas);
    canvas.Redraw();
}

void QiangPmt_Form::OnRedo(ui::Control*, void*) {
    // Like any edit, a redone one stays on the canvas until WriteSections runs.
    RedoSectionEdit(canvas);
    canvas.Redraw();
}

} // namespace durvane
