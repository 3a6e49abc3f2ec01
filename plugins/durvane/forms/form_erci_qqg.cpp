/*
 * Builds the editing window of one secondary wall, a toolbar above a sketch canvas, and carries
 * the wall's data there and back. OnLoad loads the wall into the canvas, the toolbar buttons start
 * commands that change the canvas's shapes, and SaveToWall writes the result through a database
 * transaction when the closing question is answered with yes. Until then the wall itself is
 * untouched. The canvas's modifyCount ties this together: edits and redo raise it, undo lowers it,
 * and the closing question depends on it. The formwork edition gets no bar tools, so code reached
 * there must test their pointers.
 */
#include "plugins/durvane/forms/form_erci_qqg.h"

#include <algorithm>
#include <cwchar>
#include <functional>
#include <string>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/erci_bar_commands.h"
#include "plugins/durvane/forms/form_cun_mo_ban.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "platform/controls/commctrl_menu.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"
#include "tolvek/ui/plugin/form_status_bar.h"
#include "tolvek/ui/plugin/opening_editor_size.h"
#include "tolvek/ui/plugin/window_thread_call.h"

namespace durvane {

// The window size last used, shared by later forms while the module is loaded; a negative width
// means that none has been measured yet.
std::int32_t editFormWidth = -1;
std::int32_t editFormHeight = -1;

namespace {

constexpr int kTextOnly = 2;
constexpr int kImageOnly = 0;
constexpr int kToolStrip = 111; // undo, redo, the dimension, the bent bar
constexpr wchar_t kNotes[] = L"水平筋\n竖筋\n插筋\n水平连接筋\n竖向连接筋\n洞口加强筋\n";

void FormErciQqgShowModally(ui::Form& dialog, HWND owner) { dialog.ShowDialog(owner); }

// A tie that formats to nothing gives the box a default notation to start from. That default
// reaches the wall only if the tie box is ticked when the wall is saved.
std::wstring TieText(const sys::RebarTieSpec& tie) {
    wchar_t buffer[sys::RebarTieSpec::kFormatCapacity] = {};
    tie.Format(buffer, true);
    return buffer[0] != 0 ? buffer : L"C6@400x400矩";
}

} // namespace

LRESULT ErciCanvasHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The canvas's own subclass handles its input, painting and the window's end.
    if (message == WM_CREATE && canvas_.Window() == nullptr) canvas_.Attach(hwnd_, 2);
    // Commands run on the canvas's command thread; calls they send to the window arrive as this
    // message and are carried out here, on the window's own thread.
    if (ui::RunSentWindowCall(message, ErciGGQ_Quick::kRunOnCanvasMessage, lParam)) return 0;
    if (message == WM_KEYDOWN && wParam == VK_DELETE) {
        // Delete goes through the same command path as the toolbar's tools, so it can be undone
        // like their changes.
        canvas_.RunCommand(CmdDeleteShapes, false);
        return 0;
    }
    return Control::WndProc(message, wParam, lParam);
}

Form_ErciQQG::MessageFunction& Form_ErciQQG::Messages() {
    static MessageFunction function = &MessageBoxW;
    return function;
}

Form_ErciQQG::TemplateDialogFunction& Form_ErciQQG::TemplateDialog() {
    static TemplateDialogFunction function = &FormErciQqgShowModally;
    return function;
}

Form_ErciQQG::Form_ErciQQG(ErCiCGGQiangGj* edited) : wall(edited), canvasHost(canvas) {
    // The commands reach the form through the canvas, so this must be set before one can start.
    canvas.form = this;
    SetText(L"二次结构墙编辑");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMinimizeBox(true);
    SetMaximizeBox(true);
    toolBar.SetBounds(0, 0, 900, 24);
    toolBar.SetImageSize(24, 24);
    toolBar.AddButton(L"模板", ui::MakeEventHandler(this, &Form_ErciQQG::OnTemplateClick), 0, kTextOnly, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ErciQQG::OnUndoClick), 0, kImageOnly, 0);
    toolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ErciQQG::OnRedoClick), 1, kImageOnly, 0);
    if (!IsFormworkEdition()) {
        toolBar.AddSeparator();
        // Each box gets its starting state when it is created, before its handler is attached, so
        // building the toolbar does not run a handler that uses a box still to be made.
        farBox = toolBar.AddCheckBox(L"远", true, 1, 0);
        farBox->CheckedChanged = ui::MakeEventHandler(this, &Form_ErciQQG::OnNearFarChanged);
        nearBox = toolBar.AddCheckBox(L"近", true, 1, 0);
        nearBox->CheckedChanged = ui::MakeEventHandler(this, &Form_ErciQQG::OnNearFarChanged);
        middleBox = toolBar.AddCheckBox(L"中", false, 1, 0);
        middleBox->CheckedChanged = ui::MakeEventHandler(this, &Form_ErciQQG::OnMiddleChanged);
        noteCombo = toolBar.AddComboBox(L"备注", 80, true, 1);
        noteCombo->AddItem(kNotes);
        noteCombo->SetSelectedIndex(0);
        toolBar.AddButton(L"钢筋", ui::MakeEventHandler(this, &Form_ErciQQG::OnBarRowClick), 0, kTextOnly, 0);
        toolBar.AddButton(L"角筋", ui::MakeEventHandler(this, &Form_ErciQQG::OnCornerBarClick), 0, kTextOnly, 0);
        toolBar.AddSeparator();
        ui::ToolBar::ToolBarDropDownButton* endHooks = toolBar.AddDropDownButton(L"", 3);
        endHooks->SetTip(L"箍筋端部");
        // The ids count up from 0 in the order of the texts and are used unchanged as
        // endHookChoice: 0 is 135°, 1 is 180°, 2 is 90° and 3 no hook. Reordering the texts would
        // change what each choice sets.
        int id = 0;
        for (const wchar_t* hook : {L"135度弯钩", L"180度弯钩", L"90度弯钩", L"无钩"}) endHooks->Items().AddItem(hook, id++);
        toolBar.DropDownItemClicked = ui::MakeEventHandler(this, &Form_ErciQQG::OnEndHookChosen);
        toolBar.AddButton(L"弯钩", ui::MakeEventHandler(this, &Form_ErciQQG::OnHookClick), 0, kTextOnly, 0);
        toolBar.AddButton(L"延伸", ui::MakeEventHandler(this, &Form_ErciQQG::OnExtendClick), 0, kTextOnly, 0);
        toolBar.AddSeparator();
        const bool ties = wall != nullptr && wall->ties.tie.IsValid();
        tieBox = toolBar.AddCheckBox(L"拉筋", ties, 1, 0);
        tieBox->CheckedChanged = ui::MakeEventHandler(this, &Form_ErciQQG::OnTieBoxChanged);
        tieText = toolBar.AddTextBox(L"拉筋", 100, 1);
        // The text is filled in before its handler is attached, so opening the form does not count
        // as a modification.
        tieText->SetText(TieText(wall != nullptr ? wall->ties.tie : sys::RebarTieSpec()).c_str());
        tieText->TextChanged = ui::MakeEventHandler(this, &Form_ErciQQG::OnTieTextChanged);
    }
    toolBar.AddSeparator();
    toolBar.AddButton(L"", ui::MakeEventHandler(this, &Form_ErciQQG::OnMeasureClick), 2, kImageOnly, 0);
    AddChild(&toolBar);
    AddChild(&canvasHost);
}

Form_ErciQQG::~Form_ErciQQG() {
    canvas.Detach();
    canvas.Clear();
}

void Form_ErciQQG::OnLoad() {
    // The size is derived from the host's main window only the first time; later forms open with
    // the size stored by OnClosed.
    if (editFormWidth < 0) {
        sys::Application* host = Host();
        const SIZE size = ui::OpeningEditorSize(host != nullptr ? host->GetMainWindow() : nullptr);
        editFormWidth = size.cx;
        editFormHeight = size.cy;
    }
    toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    SetSize(editFormWidth, editFormHeight);
    if (wall != nullptr) canvas.Load(*wall);
    if (statusBar == nullptr) statusBar = ui::CreateFormStatusBar(Hwnd());
    Form::OnLoad();
}

void Form_ErciQQG::OnSize(int width, int height) {
    Form::OnSize(width, height);
    const int bar = toolBar.LayoutInParent();
    const int status = ui::LaidOutStatusBarHeight(statusBar);
    // The canvas takes what the toolbar and the status bar leave. In a very low window that would
    // be negative, for example 40 - 22 - 24 = -6, so it is held at 0.
    canvasHost.SetBounds(0, bar, width, std::max(0, height - status - bar));
}

void Form_ErciQQG::OnClosed() {
    // A minimized window's rectangle is not its working size, so the size stored before is kept
    // then.
    if (Hwnd() != nullptr && !IsIconic(Hwnd())) {
        RECT box{};
        GetWindowRect(Hwnd(), &box);
        editFormWidth = box.right - box.left;
        editFormHeight = box.bottom - box.top;
    }
    Form::OnClosed();
}

LRESULT Form_ErciQQG::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Cancel swallows the message and the window stays open. No goes on to close without writing,
    // which drops the edits, as they exist only in the canvas.
    if (message == WM_CLOSE && IsModified()) {
        const int answer = Messages()(Hwnd(), L"保存修改？", L"墙", MB_YESNOCANCEL);
        if (answer == IDCANCEL) return 0;
        if (answer == IDYES) SaveToWall();
        canvas.modifyCount = 0; // answered: the base closes without asking again
    }
    return Form::WndProc(message, wParam, lParam);
}

// Near is bit 1, far bit 2 and middle bit 4. The starting state, near and far ticked, gives 1 + 2
// = 3; without the boxes the mask is 0.
std::uint8_t Form_ErciQQG::LayerMask() const {
    std::uint8_t mask = 0;
    if (nearBox != nullptr && nearBox->IsChecked()) mask |= 1;
    if (farBox != nullptr && farBox->IsChecked()) mask |= 2;
    if (middleBox != nullptr && middleBox->IsChecked()) mask |= 4;
    return mask;
}

std::vector<const ErCiXYJ*> Form_ErciQQG::CanvasRows() const {
    std::vector<const ErCiXYJ*> rows;
    for (const auto& entry : canvas.shapes) {
        // Deleted shapes stay in the list with a flag, so whoever walks it must skip them.
        if ((entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        auto* shape = dynamic_cast<ErciXYJ_Shape*>(entry->shape);
        // The pointers lead into the canvas's own shapes and hold only as long as those do; the
        // template dialog uses them while it is shown modally.
        if (shape != nullptr) rows.push_back(&shape->row);
    }
    return rows;
}

void Form_ErciQQG::OnTemplateClick(ui::Control*, void*) {
    if (wall == nullptr) return;
    // The template gets the rows as the canvas has them now, including edits not yet saved to the
    // wall.
    Form_CunMoBan dialog(CanvasRows(), wall->name);
    TemplateDialog()(dialog, Hwnd());
}

void Form_ErciQQG::OnUndoClick(ui::Control*, void*) {
    // The count moves only when a record was really undone. One edit and its undo bring it back to
    // 0, and the form then closes without asking.
    if (canvas.Undo()) --canvas.modifyCount;
    canvas.Redraw();
}

void Form_ErciQQG::OnRedoClick(ui::Control*, void*) {
    if (canvas.Redo()) ++canvas.modifyCount;
    canvas.Redraw();
}

// 中 is exclusive of 近 and 远, which may be combined.
void Form_ErciQQG::OnNearFarChanged(ui::Control*, void*) {
    if (middleBox != nullptr && (nearBox->IsChecked() || farBox->IsChecked())) middleBox->SetChecked(false);
    // Shapes picked under the former choice of layers are let go, so that a following command does
    // not work on them.
    canvas.ClearSelection();
    canvas.Redraw();
}

void Form_ErciQQG::OnMiddleChanged(ui::Control*, void*) {
    if (middleBox == nullptr) return;
    // Ticking the middle box clears the other two. Unticking it ticks nothing in its place, so all
    // three can be off, and LayerMask then gives 0.
    if (middleBox->IsChecked()) {
        nearBox->SetChecked(false);
        farBox->SetChecked(false);
    }
    if (nearBox->IsChecked() || farBox->IsChecked()) middleBox->SetChecked(false);
    canvas.ClearSelection();
    canvas.Redraw();
}

// Not undoable, but it makes the form modified.
void Form_ErciQQG::OnTieBoxChanged(ui::Control*, void*) { ++canvas.modifyCount; }

void Form_ErciQQG::OnTieTextChanged(ui::Control*, void* args) {
    const auto* changed = static_cast<const ui::ToolBar::TextChangedArgs*>(args);
    if (tieText == nullptr) return;
    // Parsing here only checks the text. The spec is thrown away, and SaveToWall reads the box
    // again.
    const std::wstring text = tieText->Text().substr(0, 29);
    sys::RebarTieSpec spec;
    // Only a text that does not parse is put back; a tie that parses is kept as typed, a tie
    // that is not valid laying no ties.
    if (sys::RebarTieSpec::Parse(text.c_str(), spec) == nullptr) {
        tieText->SetText(changed != nullptr && changed->previous != nullptr ? changed->previous : L"");
        return;
    }
    ++canvas.modifyCount;
}

void Form_ErciQQG::OnMeasureClick(ui::Control*, void*) { canvas.RunCommand(CmdMeasure, false); }
void Form_ErciQQG::OnBarRowClick(ui::Control*, void*) { canvas.RunCommand(CmdPlaceBarRow, false); }
void Form_ErciQQG::OnCornerBarClick(ui::Control*, void*) { canvas.RunCommand(CmdPlaceCornerBar, false); }
void Form_ErciQQG::OnHookClick(ui::Control*, void*) { canvas.RunCommand(CmdSetHooks, false); }
void Form_ErciQQG::OnExtendClick(ui::Control*, void*) { canvas.RunCommand(CmdExtendBar, false); }

void Form_ErciQQG::OnEndHookChosen(ui::Control*, void* id) {
    // The menu id travels in the pointer argument itself and is not an address to follow.
    OnEndHookMenu(static_cast<int>(reinterpret_cast<std::intptr_t>(id)));
}

void Form_ErciQQG::OnEndHookMenu(int id) {
    if (id < 0 || id > 3) return;
    // A command receives nothing but the canvas, so the choice has to be stored in the shared
    // values before the command starts.
    BarCommandValues().endHookChoice = id;
    canvas.RunCommand(CmdSetEndHook, false);
}

// Collects copies of the remaining shapes' data first and then replaces the wall's rows and
// openings as a whole, so a shape deleted on the canvas disappears from the wall too.
void Form_ErciQQG::SaveToWall() {
    if (wall == nullptr) return;
    std::vector<ErCiXYJ> rows;
    std::vector<ErCiOpening> openings;
    for (const auto& entry : canvas.shapes) {
        if ((entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        auto* shape = dynamic_cast<ErciGGQ_Shape*>(entry->shape);
        if (shape == nullptr) continue;
        // The casts rely on ShapeKind: 0 must be a bar row and 1 an opening. Other kinds are not
        // written to the wall.
        if (shape->ShapeKind() == 0) rows.push_back(static_cast<ErciXYJ_Shape*>(shape)->row);
        else if (shape->ShapeKind() == 1) openings.push_back(static_cast<ErciDK_Shape*>(shape)->opening);
    }
    sys::Database* database = OpenDatabase();
    sys::Transaction* transaction = database != nullptr ? database->BeginTransaction() : nullptr;
    if (transaction == nullptr) return;
    // The wall is fetched again by its handle within the transaction, and the changes go to that
    // object instead of through the form's pointer.
    auto* target = dynamic_cast<ErCiCGGQiangGj*>(transaction->GetObject(wall->Handle(), true));
    if (target != nullptr) {
        target->barItems = std::move(rows);
        // The rows were copied from canvas shapes, so each must be pointed at the wall that now
        // holds it. This has to follow the move, since it is the moved rows that are changed.
        for (ErCiXYJ& row : target->barItems) row.owner = target;
        target->RebuildArcItems();
        // All openings are stored on the first piece of the path, whichever piece they were drawn
        // near; front() needs a path that is not empty.
        if (!target->path.empty()) target->path.front().openings = std::move(openings);
        if (tieBox != nullptr && tieBox->IsChecked()) {
            const std::wstring text = tieText->Text().substr(0, 19);
            sys::RebarTieSpec spec;
            if (sys::RebarTieSpec::Parse(text.c_str(), spec) != nullptr && spec.IsValid()) {
                target->ties.tie = spec;
                // The label carries only the spacings, across before along: 400 and 300 give
                // "@400x300".
                target->ties.text = L"@" + std::to_wstring(spec.spacingAcross) + L"x" + std::to_wstring(spec.spacingAlong);
            }
        } else {
            target->ties.tie.AssignText(L"");
        }
    }
    // Reached also when the handle gives no wall of the expected class; the transaction then ends
    // without a change made here.
    transaction->Commit();
}

} // namespace durvane
