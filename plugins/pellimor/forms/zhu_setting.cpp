/*
 * Edits the project's column settings on copies: LoadPage fills them from the current records, the
 * rows and the drawing callbacks change them, and ApplyPage writes them back. Each property row
 * holds a group id, an index and a pointer to the working record, and the group and index together
 * select its name, value, edit mode and choices. Selecting or changing a row runs one handler,
 * which decides whether the stirrup-count grid, a drawing or an empty canvas appears. The kind of
 * the drawing on show is remembered, because the canvas callbacks need it to find the field behind
 * a shape's id.
 */
#include "plugins/pellimor/forms/zhu_setting.h"

#include <string>

#include "platform/dialogs/common_dialogs.h"
#include "platform/windows.h"
#include "plugins/pellimor/forms/stirrup_count_page.h"
#include "plugins/pellimor/settings/column_setting_rows.h"
#include "plugins/pellimor/settings/column_settings_file.h"
#include "plugins/pellimor/settings/stirrup_count_table.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/ui/control/event_handler.h"
#include "tolvek/ui/widgets/list_box.h"

namespace pellimor {
namespace {

constexpr std::uint32_t kZhuSettingWhite = 0xFFFFFF;
constexpr std::size_t kZhuSettingNameCharacters = 19;

// Returns false on cancel and leaves the colour untouched. The present colour is offered in the
// first custom box, while the static array keeps the other fifteen boxes from one call to the
// next.
bool ColourDialog(HWND owner, std::uint32_t& colour) {
    static COLORREF custom[16] = {};
    custom[0] = colour & 0xFFFFFFu;
    CHOOSECOLORW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    choice.rgbResult = 0;
    choice.lpCustColors = custom;
    choice.Flags = CC_RGBINIT;
    if (!ChooseColorW(&choice)) return false;
    // A COLORREF uses its low 24 bits for the three channels, so the top byte is dropped before
    // storing.
    colour = static_cast<std::uint32_t>(choice.rgbResult) & 0xFFFFFFu;
    return true;
}

} // namespace

using ZhuForm = ZhuSetting::SettingForm;

int ZhuForm::Value::GetName(wchar_t* buffer) { return PutText(buffer, ColumnSettingRowOf(group, index).name); }

int ZhuForm::Value::GetValue(wchar_t* buffer) {
    if (record == nullptr) return PutText(buffer, L"");
    return PutText(buffer, ColumnSettingValue(*record, group, index).c_str());
}

bool ZhuForm::Value::SetValue(const wchar_t* text) {
    if (record == nullptr) return false;
    // Null text is passed on as an empty string, so the parser receives a real string either way.
    return ApplyColumnSettingValue(*record, group, index, text != nullptr ? text : L"");
}

int ZhuForm::Value::GetEditFlags() { return ColumnSettingRowOf(group, index).editMode; }

void ZhuForm::Value::FillList(ui::ListBox* list) {
    if (list == nullptr) return;
    for (const wchar_t* choice : ColumnSettingRowOf(group, index).choices) list->AddLines(choice);
}

// Rows outside the colour group leave at the first check. The swatch is inset by two pixels a
// side: a cell from 10 to 110 across is filled from 12 to 108. The brush is made for each paint
// and must be deleted, or GDI handles would leak.
void ZhuForm::Value::PaintValue(HDC dc, const RECT* rect) {
    std::uint32_t* colour = record != nullptr && group == kColourGroup ? ColumnSettingColour(*record, index) : nullptr;
    if (colour == nullptr || dc == nullptr || rect == nullptr) return;
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(*colour & 0xFFFFFFu));
    const RECT inner{rect->left + 2, rect->top + 2, rect->right - 2, rect->bottom - 2};
    FillRect(dc, &inner, brush);
    DeleteObject(brush);
}

template <int Group, int Count>
int ZhuForm::Group_Pty<Group, Count>::GetName(wchar_t* buffer) {
    return PutText(buffer, ColumnSettingGroupName(Group));
}

// Hands out a reference to the stored function pointer, so a caller can replace the dialog by
// assigning to the result.
ZhuForm::ColourFunction& ZhuForm::ChooseColour() {
    static ColourFunction function = &ColourDialog;
    return function;
}

ui::Form* ZhuSetting::GetPage(int, std::uint64_t floorHandle) { return floorHandle == 0 ? &form : nullptr; }

void ZhuSetting::LoadPage(ui::Form* page) {
    // A page other than this object's own form is ignored, here and in ApplyPage.
    if (page != &form) return;
    // The list object stays the same one, so the grid's pointer to it stays valid.
    form.working = CurrentColumnSettings();
    form.covers = CurrentRenFangSettings();
    form.Bind();
}

void ZhuSetting::ApplyPage(ui::Form* page) {
    if (page != &form) return;
    // The list is cleaned in the working copy before that copy is stored, so the form and the
    // current record end up with the same list.
    NormalizeStirrupCountList(form.working.stirrupCounts);
    CurrentColumnSettings() = form.working;
    CurrentRenFangSettings() = form.covers;
    // An edit of settings whose file could not be read at opening: the save asks before it
    // replaces that file.
    sys::KeptContentEdited(ColumnSettingsPath(nullptr).c_str());
}

ZhuForm::SettingForm() {
    // Defaults go in before the rows are bound, so a row read before the first LoadPage has values
    // to show.
    InitProjectColumnDefaults(working);
    InitRenFangDefaults(covers);
    SetText(L"柱");
    grid.SetFont(L"宋体", 10);
    grid.SelectedPropertyChanged = ui::MakeEventHandler(this, &SettingForm::OnPropertySelected);
    grid.PropertyValueChanged = ui::MakeEventHandler(this, &SettingForm::OnPropertySelected);
    grid.AddProperty(&ZhuJin_Pty);
    grid.AddProperty(&GuJin_Pty);
    grid.AddProperty(&QiTa_Pty);
    grid.AddProperty(&Color_Pty);
    // Rows 0 to 3 are the ones that get the colour button.
    for (int i = 0; i < 4; ++i) Color_Pty.rows[static_cast<std::size_t>(i)].Click = ui::MakeEventHandler(this, &SettingForm::OnColorButton);
    Bind();

    LayOutStirrupCountPage({outer, inner, grid, canvas, counts, countTable}, 34, 200, &working.stirrupCounts);
    counts.MouseDown = ui::MakeEventHandler(this, &SettingForm::OnGridMouseDown);
    AddChild(&outer);
}

// The loaded document was given this form as its callback argument. The destructor body runs
// before the members are destroyed, so the document is released while the working copies still
// exist.
ZhuForm::~SettingForm() { canvas.ReleaseDocument(); }

void ZhuForm::Bind() {
    // A generic lambda, because the groups are different types. A row's position becomes its
    // lookup index, so moving a row in the settings table changes which member of the group shows
    // it.
    const auto bind = [this](auto& group, int id) {
        for (std::size_t i = 0; i < group.rows.size(); ++i) {
            group.rows[i].group = id;
            group.rows[i].index = static_cast<std::uint8_t>(i);
            group.rows[i].record = &working;
        }
    };
    bind(ZhuJin_Pty, kBarGroup);
    bind(GuJin_Pty, kStirrupGroup);
    bind(QiTa_Pty, kOtherGroup);
    bind(Color_Pty, kColourGroup);
}

void ZhuForm::OnSize(int width, int height) {
    ui::Form::OnSize(width, height);
    outer.SetBounds(0, 0, width, height);
}

void ZhuForm::OnLoad() {
    ui::Form::OnLoad();
    shownKind = 0;
    canvas.SetDocument(nullptr, nullptr, kZhuSettingWhite, 0);
}

void ZhuForm::OnMenuCommand(WPARAM wParam) {
    if (!RunStirrupCountCommand(counts, countTable, wParam)) ui::Form::OnMenuCommand(wParam);
}

// Serves both selection and value changes, so picking another choice in a row can also switch its
// drawing. Without a property the name stays empty.
void ZhuForm::OnPropertySelected(ui::Control*, void* property) {
    wchar_t name[ui::PropertyGrid::kTextCapacity] = {};
    if (property != nullptr) static_cast<ui::PropertyGrid::Property*>(property)->GetName(name);
    name[kZhuSettingNameCharacters] = 0;
    // The canvas side is restored first; just the stirrup-count case below turns it off again.
    inner.SetSplitPercent(100);
    // The resource number steers what follows: -1 shows the stirrup-count grid, another negative
    // number changes nothing on the canvas, 0 empties it, and a positive number is loaded as a
    // drawing.
    const ColumnSchematic schematic = ColumnSchematicOfRow(working, name);
    if (schematic.resource == -1) {
        inner.SetSplitPercent(0);
        return;
    }
    if (schematic.resource < 0) return; // a stored choice without a drawing: the canvas stays
    // Set before loading, since the callbacks handed to LoadDocument choose fields by this kind.
    // The early returns above leave it alone, so a drawing that stays on the canvas keeps its own
    // kind.
    shownKind = schematic.kind;
    if (schematic.resource == 0) {
        canvas.SetDocument(nullptr, nullptr, kZhuSettingWhite, 0);
        return;
    }
    canvas.LoadDocument(sys::ModuleInstance(), schematic.resource, L"TEXT", &SettingForm::GetSchematicValue,
                        &SettingForm::SetSchematicValue, this, kZhuSettingWhite);
}

int ZhuForm::GetSchematicValue(std::uint16_t id, void* form, wchar_t* buffer) {
    auto* self = static_cast<SettingForm*>(form);
    if (self == nullptr || buffer == nullptr) return 0;
    return ui::PropertyGrid::Property::PutText(
        buffer, ColumnSchematicValue(self->working, self->covers, self->shownKind, id).c_str());
}

// Writes go to the working copies, so closing the dialog without ApplyPage leaves the current
// records unchanged.
void ZhuForm::SetSchematicValue(std::uint16_t id, const wchar_t* text, void* form, ui::ShapeControl::ManageShape*) {
    auto* self = static_cast<SettingForm*>(form);
    if (self == nullptr || text == nullptr) return;
    SetColumnSchematicValue(self->working, self->covers, self->shownKind, id, text);
}

void ZhuForm::OnColorButton(ui::Control*, void* property) {
    auto* row = static_cast<Value*>(property);
    std::uint32_t* colour = row != nullptr && row->record != nullptr ? ColumnSettingColour(*row->record, row->index) : nullptr;
    if (colour == nullptr) return;
    // The dialog works on a local value, so cancelling it cannot alter the record.
    std::uint32_t chosen = *colour;
    if (!ChooseColour()(grid.Hwnd(), chosen)) return;
    *colour = chosen;
    // The colour was written straight to the record, so the grid must be told to repaint the
    // swatch. The null check matters because InvalidateRect with a null window invalidates every
    // window on the screen.
    if (grid.Hwnd() != nullptr) InvalidateRect(grid.Hwnd(), nullptr, FALSE);
}

void ZhuForm::OnGridMouseDown(ui::Control*, ui::MouseEventArgs* args) {
    // The chosen command comes back to this form as a menu command.
    ShowStirrupCountMenu(countTable, args, Hwnd());
}

} // namespace pellimor
