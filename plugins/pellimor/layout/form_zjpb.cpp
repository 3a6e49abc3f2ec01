/*
 * Runs the layout window from picking columns to writing them back. A tool button starts a command
 * on the canvas; the command loops over prompts and passes each selection to an applier on the
 * window's thread, by a message that ZjpbCanvasHost::WndProc receives. The expressions typed at
 * the prompts live in StoredZjpbChoices and so outlast the window. The canvas's changeCount links
 * edits, undo and redo with OnClosing, which asks about saving while it is not 0. The columns must
 * be filled in before the window loads, since OnLoad builds the stacks from them.
 */
#include "plugins/pellimor/layout/form_zjpb.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/commctrl_status_bar.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/forms/clicked_tool_item.h"
#include "plugins/pellimor/layout/zhu_zjpbt.h"
#include "plugins/pellimor/layout/zjpb_appliers.h"
#include "plugins/pellimor/layout/zjpbt_write_back.h"
#include "plugins/pellimor/views/form_lj_syt.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/form_status_bar.h"
#include "tolvek/ui/plugin/window_thread_call.h"
#include "tolvek/ui/toolbar/tool_window_layout.h"

namespace pellimor {

namespace {

constexpr int kImageAndText = 1;
constexpr int kImageOnly = 0;
// The window's tool strip of 16 x 16 cells on white.
constexpr int kToolStrip = 171;
// The virtual-key code of Delete, VK_DELETE.
constexpr int kDeleteKey = 46;
constexpr int kPicked = 1;
const char* const kColumnClass[] = {"CZhuGouJian", nullptr};

// Taken from the main window the first time a window loads, then kept.
std::int32_t windowWidth = -1;
std::int32_t windowHeight = -1;

// A plain function, so that its address fits MessageFunction; MessageBoxW itself is declared with
// the Windows calling convention.
int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    return MessageBoxW(owner, text, caption, type);
}

HWND MainWindow() {
    sys::Application* app = GetHostApplication();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

CZongJinPaiBuTu* LayoutCanvas(sys::QuickDraw* canvas) { return dynamic_cast<CZongJinPaiBuTu*>(canvas); }

// On the window's thread; without a window (a canvas not shown) at once.
void OnUiThread(CZongJinPaiBuTu& canvas, const std::function<void()>& fn) {
    // The message is sent, not posted, so this returns only after fn has run. That is why the
    // commands' lambdas may capture their locals by reference.
    ui::RunOnWindowThread(canvas.Window(), ZjpbCanvasHost::kRunHere, fn);
}

std::vector<Zhu_Zjpbt*> AsStacks(const std::vector<sys::QuickDraw::IShape*>& shapes) {
    std::vector<Zhu_Zjpbt*> stacks;
    // A null shape and a shape of another class both drop out here, as dynamic_cast gives null for
    // either.
    for (sys::QuickDraw::IShape* shape : shapes)
        if (auto* stack = dynamic_cast<Zhu_Zjpbt*>(shape); stack != nullptr && stack->ItemType() == 0)
            stacks.push_back(stack);
    return stacks;
}

using Applier = bool (*)(const std::vector<Zhu_Zjpbt*>&, const sys::Bound2d&, CZongJinPaiBuTu&,
                         const std::wstring&);

// Asks for stacks with the remembered expression in the prompt (shown whole, however long);
// a typed text becomes the expression; each selection is applied until one catches no stack.
void ValueCommand(sys::QuickDraw* base, std::wstring& remembered, const wchar_t* lead, Applier apply) {
    CZongJinPaiBuTu* canvas = LayoutCanvas(base);
    if (canvas == nullptr) return;
    for (;;) {
        // Built anew on each pass so that it shows the current expression: with "200" remembered
        // the hook command asks "选择钢筋,弯钩<200>".
        const std::wstring prompt = lead + remembered + L">";
        std::vector<sys::QuickDraw::IShape*> picked;
        std::wstring typed;
        sys::Bound2d box;
        const int answer = canvas->GetShapes(prompt.c_str(), &ZjpbStackFilter, &picked, &typed, &box);
        if (answer == 2) {
            // Empty input keeps the old expression. After "12d" is typed the prompt comes back
            // with <12d>, and the next selection is applied with it.
            if (!typed.empty()) remembered = typed;
            continue;
        }
        if (answer == 0 || picked.empty()) break;
        // Copied before the hand-over, so the selection is applied with the expression its prompt
        // showed.
        const std::wstring expression = remembered;
        OnUiThread(*canvas, [&] {
            // The result is not needed: a rejected expression leaves the stacks as they were, and
            // the loop goes on to the next prompt, where another can be typed.
            apply(AsStacks(picked), box, *canvas, expression);
            canvas->Redraw();
        });
    }
    OnUiThread(*canvas, [&] { canvas->Redraw(); });
}

// Mode 1 gives the picked joints the chosen kind, mode 2 runs the bars through. No text is taken
// at this prompt, so it has no typed answer to handle.
void JointKindCommand(sys::QuickDraw* base, int mode) {
    CZongJinPaiBuTu* canvas = LayoutCanvas(base);
    if (canvas == nullptr) return;
    for (;;) {
        std::vector<sys::QuickDraw::IShape*> picked;
        sys::Bound2d box;
        const int answer = canvas->GetShapes(L"选择接头", &ZjpbStackFilter, &picked, nullptr, &box);
        if (answer == 0 || picked.empty()) break;
        OnUiThread(*canvas, [&] {
            // The type and length are read for each selection, not once per command, so a choice
            // changed in between counts from the next one. The index starts at 0 and the kinds at
            // 1, since kind 0 means no joint.
            ZjpbApplyJointKind(AsStacks(picked), box, *canvas, mode, LapJointTypeIndex() + 1, LapJointLength());
            canvas->Redraw();
        });
    }
    OnUiThread(*canvas, [&] { canvas->Redraw(); });
}

} // namespace

ZjpbChoices& StoredZjpbChoices() {
    // Made on first use. Callers get a reference, through which ValueCommand stores typed text
    // directly.
    static ZjpbChoices choices;
    return choices;
}

bool ZjpbStackFilter(sys::QuickDraw::IShape* shape) {
    // The same test as in AsStacks, so what the prompt lets through is also what the appliers
    // receive.
    auto* stack = dynamic_cast<Zhu_Zjpbt*>(shape);
    return stack != nullptr && stack->ItemType() == 0;
}

void ZjpbHookCommand(sys::QuickDraw* canvas) {
    // Each value command passes its own remembered text, so an expression typed for hooks leaves
    // those for capping and extension alone.
    ValueCommand(canvas, StoredZjpbChoices().hookText, L"选择钢筋,弯钩<", &ZjpbApplyHook);
}

void ZjpbCapCommand(sys::QuickDraw* canvas) {
    ValueCommand(canvas, StoredZjpbChoices().capText, L"选择钢筋,封顶<", &ZjpbApplyCap);
}

void ZjpbExtendCommand(sys::QuickDraw* canvas) {
    ValueCommand(canvas, StoredZjpbChoices().extendText, L"选择钢筋,延伸<", &ZjpbApplyExtension);
}

void ZjpbJointCommand(sys::QuickDraw* canvas) { JointKindCommand(canvas, 1); }
void ZjpbRunThroughCommand(sys::QuickDraw* canvas) { JointKindCommand(canvas, 2); }

void ZjpbDeleteCommand(sys::QuickDraw* base) {
    CZongJinPaiBuTu* canvas = LayoutCanvas(base);
    if (canvas == nullptr) return;
    // Without a prompt: what was selected when the command started.
    std::vector<sys::QuickDraw::IShape*> chosen;
    // No box is asked for, because a stack is deleted whole wherever it was caught.
    if (canvas->GetShapes(nullptr, &ZjpbStackFilter, &chosen, nullptr, nullptr) == 0 || chosen.empty()) return;
    OnUiThread(*canvas, [&] {
        // Redrawn only when something was deleted.
        if (ZjpbDeleteStacks(AsStacks(chosen), *canvas)) canvas->Redraw();
    });
}

LRESULT ZjpbCanvasHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The canvas needs this window's handle, which exists from WM_CREATE on. The null test keeps a
    // canvas that already has a window from being attached again.
    if (message == WM_CREATE && canvas_.Window() == nullptr) canvas_.Attach(hwnd_, 1 | 2);
    // Work handed over by a command ends here; the 1 tells the sender that it was run, and Control
    // does not see the message.
    if (ui::RunSentWindowCall(message, kRunHere, lParam)) return 1;
    if (message == WM_KEYDOWN && wParam == kDeleteKey) {
        canvas_.RunCommand(&ZjpbDeleteCommand, false);
        return 0;
    }
    return Control::WndProc(message, wParam, lParam);
}

Form_Zjpb::MessageFunction& Form_Zjpb::Messages() {
    // Held as a replaceable pointer, so the question on closing can be answered without a box on
    // the screen.
    static MessageFunction function = &ShowMessageBox;
    return function;
}

Form_Zjpb::Form_Zjpb() {
    SetText(L"纵筋排布图");
    ui::SetUpToolWindowFrame(*this, toolBar);
    toolBar.AddButton(L"弯钩", ui::MakeEventHandler(this, &Form_Zjpb::OnHookClick), 0, kImageAndText, 0);
    toolBar.AddButton(L"封顶", ui::MakeEventHandler(this, &Form_Zjpb::OnCapClick), 1, kImageAndText, 0);
    toolBar.AddButton(L"延伸", ui::MakeEventHandler(this, &Form_Zjpb::OnExtendClick), 8, kImageAndText, 0);
    toolBar.AddButton(L"接头", ui::MakeEventHandler(this, &Form_Zjpb::OnJointClick), 6, kImageAndText, 0);
    toolBar.AddButton(L"拉通", ui::MakeEventHandler(this, &Form_Zjpb::OnRunThroughClick), 7, kImageAndText, 0);
    toolBar.AddButton(L"测量", ui::MakeEventHandler(this, &Form_Zjpb::OnMeasureClick), 9, kImageAndText, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"撤销", ui::MakeEventHandler(this, &Form_Zjpb::OnUndoClick), 11, kImageOnly, 0);
    toolBar.AddButton(L"重做", ui::MakeEventHandler(this, &Form_Zjpb::OnRedoClick), 12, kImageOnly, 0);
    AddChild(&toolBar);
    AddChild(&canvasHost);
    // The joint button only opens the drop-down; the command starts when a choice is accepted
    // there.
    jointDropDown.Accepted = ui::MakeEventHandler(this, &Form_Zjpb::OnJointChosen);
    canvas.owner = this;
}

Form_Zjpb::~Form_Zjpb() {
    if (jointDropDown.Hwnd() != nullptr) DestroyWindow(jointDropDown.Hwnd());
    // The command is stopped first, since one still running could be holding stacks that Clear
    // takes away. Only then is the canvas cut off from its window and emptied.
    canvas.StopCommand();
    canvas.Detach();
    canvas.Clear();
}

void Form_Zjpb::OnLoad() {
    ui::TakeFirstWindowSize(MainWindow(), windowWidth, windowHeight);
    SetSize(windowWidth, windowHeight);
    toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    // Each stack is added here without raising changeCount, so a window closed untouched asks
    // nothing.
    canvas.BuildLayout(columns);
    if (statusBar == nullptr) statusBar = ui::CreateFormStatusBar(Hwnd());
    Form::OnLoad();
}

void Form_Zjpb::OnSize(int width, int height) {
    Form::OnSize(width, height);
    ui::LayOutBetweenBars(toolBar, statusBar, canvasHost, width, height);
}

void Form_Zjpb::OnClosing(WPARAM result) {
    // A command still waiting in a prompt would change the stacks of a closed window.
    canvas.StopCommand();
    // Result 1 is the one SaveToColumns closes with, so a layout just saved is not asked about
    // again. Any answer but Yes drops the edits and lets the window close.
    if (result != 1 && canvas.changeCount != 0 && Messages()(Hwnd(), L"保存修改？", L"纵筋排布图", MB_YESNO) == IDYES)
        SaveToColumns();
    statusBar = nullptr; // a child of the window that is closing
    Form::OnClosing(result);
}

void Form_Zjpb::SaveToColumns() {
    if (sys::Database* database = OpenDatabase()) WriteLayoutToColumns(canvas.StackSegments(), *database);
    // Reset before closing, so that OnClosing finds no open changes when CloseWithResult leads to
    // it.
    canvas.changeCount = 0;
    // Without a window there is nothing to close, and the saving alone is done.
    if (Hwnd() != nullptr) CloseWithResult(1);
}

void Form_Zjpb::OnUndo() {
    canvas.UndoEdit();
    canvas.Redraw();
}

void Form_Zjpb::OnRedo() {
    // The counterpart of UndoEdit: counted only when a step was redone. Two edits undone twice
    // leave 0, and one redo makes it 1, so closing asks again.
    if (canvas.Redo()) ++canvas.changeCount;
    canvas.Redraw();
}

void Form_Zjpb::OnHookClick(ui::Control*, void*) { canvas.RunCommand(&ZjpbHookCommand, true); }
void Form_Zjpb::OnCapClick(ui::Control*, void*) { canvas.RunCommand(&ZjpbCapCommand, true); }
void Form_Zjpb::OnExtendClick(ui::Control*, void*) { canvas.RunCommand(&ZjpbExtendCommand, true); }
void Form_Zjpb::OnRunThroughClick(ui::Control*, void*) { canvas.RunCommand(&ZjpbRunThroughCommand, true); }
void Form_Zjpb::OnMeasureClick(ui::Control*, void*) { canvas.RunCommand(&DimensionMeasureCommand, true); }
void Form_Zjpb::OnUndoClick(ui::Control*, void*) { OnUndo(); }
void Form_Zjpb::OnRedoClick(ui::Control*, void*) { OnRedo(); }

void Form_Zjpb::OnJointClick(ui::Control* sender, void* args) {
    const float s = ui::UiScale();
    const POINT at = BelowClickedToolItem(sender, args);
    // The size follows the display scale: 140 x 100 at 1.0 becomes 210 x 150 at 1.5.
    jointDropDown.ShowAt(sender, at.x, at.y, static_cast<int>(140 * s), static_cast<int>(100 * s));
}

// The drop-down was given the addresses of the shared joint type and length, so the command needs
// no arguments to find the choice.
void Form_Zjpb::OnJointChosen(ui::Control*, void*) { canvas.RunCommand(&ZjpbJointCommand, true); }

void OpenBarLayoutWindow() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    sys::PromptEntitysResult picked;
    editor->GetEntities(picked, L"选择柱", kColumnClass);
    // A cancelled or empty selection opens no window.
    if (picked.Status() != kPicked || picked.Ids().empty()) return;
    Form_Zjpb window;
    // Ids that do not lead to a column are passed over. The window keeps bare pointers into the
    // database, so the columns have to stay there while it is open.
    for (const std::uint64_t id : picked.Ids())
        if (const auto* column = dynamic_cast<const CZhuGouJian*>(database->GetObject(id)))
            window.columns.push_back(column);
    // Modal, so the window, a local object, lives until the user has closed it.
    editor->ShowDialog(&window);
}

} // namespace pellimor
