/*
 * Shows one rule table in a grid and writes edits, toolbar switches and imported drawing texts
 * straight into the live settings. Each action builds a short-lived scope from the form's kind,
 * its tab and the current floor; the scope finds the table to change, and a reload then rebuilds
 * adapter and document when the grid's contents may differ. Picking runs the other way round: the
 * button starts a document command, which prompts for texts, parses them into a local table and
 * sends its address to the form's window. The forms are found through one slot per kind, set in
 * the constructor.
 */
#include "plugins/korvath/forms/beam_table_form.h"

#include <vector>

#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/forms/beam_table_form_menu.h"
#include "plugins/korvath/forms/beam_table_scope.h"
#include "plugins/korvath/forms/io_beam_table.h"
#include "plugins/korvath/forms/ui_beam_table.h"
#include "plugins/korvath/recognition/beam_table_import.h"
#include "plugins/korvath/notation/cad_text_pick.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/rules/ll_table.h"
#include "plugins/korvath/rules/ring_table.h"
#include "plugins/korvath/rules/twist_table.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace korvath {

namespace {

constexpr int kImageAndText = 1;
constexpr int kTextRight = 0;
// The position in this list is the layout number: the combo box index is cast to RingLayout and
// back, so the order must match that enumeration.
constexpr const wchar_t* kLayoutTexts[] = {L"梁类型/梁宽高", L"梁宽/梁高", L"梁类型/梁宽", L"梁类型/梁高", L"梁类型"};

const wchar_t* CaptionOfKind(int kind)
{
    switch (kind) {
    case BeamTableScope::kLLTable: return L"LL表";
    case BeamTableScope::kSideBarTable: return L"腰筋表";
    default: return L"箍筋表";
    }
}

// The picked drawing texts as records, in the order picked; the records own nothing of the
// drawing but the entity pointer, which the prompt's result keeps alive.
void BuildTextPicks(const sys::PromptCadEntitysResult& result, sys::Editor* editor, std::vector<CadTextPick>* out)
{
    // Entities other than drawing texts are skipped, so there can be fewer records than picked
    // entities. The cast to CadText relies on that test.
    out->clear();
    for (int i = 0; i < result.Count(); ++i) {
        sys::CadEntity* item = result.At(i);
        if (!IsDrawingTextEntity(item)) continue;
        out->emplace_back(*static_cast<const sys::CadText*>(item), editor, &result.Matrix());
    }
}

// Prompts for the texts and fills `table` from them; false when nothing was picked.
template <typename Table, typename Import>
bool PickTableTexts(Table* table, Import import)
{
    // A true result means only that the prompt succeeded. The import may still have recognised
    // nothing, so the callers also test for empty rows.
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return false;
    sys::PromptCadEntitysResult answer;
    editor->GetCadEntities(answer, L"选择文字", IsDrawingTextEntity);
    if (answer.Status() != 1) return false;
    // Declared after the prompt's result and therefore destroyed before it: the records point at
    // entities that the result keeps alive, and the import has to finish within this scope.
    std::vector<CadTextPick> picks;
    BuildTextPicks(answer, editor, &picks);
    import(picks, table);
    return true;
}

// SendMessageW returns only after the form has handled the message, which is why callers can pass
// the address of a local variable. Without a form or a window nothing is sent, and an output
// variable keeps the value it started with.
void SendToForm(int kind, UINT message, void* address)
{
    BeamTable* form = BeamTableFormOfKind(kind);
    if (form != nullptr && form->Hwnd() != nullptr)
        SendMessageW(form->Hwnd(), message, 0, reinterpret_cast<LPARAM>(address));
}

} // namespace

// Returns the slot itself, so the caller can assign to it. A kind outside 0 to 2 gets a spare slot
// that is reset to null on each such call; a form stored there is forgotten at the next one.
BeamTable*& BeamTableFormOfKind(int kind)
{
    static BeamTable* forms[3] = {};
    static BeamTable* none = nullptr;
    if (kind < 0 || kind > 2) {
        none = nullptr;
        return none;
    }
    return forms[kind];
}

// The optional controls are made only for the kinds that use them and stay null otherwise, so
// their handlers and readers depend on the kind. Registering in the slot at the end lets the pick
// commands reach this form.
BeamTable::BeamTable(int kind) : kind_(kind)
{
    AddChild(&grid_);
    grid_.MouseUp = ui::MakeEventHandler(this, &BeamTable::OnGridMouseUp);
    AddChild(&toolBar_);
    toolBar_.AddButton(L"拾 取", ui::MakeEventHandler(this, &BeamTable::OnPickClicked), 0, kImageAndText, kTextRight);
    // A check box of the bar reports the user's click, after flipping itself, as its checked
    // change: it never fires the click handler of a plain button.
    enableBox_ = toolBar_.AddCheckBox(L"启用", false, kImageAndText, kTextRight);
    enableBox_->CheckedChanged = ui::MakeEventHandler(this, &BeamTable::OnEnableClicked);
    if (kind_ == BeamTableScope::kLLTable) {
        appendBox_ = toolBar_.AddCheckBox(L"追加", false, kImageAndText, kTextRight);
        appendBox_->CheckedChanged = ui::MakeEventHandler(this, &BeamTable::OnAppendClicked);
    }
    if (kind_ == BeamTableScope::kSideBarTable || kind_ == BeamTableScope::kStirrupTable) {
        AddChild(&tabs_);
        tabs_.SelectedIndexChanged = ui::MakeEventHandler(this, &BeamTable::OnScopeChanged);
    }
    if (kind_ == BeamTableScope::kSideBarTable) {
        singleSideBox_ = toolBar_.AddCheckBox(L"单侧", false, kImageAndText, kTextRight);
        singleSideBox_->CheckedChanged = ui::MakeEventHandler(this, &BeamTable::OnSingleSideClicked);
        beamHeightBox_ = toolBar_.AddCheckBox(L"梁高", false, kImageAndText, kTextRight);
        beamHeightBox_->CheckedChanged = ui::MakeEventHandler(this, &BeamTable::OnBeamHeightClicked);
    }
    if (kind_ == BeamTableScope::kStirrupTable) {
        layoutCombo_ = toolBar_.AddComboBox(L"", 80, false, 1);
        layoutCombo_->SelectionChanged = ui::MakeEventHandler(this, &BeamTable::OnLayoutChanged);
        for (const wchar_t* text : kLayoutTexts) layoutCombo_->AddItem(text);
    }
    BeamTableFormOfKind(kind_) = this;
}

BeamTable::~BeamTable()
{
    // Another form of the same kind may have taken the slot since; it is cleared only while it
    // still names this one.
    if (BeamTableFormOfKind(kind_) == this) BeamTableFormOfKind(kind_) = nullptr;
    // Members go in reverse order of declaration, so the document would be destroyed while the
    // grid still pointed at it. Detaching first prevents that.
    grid_.SetDocument(nullptr);
}

void BeamTable::OnLoad()
{
    // The window may be made again; the grid keeps the fonts of the first time.
    if (grid_.GetLastFontIndex() == 0) {
        grid_.AddFont(L"DODI", 9.0F, 0);
        grid_.AddFont(L"宋体", 9.0F, 0);
    }
    toolBar_.LoadImageStrip(sys::ModuleInstance(), kImageStrip, 16, 16, RGB(255, 255, 255));
    SetText(CaptionOfKind(kind_));
    // The tab count guards against adding the tabs twice when the window is made again. The tab
    // index goes to the scope as its tab number, so the order here has to agree with the scope's
    // tab constants.
    if ((kind_ == BeamTableScope::kSideBarTable || kind_ == BeamTableScope::kStirrupTable) && tabs_.GetTabCount() == 0) {
        tabs_.AddTab(L"项目设置");
        tabs_.AddTab(L"楼层设置");
        if (kind_ == BeamTableScope::kSideBarTable) tabs_.AddTab(L"项目连梁设置");
    }
    Reload();
}

// With no tab selected the index is negative and counts as 0, the project tab. The LL form has no
// tabs and always answers 0.
int BeamTable::Tab()
{
    if (kind_ == BeamTableScope::kLLTable) return 0;
    const int tab = tabs_.GetSelectedIndex();
    return tab < 0 ? 0 : tab;
}

// Built afresh for each action because the tab and the current floor can change between two of
// them. The scope holds references to the settings, so changes made through it take effect at
// once.
BeamTableScope BeamTable::Scope()
{
    return BeamTableScope(kind_, Tab(), ModuleBeamSettings(), BeamSettings::CurrentFloorBeamSettings());
}

// Rebuilds the grid's content from the table in scope and sets the toolbar to match. When the
// scope has no table code the old document stays in place.
void BeamTable::Reload()
{
    BeamTableScope scope = Scope();
    std::unique_ptr<IOBeamTable> adapter = scope.MakeGrid();
    if (adapter == nullptr) return;
    // The order matters: the grid lets go of the old document, the assignment then destroys that
    // document while its adapter still exists, and only afterwards is the old adapter replaced.
    // Moving the new adapter does not change its address, so the pointer given to the new document
    // stays valid.
    grid_.SetDocument(nullptr);
    document_ = std::make_unique<UIBeamTable>(adapter.get(), scope.TableCode(), true);
    adapter_ = std::move(adapter);
    // The scope answers null for the other kinds, which keeps the boxes that were not created for
    // them from being dereferenced.
    if (const Twist_Table* table = scope.SideBarTable()) {
        singleSideBox_->SetChecked(table->SingleSide());
        beamHeightBox_->SetChecked(table->UseBeamHeight());
    }
    // A layout beyond the last listed one, such as an unknown layout, leaves the combo box without
    // a selection.
    if (const Ring_Table* table = scope.StirrupTable()) layoutCombo_->SetSelectedIndex(table->layout <= kRingKind ? table->layout : -1);
    enableBox_->SetChecked(document_->enabled);
    grid_.SetDocument(document_.get());
    grid_.Invalidate();
}

void BeamTable::OnSize(int width, int height)
{
    // Stacks toolbar, tabs and grid from the top. If the toolbar ends at 26 and the tab strip
    // needs 22, the tabs start at 31 and the grid at 53; a window lower than that gives the grid
    // height 0 instead of a negative one.
    int y = toolBar_.LayoutInParent();
    if (kind_ == BeamTableScope::kSideBarTable || kind_ == BeamTableScope::kStirrupTable) {
        const RECT display = tabs_.AdjustRect(width, height);
        tabs_.SetBounds(0, y + 5, width, display.top);
        y += 5 + display.top;
    }
    grid_.SetBounds(0, y, width, height - y > 0 ? height - y : 0);
}

// The form's own messages carry an address in lParam that is used only while the message is
// handled. Each message, handled here or not, still goes on to the base form.
LRESULT BeamTable::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kPickedTableMessage:
        ApplyPickedTable(reinterpret_cast<void*>(lParam));
        break;
    case kReloadMessage:
        Reload();
        break;
    case kShownLayoutMessage:
        if (lParam != 0) *reinterpret_cast<int*>(lParam) = ShownLayout();
        break;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // Only the parent window's notice of a floor change counts; it reloads because the scope
        // may now resolve to another floor's tables.
        if (header != nullptr && header->code == kFloorChangedCode && header->hwndFrom == GetParent(Hwnd())) Reload();
        break;
    }
    default:
        break;
    }
    return ui::Form::WndProc(message, wParam, lParam);
}

// Kinds without the combo box answer -1, which the scope treats as no valid layout.
int BeamTable::ShownLayout() const
{
    return layoutCombo_ != nullptr ? layoutCombo_->FindText() : -1;
}

// Nothing is returned here: the command delivers its table later through kPickedTableMessage.
void BeamTable::OnPickClicked(ui::Control*, void*)
{
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return;
    switch (kind_) {
    case BeamTableScope::kLLTable: document->RunCommand(PickLLTableCommand); break;
    case BeamTableScope::kSideBarTable: document->RunCommand(PickSideBarTableCommand); break;
    default: document->RunCommand(PickStirrupTableCommand); break;
    }
}

void BeamTable::OnEnableClicked(ui::Control*, void*)
{
    // The model is toggled first and the document's copy of the flag then follows it, since
    // ApplyPickedTable reads the flag from the document.
    BeamTableScope scope = Scope();
    scope.ToggleEnabled();
    if (document_) document_->enabled = scope.Enabled();
}

void BeamTable::OnAppendClicked(ui::Control*, void*)
{
    // Flips in step with the check box, as both start off. The mode belongs to the form and is not
    // stored in the settings.
    appendMode_ = !appendMode_;
}

void BeamTable::OnSingleSideClicked(ui::Control*, void*)
{
    Scope().ToggleSingleSide();
}

void BeamTable::OnBeamHeightClicked(ui::Control*, void*)
{
    // The height column gets another name, so the grid has to be rebuilt; the single-side switch
    // needs no reload.
    if (Scope().ToggleBeamHeight()) Reload();
}

void BeamTable::OnLayoutChanged(ui::Control*, void*)
{
    if (Scope().SetLayout(ShownLayout())) Reload();
}

void BeamTable::OnScopeChanged(ui::Control*, void*)
{
    Reload();
}

// The pointer's type is inferred from the form's kind alone, so a sender must pass the table type
// of that kind. The switches shown on the form are passed along because they override those in the
// picked table.
void BeamTable::ApplyPickedTable(void* table)
{
    if (table == nullptr) return;
    BeamTableScope scope = Scope();
    const bool enabled = document_ != nullptr && document_->enabled;
    switch (kind_) {
    case BeamTableScope::kLLTable: scope.ApplyPicked(*static_cast<const LL_Table*>(table), appendMode_, enabled); break;
    case BeamTableScope::kSideBarTable:
        scope.ApplyPicked(*static_cast<const Twist_Table*>(table), enabled, singleSideBox_->IsChecked());
        break;
    default: scope.ApplyPicked(*static_cast<const Ring_Table*>(table), enabled, ShownLayout()); break;
    }
    Reload();
}

void BeamTable::OnGridMouseUp(ui::Control*, ui::MouseEventArgs* args)
{
    constexpr int kRightButton = 2;
    if (args == nullptr || args->button != kRightButton || !document_) return;
    ui::DataGridView::Range selection;
    grid_.GetSelection(&selection);
    // Passed whichever tab is open; the menu looks at it only for the floor stirrup table.
    const int floorLayout = BeamSettings::CurrentFloorBeamSettings().stirrupTable.layout;
    const std::vector<BeamTableMenuEntry> items = BeamTableFormMenu(
        document_->TableCode(), selection, document_->GetRowCount(), document_->GetColumnCount(), floorLayout);
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) return;
    for (const BeamTableMenuEntry& item : items) AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(item.command), item.text);
    POINT at{};
    GetCursorPos(&at);
    // TPM_RETURNCMD makes the call return the chosen command instead of posting it, and 0 when the
    // menu is dismissed.
    const int chosen = static_cast<int>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, Hwnd(), nullptr));
    DestroyMenu(menu);
    if (chosen > 0) OnMenuCommand(chosen);
}

void BeamTable::OnMenuCommand(int command)
{
    if (!document_) return;
    ui::DataGridView::Range selection;
    grid_.GetSelection(&selection);
    document_->RunCommand(selection, command);
    // The default table can change more than cells, so everything is rebuilt from the model; after
    // the other commands a repaint of the same document is enough.
    if (command == UIBeamTable::kDefaults) {
        Reload();
    } else {
        grid_.Invalidate();
    }
}

// The table lives on this function's stack and is copied or merged by the form before the send
// returns. A cancelled prompt or an import without rows leaves the form's table untouched.
void PickLLTableCommand()
{
    LL_Table table;
    if (!PickTableTexts(&table, ImportLLTableFromTexts) || table.rows.empty()) return;
    SendToForm(BeamTableScope::kLLTable, BeamTable::kPickedTableMessage, &table);
}

void PickSideBarTableCommand()
{
    Twist_Table table;
    if (!PickTableTexts(&table, ImportTwistTableFromTexts) || table.rows.empty()) return;
    SendToForm(BeamTableScope::kSideBarTable, BeamTable::kPickedTableMessage, &table);
}

void PickStirrupTableCommand()
{
    Ring_Table table;
    // Stays -1 when no stirrup form is open, which leads to the unknown layout below. The layout
    // is fetched before the prompt because the import receives the table with it already set.
    int layout = -1;
    SendToForm(BeamTableScope::kStirrupTable, BeamTable::kShownLayoutMessage, &layout);
    table.layout = layout >= kRingKindWidthHeight && layout <= kRingKind ? static_cast<RingLayout>(layout)
                                                                         : RingLayout{kRingUnknown};
    if (!PickTableTexts(&table, ImportRingTableFromTexts) || table.rows.empty()) return;
    SendToForm(BeamTableScope::kStirrupTable, BeamTable::kPickedTableMessage, &table);
}

} // namespace korvath
