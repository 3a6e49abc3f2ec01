/*
 * Runs the window that edits one column's main bars, with the cross-section on the left and the
 * elevation on the right. The stored bars are split into single-run pieces which the form owns,
 * while the shapes of both views point at them with raw pointers; views are therefore emptied
 * before pieces are freed. Toolbar buttons mostly start commands on the elevation, whose changes
 * come back through RunOnWindowThread. Undo masks record which views a step touched, and the piece
 * lists are matched to the shapes after each undo or redo. Nothing reaches the database until
 * Save, which rewrites the edited column first and its neighbours after it.
 */
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/commands/column_run_pieces.h"
#include "plugins/pellimor/commands/module_cap_options.h"
#include "plugins/pellimor/commands/section_change_dowel.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/forms/clicked_tool_item.h"
#include "plugins/pellimor/rebar_editor/bar_reconnection.h"
#include "plugins/pellimor/rebar_editor/chong_lian_form.h"
#include "plugins/pellimor/rebar_editor/elevation_commands.h"
#include "plugins/pellimor/rebar_editor/editor_stirrup_write_back.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "plugins/pellimor/rebar_editor/view_left.h"
#include "plugins/pellimor/rebar_editor/view_right.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/views/form_lj_syt.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/plugin/truncated_int32.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/window_thread_call.h"

namespace pellimor {

namespace {

constexpr int kImageAndText = 1;
constexpr int kTextOnly = 2;
constexpr int kLeftStrip = 177;
constexpr int kRightStrip = 171;
constexpr int kEscape = 27;
// The column's plan marker: bars edited by hand.
constexpr std::uint16_t kEditedBarsMarker = 0x10;
constexpr int kConstructionColumn = 1;

int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    return MessageBoxW(owner, text, caption, type);
}

HWND MainWindow() {
    sys::Application* app = GetHostApplication();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

// Clones the pieces of one owner, or all of them when owner is 0. Save hands over clones because
// the shapes of the open window keep pointing at the originals.
BarPieces Copies(const BarPieces& pieces, std::uint64_t owner) {
    BarPieces out;
    for (const auto& piece : pieces)
        if (owner == 0 || piece->OwnerId() == owner)
            out.emplace_back(static_cast<CZhuJin_GangJin*>(piece->Clone(nullptr)));
    return out;
}

bool Contains(const std::vector<const CZhuJin_GangJin*>& list, const CZhuJin_GangJin* piece) {
    return std::find(list.begin(), list.end(), piece) != list.end();
}

} // namespace

// One instance lives as long as the module, so size and split position carry over from one editor
// window to the next. A negative width tells OnLoad that no size has been chosen yet.
EditorWindowMemory& StoredEditorWindow() {
    static EditorWindowMemory memory;
    return memory;
}

// A non-owning pointer shared by both views. FreeBars resets it, because by then the views have
// dropped their shapes and the pointer would dangle.
sys::QuickDraw::IShape*& CrossViewHighlight() {
    static sys::QuickDraw::IShape* shape = nullptr;
    return shape;
}

LRESULT EditorCanvasHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The canvas needs an existing window handle, so it is attached on creation, and only if it
    // has no window yet.
    if (message == WM_CREATE && canvas_.Window() == nullptr) canvas_.Attach(hwnd_, 1 | 2);
    // The receiving end of RunOnWindowThread: a function sent under kRunHere is run here, on the
    // thread that owns the window, and the message goes no further. Both sides have to use the
    // same kRunHere.
    if (ui::RunSentWindowCall(message, kRunHere, lParam)) return 1;
    // Escape in either canvas clears the selection of both views, since a highlight can span them.
    // The key still goes on to the base class afterwards.
    if (message == WM_KEYDOWN && wParam == kEscape) {
        CrossViewHighlight() = nullptr;
        for (sys::QuickDraw* view : {static_cast<sys::QuickDraw*>(&editor_.leftView),
                                     static_cast<sys::QuickDraw*>(&editor_.rightView)}) {
            view->ClearSelection();
            view->Redraw();
        }
    }
    return Control::WndProc(message, wParam, lParam);
}

void EditorPanel::OnSize(int width, int height) {
    Control::OnSize(width, height);
    // The toolbar is laid out first because its height decides where the canvas begins. In a panel
    // lower than the bar, say 20 against 24, the canvas gets height 0 rather than -4.
    const int bar = bar_.LayoutInParent();
    host_.SetBounds(0, bar, width, std::max(0, height - bar));
}

// Returned by reference so that the message box can be replaced by another function; the questions
// in OnClosing and GoToFloor both go through it.
Form_ZGangJin::MessageFunction& Form_ZGangJin::Messages() {
    static MessageFunction function = &ShowMessageBox;
    return function;
}

// Collects the pieces and builds the controls, but leaves the views empty until OnLoad. The joint
// pop-up receives the addresses of the shared joint type and length, so it works on those values
// directly and not on copies held by the form.
Form_ZGangJin::Form_ZGangJin(CZhuGouJian* edited)
    : column(edited), capDropDown(ModuleCapOptions()), jointDropDown(&LapJointTypeIndex(), &LapJointLength()) {
    // Confirming the pop-up is what starts the joint command; the toolbar button only opens the
    // pop-up.
    jointDropDown.Accepted = ui::MakeEventHandler(this, &Form_ZGangJin::OnJointConfirmed);
    leftView.editor = this;
    rightView.editor = this;
    BuildLists();
    SetText(L"柱编辑");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMinimizeBox(true);
    SetMaximizeBox(true);
    const float s = ui::UiScale();
    for (ui::ToolBar* bar : {&toolBar1, &toolBar2}) {
        bar->SetBounds(0, 0, static_cast<int>(900 * s), static_cast<int>(24 * s));
        bar->SetImageSize(static_cast<int>(24 * s), static_cast<int>(24 * s));
    }
    toolBar1.AddButton(L"撤销", ui::MakeEventHandler(this, &Form_ZGangJin::OnUndoClick), 0, kImageAndText, 0);
    toolBar1.AddButton(L"重做", ui::MakeEventHandler(this, &Form_ZGangJin::OnRedoClick), 1, kImageAndText, 0);
    toolBar1.AddSeparator();
    toolBar1.AddButton(L"重连", ui::MakeEventHandler(this, &Form_ZGangJin::OnReconnectClick), 2, kImageAndText, 0);
    toolBar1.AddSeparator();
    lowerCheck = toolBar1.AddCheckBox(L"下层", true, kImageAndText, 0);
    upperCheck = toolBar1.AddCheckBox(L"上层", true, kImageAndText, 0);
    lowerCheck->CheckedChanged = ui::MakeEventHandler(this, &Form_ZGangJin::OnFloorCheck);
    upperCheck->CheckedChanged = ui::MakeEventHandler(this, &Form_ZGangJin::OnFloorCheck);
    toolBar1.AddSeparator();
    toolBar1.AddButton(L"转下层", ui::MakeEventHandler(this, &Form_ZGangJin::OnLowerFloorClick), -1, kTextOnly, 0);
    toolBar1.AddButton(L"转上层", ui::MakeEventHandler(this, &Form_ZGangJin::OnUpperFloorClick), -1, kTextOnly, 0);

    toolBar2.AddButton(L"弯钩", ui::MakeEventHandler(this, &Form_ZGangJin::OnHookClick), 0, kImageAndText, 0);
    capButton = toolBar2.AddButton(L"封顶", ui::MakeEventHandler(this, &Form_ZGangJin::OnCappingClick), 1, kImageAndText, 0);
    toolBar2.AddButton(L"插筋", ui::MakeEventHandler(this, &Form_ZGangJin::OnDowelLengthClick), 2, kImageAndText, 0);
    toolBar2.AddSeparator();
    toolBar2.AddButton(L"长短", ui::MakeEventHandler(this, &Form_ZGangJin::OnLongShortClick), 3, kImageAndText, 0);
    toolBar2.AddButton(L"非角直锚", ui::MakeEventHandler(this, &Form_ZGangJin::OnNonCornerAnchorClick), 4, kImageAndText, 0);
    toolBar2.AddSeparator();
    // The numbers 0, 1 and 2 given to the items come back as the event argument in OnExtendChosen,
    // so the two places have to stay in step.
    if (ui::ToolBar::ToolBarDropDownButton* extend = toolBar2.AddDropDownButton(L"延伸", 8)) {
        extend->Items().AddItem(L"长度", 0);
        extend->Items().AddItem(L"到顶", 1);
        extend->Items().AddItem(L"到底", 2);
    }
    toolBar2.DropDownItemClicked = ui::MakeEventHandler(this, &Form_ZGangJin::OnExtendChosen);
    toolBar2.AddSeparator();
    toolBar2.AddButton(L"接头", ui::MakeEventHandler(this, &Form_ZGangJin::OnJointClick), 6, kImageAndText, 0);
    if (ui::ToolBar::ToolBarButton* through = toolBar2.AddButton(
            L"拉通", ui::MakeEventHandler(this, &Form_ZGangJin::OnRemoveJointsClick), 7, kImageAndText, 0))
        through->SetTip(L"去除接头");
    toolBar2.AddButton(L"桩长", ui::MakeEventHandler(this, &Form_ZGangJin::OnStubLengthClick), 8, kImageAndText, 0);
    toolBar2.AddButton(L"标注", ui::MakeEventHandler(this, &Form_ZGangJin::OnLabelClick), 9, kImageAndText, 0);
    toolBar2.AddSeparator();
    toolBar2.AddButton(L"确定并关闭", ui::MakeEventHandler(this, &Form_ZGangJin::OnSaveClick), 10, kImageAndText, 0);
    toolBar2.AddSeparator();

    leftPanel.AddChild(&toolBar1);
    leftPanel.AddChild(&leftCanvas);
    rightPanel.AddChild(&toolBar2);
    rightPanel.AddChild(&rightCanvas);
    split.SetOrientation(1);
    split.SetSplitPercent(StoredEditorWindow().splitPercent);
    split.AddChild(&leftPanel);
    split.AddChild(&rightPanel);
    AddChild(&split);
}

// Takes things down from the outside in: the pop-up windows that were created, then running
// commands and the canvases, then the shapes, and last the pieces those shapes point at. Freeing
// the bars any earlier would leave shapes with dangling sourceBar pointers.
Form_ZGangJin::~Form_ZGangJin() {
    if (capDropDown.Hwnd() != nullptr) DestroyWindow(capDropDown.Hwnd());
    if (jointDropDown.Hwnd() != nullptr) DestroyWindow(jointDropDown.Hwnd());
    for (sys::QuickDraw* view : {static_cast<sys::QuickDraw*>(&leftView), static_cast<sys::QuickDraw*>(&rightView)}) {
        view->StopCommand();
        view->Detach();
    }
    leftView.Reset();
    rightView.Clear();
    FreeBars();
}

// Splits each stored bar into one piece per run, so that every run can be edited by itself, and
// returns them as continuing bars, then dowels, then raised dowels. Within a group they follow the
// order of the column's section dots. Empty when the database cannot be opened.
BarPieces Form_ZGangJin::CollectPieces(const CZhuGouJian& c) {
    BarPieces groups[3]; // continuing bars, dowels, raised dowels of a construction column
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return {};
    for (const std::uint64_t id : c.barRebarIds) {
        const auto* bar = dynamic_cast<const CZhuJin_GangJin*>(database->GetObject(id));
        if (bar == nullptr) continue;
        for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n) {
            std::unique_ptr<CZhuJin_GangJin> piece = RunPiece(*bar, n);
            if (piece->runs.empty()) continue;
            const double bottom = piece->runs.front().bottom;
            // Only a construction column can have raised dowels, and only where the run starts
            // above the column's bottom offset; a dowel starting exactly at the offset is an
            // ordinary one.
            if (piece->barSet.isDowel && c.ColumnType() == kConstructionColumn && bottom > c.section.bottomOffset) {
                groups[2].push_back(std::move(piece));
            } else if (piece->barSet.isDowel) {
                groups[1].push_back(std::move(piece));
            } else {
                // The joint height is measured from the column's bottom offset: a run starting at
                // 1050 with an offset of 50 has its joint at 1000.
                piece->barSet.jointHeight = sys::TruncatedInt32(bottom - c.section.bottomOffset);
                groups[0].push_back(std::move(piece));
            }
        }
    }
    BarPieces out;
    for (BarPieces& group : groups)
        for (const DianJin_Base& dot : c.sectionBarDots) {
            const sys::Point2d& p = dot.Position();
            // A piece belongs to a dot when it lies less than 1 away in both x and y, which
            // absorbs rounding in the stored positions. A dot takes at most one piece from each
            // group, and a piece that matches no dot is not returned.
            const auto match = std::find_if(group.begin(), group.end(), [&](const auto& piece) {
                const sys::Point2d& q = piece->runs.front().position;
                return std::abs(q.x - p.x) < 1 && std::abs(q.y - p.y) < 1;
            });
            if (match == group.end()) continue;
            out.push_back(std::move(*match));
            // The matched entry is a null pointer after the move, so it has to leave the group
            // before the next dot's search dereferences every entry.
            group.erase(match);
        }
    return out;
}

// Fills the piece lists for the current column and for the columns directly connected above and
// below. The column lists are cleared here, but the upper and lower pieces are appended, so
// FreeBars must have run before a second call.
void Form_ZGangJin::BuildLists() {
    if (column == nullptr) return;
    currentPieces = CollectPieces(*column);
    upperColumns.clear();
    lowerColumns.clear();
    CollectColumnsAbove(*column, upperColumns, true);
    CollectColumnsBelow(*column, lowerColumns, true);
    for (const CZhuGouJian* upper : upperColumns)
        for (auto& piece : CollectPieces(*upper)) upperPieces.push_back(std::move(piece));
    // Pieces of several columns share one list; Save separates them again by their owner id.
    for (const CZhuGouJian* lower : lowerColumns)
        for (auto& piece : CollectPieces(*lower)) lowerPieces.push_back(std::move(piece));
}

// Call this only once the views hold no shapes. Retired pieces go as well, so no undo or redo step
// from before may be replayed afterwards.
void Form_ZGangJin::FreeBars() {
    currentPieces.clear();
    upperPieces.clear();
    lowerPieces.clear();
    retiredPieces_.clear();
    followingPieces_.clear();
    CrossViewHighlight() = nullptr;
}

void Form_ZGangJin::FillViews() {
    leftView.Build();
    rightView.Build(true);
}

void Form_ZGangJin::OnLoad() {
    EditorWindowMemory& memory = StoredEditorWindow();
    // The first window takes its size from the main window's client area, or from 1000 by 700
    // without one, which gives about 618 by 490. Later windows reuse the size stored by OnClosed.
    if (memory.width < 0) {
        RECT client{0, 0, 1000, 700};
        if (HWND main = MainWindow(); main != nullptr) GetClientRect(main, &client);
        memory.width = static_cast<std::int32_t>((client.right - client.left) * 0.618);
        memory.height = static_cast<std::int32_t>((client.bottom - client.top) * 0.7);
    }
    SetSize(memory.width, memory.height);
    toolBar1.LoadImageStrip(sys::ModuleInstance(), kLeftStrip, 16, 16, RGB(255, 255, 255));
    toolBar2.LoadImageStrip(sys::ModuleInstance(), kRightStrip, 16, 16, RGB(255, 255, 255));
    FillViews();
    Form::OnLoad();
}

void Form_ZGangJin::OnSize(int width, int height) {
    Form::OnSize(width, height);
    // A minimized window reports a height of 0; the split then keeps its last bounds instead of
    // being squeezed to nothing.
    if (height != 0) split.SetBounds(0, 0, width, height);
}

void Form_ZGangJin::OnClosing(WPARAM result) {
    // A command still waiting in a prompt would change the pieces of a closed window.
    leftView.StopCommand();
    rightView.StopCommand();
    // Result 1 is what Save passes when it closes the window, so saved changes are not asked about
    // again. An empty undo list, also after everything was undone, closes without a question.
    if (result != 1 && !undoMasks.empty() && Messages()(Hwnd(), L"保存修改？", L"柱", MB_YESNO) == IDYES) Save(true);
    Form::OnClosing(result);
}

void Form_ZGangJin::OnClosed() {
    // A minimized window's rectangle says nothing about its working size, so the values remembered
    // earlier are kept.
    if (Hwnd() != nullptr && !IsIconic(Hwnd())) {
        RECT box{};
        GetWindowRect(Hwnd(), &box);
        StoredEditorWindow().width = box.right - box.left;
        StoredEditorWindow().height = box.bottom - box.top;
        StoredEditorWindow().splitPercent = split.SplitPercent();
    }
    Form::OnClosed();
}

// Moves one step from one list to the other. The mask tells which views took part, 2 for the
// elevation and 1 for the section, so a step with mask 3 is replayed in both. The same mask goes
// onto the other list, so the opposite action touches the same views.
void Form_ZGangJin::Restore(std::vector<int>& from, std::vector<int>& to, bool undo) {
    if (from.empty()) return;
    const int mask = from.back();
    if ((mask & 2) != 0) undo ? rightView.Undo() : rightView.Redo();
    if ((mask & 1) != 0) undo ? leftView.Undo() : leftView.Redo();
    to.push_back(mask);
    from.pop_back();
    // This has to follow the views' own undo or redo, because it reads from the restored shapes
    // which pieces are in use.
    SyncPiecesWithViews();
    rightView.Redraw();
    leftView.Redraw();
}

void Form_ZGangJin::Undo() { Restore(undoMasks, redoMasks, true); }
void Form_ZGangJin::Redo() { Restore(redoMasks, undoMasks, false); }

// Brings currentPieces in line with the elevation after an undo or redo, since the views restore
// shapes but do not own the pieces. After undoing an added bar, for example, no position shows it
// any more, so it moves to the retired list and Save will not write it; a redo brings it back.
void Form_ZGangJin::SyncPiecesWithViews() {
    std::vector<const CZhuJin_GangJin*> shown;
    for (const View_Right* v : CollectBarPositionShapes(rightView)) {
        if (v->hasCurrent) shown.push_back(v->current.sourceBar);
        if (v->hasDowel) shown.push_back(v->dowel.sourceBar);
        if (v->hasRaisedDowel) shown.push_back(v->raisedDowel.sourceBar);
    }
    for (auto it = retiredPieces_.begin(); it != retiredPieces_.end();)
        if (Contains(shown, it->get())) {
            currentPieces.push_back(std::move(*it));
            it = retiredPieces_.erase(it);
        } else {
            ++it;
        }
    // Only pieces that were added or removed during editing may be retired here. One loaded with
    // the column and never touched that way stays, even if no position shows it.
    for (auto it = currentPieces.begin(); it != currentPieces.end();)
        if (Contains(followingPieces_, it->get()) && !Contains(shown, it->get())) {
            retiredPieces_.push_back(std::move(*it));
            it = currentPieces.erase(it);
        } else {
            ++it;
        }
}

// Finds the position that uses the piece as its edited bar, its dowel, or the bar above or below.
// The has-flags are checked first because a part's sourceBar counts only while its flag is set. A
// piece used only as a raised dowel gives nullptr.
View_Right* Form_ZGangJin::FindElevationShape(const CZhuJin_GangJin* piece) const {
    if (piece == nullptr) return nullptr;
    for (View_Right* v : CollectBarPositionShapes(rightView))
        if ((v->hasCurrent && v->current.sourceBar == piece) || (v->hasDowel && v->dowel.sourceBar == piece) ||
            (v->hasUpper && v->upper.sourceBar == piece) || (v->hasLower && v->lower.sourceBar == piece))
            return v;
    return nullptr;
}

// Returns the first dot found for the piece; a bar can have two, one of them drawn at the offset
// of the section above.
View_Left* Form_ZGangJin::FindSectionShape(const CZhuJin_GangJin* piece) const {
    for (sys::QuickDraw::IShape* shape : CollectShapes(leftView))
        if (auto* dot = dynamic_cast<View_Left*>(shape); dot != nullptr && dot->sourceBar == piece) return dot;
    return nullptr;
}

// Takes the piece out of the edited bars and removes its section dots, but keeps the object alive
// in the retired list, since an undo can bring back shapes that point at it. A piece that is not
// among the current ones is ignored.
void Form_ZGangJin::RemovePiece(CZhuJin_GangJin* piece) {
    const auto it = std::find_if(currentPieces.begin(), currentPieces.end(),
                                 [&](const auto& p) { return p.get() == piece; });
    if (it == currentPieces.end()) return;
    for (sys::QuickDraw::IShape* shape : CollectShapes(leftView))
        if (auto* dot = dynamic_cast<View_Left*>(shape); dot != nullptr && dot->sourceBar == piece)
            leftView.RemoveShape(dot);
    followingPieces_.push_back(piece);
    retiredPieces_.push_back(std::move(*it));
    currentPieces.erase(it);
}

// Takes ownership, makes the edited column the owner and returns the plain pointer for the shapes,
// valid until FreeBars. The piece is also followed, so that undoing the step can retire it.
CZhuJin_GangJin* Form_ZGangJin::AddPiece(std::unique_ptr<CZhuJin_GangJin> piece) {
    if (piece == nullptr) return nullptr;
    CZhuJin_GangJin* added = piece.get();
    if (column != nullptr) added->SetOwnerId(column->Handle());
    currentPieces.push_back(std::move(piece));
    followingPieces_.push_back(added);
    // Dowels get no dot in the section view.
    if (!added->barSet.isDowel) {
        leftView.AddShape(new View_Left(added, kEditedBarDot, 0));
        // If the section above is drawn at an offset, the new bar needs a second dot there. The
        // offset is copied from the first such dot, and the loop stops after adding one.
        for (sys::QuickDraw::IShape* shape : CollectShapes(leftView))
            if (auto* dot = dynamic_cast<View_Left*>(shape);
                dot != nullptr && dot->kind == kEditedBarAboveDot && dot->sectionOffset != 0) {
                leftView.AddShape(new View_Left(added, kEditedBarAboveDot, dot->sectionOffset));
                break;
            }
    }
    return added;
}

// The pointers stay owned by lowerPieces and are valid until the bars are freed.
std::vector<CZhuJin_GangJin*> Form_ZGangJin::LowerBars() const {
    std::vector<CZhuJin_GangJin*> out;
    for (const auto& piece : lowerPieces)
        if (!piece->barSet.isDowel) out.push_back(piece.get());
    return out;
}

// Both floors count as shown when their check box could not be created.
bool Form_ZGangJin::ShowsLowerFloor() const { return lowerCheck == nullptr || lowerCheck->IsChecked(); }
bool Form_ZGangJin::ShowsUpperFloor() const { return upperCheck == nullptr || upperCheck->IsChecked(); }

void Form_ZGangJin::RunOnWindowThread(const std::function<void()>& fn) {
    // The views' hover threads draw the shapes for their snaps; they stop before a change.
    const std::function<void()> change = [&] {
        leftView.StopHoverThread();
        rightView.StopHoverThread();
        fn();
    };
    // The change holds fn by reference, so it may be used only until this method returns and must
    // not be stored for later.
    ui::RunOnWindowThread(rightView.Window(), EditorCanvasHost::kRunHere, change);
}

// Switches the window to the first column of the list and does nothing when that column has no
// bars. Answering no to the question drops the changes made so far.
void Form_ZGangJin::GoToFloor(const std::vector<const CZhuGouJian*>& columns) {
    if (columns.empty() || columns.front() == nullptr || !columns.front()->HasBars()) return;
    // Taken out of the list now, because the parameter refers to lowerColumns or upperColumns, and
    // BuildLists clears both.
    const CZhuGouJian* next = columns.front();
    if (!undoMasks.empty() && Messages()(Hwnd(), L"保存当前柱修改？", L"柱", MB_YESNO) == IDYES) Save(false);
    // The same order as in the destructor: commands stop, the shapes go, and only then the pieces
    // they point at.
    leftView.StopCommand();
    rightView.StopCommand();
    leftView.Reset();
    rightView.Clear();
    FreeBars();
    // The window edits the live column, as it did the first one; it writes through
    // transactions only.
    column = const_cast<CZhuGouJian*>(next);
    BuildLists();
    // These steps refer to shapes of the column just left, so neither undo nor redo may reach back
    // across the change of floor.
    undoMasks.clear();
    redoMasks.clear();
    FillViews();
    leftView.ZoomExtents();
    rightView.ZoomExtents();
}

void Form_ZGangJin::GoToLowerFloor() { GoToFloor(lowerColumns); }
void Form_ZGangJin::GoToUpperFloor() { GoToFloor(upperColumns); }

// Writes the edit in stages: the stirrups, the stirrups of the column above, the edited bars, the
// neighbours' bars, and last the dowels that became necessary above. Each stage commits its own
// transaction, so the later ones read what the earlier ones stored.
void Form_ZGangJin::Save(bool close) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || column == nullptr) return;
    const std::uint64_t id = column->Handle();
    // The stirrups, when the view or what decides them changed.
    std::size_t dowelCount = 0, storedDowels = 0;
    for (const auto& piece : currentPieces) dowelCount += piece->barSet.isDowel ? 1 : 0;
    // Stored dowels are counted by runs, because CollectPieces makes one piece per run: a stored
    // dowel with four runs corresponds to four pieces in the editor.
    for (const std::uint64_t barId : column->barRebarIds)
        if (const auto* bar = dynamic_cast<const CZhuJin_GangJin*>(database->GetObject(barId)); bar != nullptr && bar->barSet.isDowel)
            storedDowels += bar->runs.size();
    const View_GuJin* stirrups = rightView.FindStirrupView();
    const bool extendsUp = stirrups != nullptr && stirrups->extensionHeight != 0;
    if (stirrups != nullptr &&
        StirrupsNeedRewrite(*stirrups, *column, dowelCount, storedDowels, CurrentColumnSettings().lapDensify)) {
        if (sys::Transaction* transaction = database->BeginTransaction()) {
            RewriteEditorStirrups(*transaction, id, *stirrups, currentPieces, dowelCount);
            transaction->Commit();
        }
    }
    // Running on into the column above, the stirrups there go.
    if (extendsUp && !upperColumns.empty()) {
        if (sys::Transaction* transaction = database->BeginTransaction()) {
            // Only the first column above loses its stirrups, even when several stand there.
            if (auto* upper = dynamic_cast<CZhuGouJian*>(transaction->GetObject(upperColumns.front()->Handle(), true)))
                EraseColumnStirrupSets(*upper, transaction);
            transaction->Commit();
        }
    }

    // The bars, and the lock that keeps them through later calculations.
    if (sys::Transaction* transaction = database->BeginTransaction()) {
        BarPieces copies = Copies(currentPieces, 0);
        RewriteColumn(*transaction, id, copies);
        if (auto* writable = dynamic_cast<CZhuGouJian*>(transaction->GetObject(id, true)))
            writable->SetLocked(true);
        transaction->Commit();
    }
    // The column is looked up again by id after the commit, and the window goes on with that
    // object. The marker bit is or-ed in, so the other flags stay as they were.
    if (auto* live = dynamic_cast<CZhuGouJian*>(database->GetObject(id))) {
        live->markerFlags |= kEditedBarsMarker;
        column = live;
    }
    // The dowels added in the last stage are worked out with the edited column's grades, not with
    // those of the column above.
    const int seismic = column->SeismicGrade();
    const int concrete = column->ConcreteGrade();

    // The floors below and above: their pieces (copies: the views still show them).
    for (const auto* list : {&lowerColumns, &upperColumns}) {
        // One list holds the pieces of all columns on that side, so each column below is given
        // only the clones that carry its own id.
        const BarPieces& pieces = list == &lowerColumns ? lowerPieces : upperPieces;
        if (list->empty()) continue;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) continue;
        for (const CZhuGouJian* other : *list) {
            BarPieces copies = Copies(pieces, other->Handle());
            RewriteColumn(*transaction, other->Handle(), copies);
        }
        transaction->Commit();
    }

    // A bar above that lost the bar it stood on gets a dowel.
    if (!upperColumns.empty()) {
        if (sys::Transaction* transaction = database->BeginTransaction()) {
            const ColumnProjectSettings& settings = CurrentColumnSettings();
            for (const CZhuGouJian* upper : upperColumns) {
                const auto* u = dynamic_cast<const CZhuGouJian*>(database->GetObject(upper->Handle()));
                if (u == nullptr) continue;
                // Read afresh from the database, since the previous stage has just rewritten these
                // bars and the editor's own pieces no longer decide which of them have lost their
                // support.
                BarPieces pieces = ColumnRunPieces(*database, *u);
                // The count is fixed before the loop because new dowels are appended to the same
                // list and must not be visited themselves.
                const std::size_t before = pieces.size();
                for (std::size_t i = 0; i < before; ++i) {
                    CZhuJin_GangJin& piece = *pieces[i];
                    if (piece.barSet.isDowel || piece.runs.empty()) continue;
                    // A bar whose lower bar still exists is left alone; one with no lower bar, or
                    // with an erased one, gets a dowel made from its own data.
                    const CZhuJin_GangJin* lower = piece.LowerBar(0);
                    if (lower != nullptr && !lower->IsErased()) continue;
                    pieces.push_back(SectionChangeDowel(piece, *u, settings, seismic, concrete));
                }
                RewriteColumn(*transaction, u->Handle(), pieces);
            }
            transaction->Commit();
        }
    }
    // Closing with result 1 keeps OnClosing from asking whether to save.
    if (close && Hwnd() != nullptr) CloseWithResult(1);
}

void Form_ZGangJin::OnUndoClick(ui::Control*, void*) { Undo(); }
void Form_ZGangJin::OnRedoClick(ui::Control*, void*) { Redo(); }
void Form_ZGangJin::OnReconnectClick(ui::Control*, void*) { Reconnect(); }

// The question for the connection length, replaceable like Messages. The text goes in as the
// suggestion and comes back as typed; on cancel the result is false and the text is unchanged.
Form_ZGangJin::DistanceFunction& Form_ZGangJin::AskConnectDistance() {
    static DistanceFunction function = [](HWND owner, std::wstring& text) {
        ChongLianForm form;
        form.connectText = text;
        if (form.ShowDialog(owner) != 1) return false;
        text = form.connectText;
        return true;
    };
    return function;
}

void Form_ZGangJin::Reconnect() {
    // The typed text is used for this run only; the project's setting stays.
    std::wstring text = CurrentColumnSettings().throughLength;
    if (!AskConnectDistance()(Hwnd(), text)) return;
    const View_GuJin* stirrups = rightView.FindStirrupView();
    // H is the value the typed expression is evaluated with: the top joint height of the stirrup
    // view, or 500 when the elevation has none.
    const int H = stirrups != nullptr ? stirrups->topJointHeight : 500;
    ReconnectBars(*this, EvalThroughLength(H, text));
}
// The check boxes change only what the elevation draws. The neighbours' pieces stay loaded, so
// Save writes them whether or not they are shown.
void Form_ZGangJin::OnFloorCheck(ui::Control*, void*) {
    floorsShown.lower = ShowsLowerFloor();
    floorsShown.upper = ShowsUpperFloor();
    rightView.Redraw();
}
void Form_ZGangJin::OnLowerFloorClick(ui::Control*, void*) { GoToLowerFloor(); }
void Form_ZGangJin::OnUpperFloorClick(ui::Control*, void*) { GoToUpperFloor(); }
void Form_ZGangJin::OnSaveClick(ui::Control*, void*) { Save(true); }
// Edits that need picks or typed input run as commands of the elevation, because their prompts
// wait for the user.
void Form_ZGangJin::OnHookClick(ui::Control*, void*) { rightView.RunCommand(&HookCommand, true); }
// The connection schematic's dimension: it previews and stores nothing.
void Form_ZGangJin::OnLabelClick(ui::Control*, void*) { rightView.RunCommand(&DimensionMeasureCommand, true); }
void Form_ZGangJin::OnJointConfirmed(ui::Control*, void*) { rightView.RunCommand(&JointCommand, true); }
void Form_ZGangJin::OnRemoveJointsClick(ui::Control*, void*) { rightView.RunCommand(&RemoveJointCommand, true); }

// Only opens the pop-up under the clicked button, at a size scaled with the display;
// OnJointConfirmed starts the command.
void Form_ZGangJin::OnJointClick(ui::Control* sender, void* args) {
    const float s = ui::UiScale();
    const POINT at = BelowClickedToolItem(sender, args);
    jointDropDown.ShowAt(&toolBar2, at.x, at.y, static_cast<int>(140 * s), static_cast<int>(100 * s));
}
void Form_ZGangJin::OnLongShortClick(ui::Control*, void*) { rightView.RunCommand(&LongShortCommand, true); }
void Form_ZGangJin::OnDowelLengthClick(ui::Control*, void*) { rightView.RunCommand(&DowelLengthCommand, true); }
// This edit asks for nothing, so it needs no command; RunOnWindowThread is still used because it
// stops the hover threads before the shapes change.
void Form_ZGangJin::OnNonCornerAnchorClick(ui::Control*, void*) {
    RunOnWindowThread([this] { NonCornerStraightAnchorage(*this); });
}
void Form_ZGangJin::OnStubLengthClick(ui::Control*, void*) { rightView.RunCommand(&StubLengthCommand, true); }
void Form_ZGangJin::OnCappingConfirmed(ui::Control*, void*) { rightView.RunCommand(&CapCommand, true); }

void Form_ZGangJin::OnExtendChosen(ui::Control*, void* args) {
    // The argument is the item's number carried in a pointer, not an address: 1, for instance, is
    // \"到顶\" and starts ExtendToTopCommand. Other values do nothing.
    switch (reinterpret_cast<std::intptr_t>(args)) {
    case 0: rightView.RunCommand(&ExtendLengthCommand, true); break;
    case 1: rightView.RunCommand(&ExtendToTopCommand, true); break;
    case 2: rightView.RunCommand(&ExtendToBottomCommand, true); break;
    default: break;
    }
}

// Opens the capping options under the clicked button. The cap command starts only when they are
// confirmed, through the handler passed along with each opening.
void Form_ZGangJin::OnCappingClick(ui::Control* sender, void* args) {
    capDropDown.ShowUnder(toolBar2, ClickedToolItemBounds(sender, args),
                          ui::MakeEventHandler(this, &Form_ZGangJin::OnCappingConfirmed));
}

} // namespace pellimor
