/*
 * Edits the wall module's project-wide and per-floor settings in working copies, so the stored
 * values change only on apply. LoadPage copies the stored record into working and binds the rows
 * to it; ApplyPage copies working back. On the project page the grid, the schematic canvas and the
 * display-options table share that one record, and the chosen row decides through shownKind how
 * the schematic's ids are read. The floor page uses the floorId set by GetPage, so GetPage has to
 * come before a load or an apply.
 */
#include "plugins/durvane/forms/settings_pages.h"

#include <string>

#include "platform/dialogs/common_dialogs.h"
#include "platform/windows.h"
#include "plugins/durvane/settings/wall_settings_file.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/ui/control/event_handler.h"

namespace durvane {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// TEXT resource ids for ShowPanelFor, which uses 0 for "no schematic", so none of these may be 0.
constexpr int kCornerSchematic1 = 105, kCornerSchematic2 = 106, kVerticalHookSchematic = 112,
              kHorizontalHookSchematic = 139;

} // namespace

ui::Form* QiangSettingPage::GetPage(int isFloor, std::uint64_t) {
    return isFloor != 0 ? nullptr : &form;
}

void QiangSettingPage::LoadPage(ui::Form* page) {
    if (page != &form) return;
    form.working = ModuleWallSettings();
    // Has to follow the assignment: Bind takes the DisplayOptions pointer again from the record
    // just filled.
    form.Bind();
}

void QiangSettingPage::ApplyPage(ui::Form* page) {
    if (page != &form) return;
    ModuleWallSettings() = form.working;
    KeptSettingsEdited();
}

// The editions differ only in caption and visible rows; Bind still binds all four categories,
// including those left out of the grid here.
void QiangSettingPage::BuildForm(bool formworkEdition) {
    form.SetText(formworkEdition ? L"柱墙" : L"墙");
    if (!formworkEdition) {
        form.grid.AddProperty(&form.LiJin_Pty);
        form.grid.AddProperty(&form.SpJin_Pty);
        form.grid.AddProperty(&form.QiTa_Pty);
    }
    form.grid.AddProperty(&form.Color_Pty);
}

QiangSettingPage::SettingForm::SettingForm() {
    grid.SetFont(L"宋体", 10);
    grid.SelectedPropertyChanged = ui::MakeEventHandler(this, &SettingForm::OnRowChanged);
    // A changed value is handled like a newly chosen row, so switching 转角方式 in the grid also swaps
    // its schematic.
    grid.PropertyValueChanged = ui::MakeEventHandler(this, &SettingForm::OnRowChanged);
    for (int i = 0; i < 3; ++i)
        Color_Pty.Row(i).Click = ui::MakeEventHandler(this, &SettingForm::OnColourClick);
    options.options = working.DisplayOptions.data();
    table.SetDocument(&options);
    panel.canvas = &canvas;
    panel.table = &table;
    panel.AddChild(&canvas);
    panel.AddChild(&table);
    split.SetOrientation(1);
    split.SetSplitPercent(34);
    split.AddChild(&grid);
    split.AddChild(&panel);
    AddChild(&split);
    Bind();
}

QiangSettingPage::SettingForm::~SettingForm() {
    // The canvas holds this form as the context of its value callbacks, so its document goes while
    // working and grid still exist.
    canvas.ReleaseDocument();
}

void QiangSettingPage::SettingForm::Bind() {
    for (ProjectSettingCategory* c : {&LiJin_Pty, &SpJin_Pty, &QiTa_Pty, &Color_Pty})
        c->Bind(&working);
    options.options = working.DisplayOptions.data();
}

void QiangSettingPage::SettingForm::OnSize(int width, int height) {
    Form::OnSize(width, height);
    split.SetBounds(0, 0, width, height);
}

void QiangSettingPage::SettingForm::OnLoad() {
    Form::OnLoad();
    canvas.SetDocument(nullptr, nullptr, kWhite, 0);
    // The same state ShowPanelFor leaves for a row without a schematic: a blank canvas, the table
    // hidden.
    table.Hide();
}

// Both children get the whole area, so only one may be visible at a time; ShowPanelFor switches
// them.
void QiangSettingPage::SchematicPanel::OnSize(int width, int height) {
    Control::OnSize(width, height);
    if (canvas != nullptr) canvas->SetBounds(0, 0, width, height);
    if (table != nullptr) table->SetBounds(0, 0, width, height);
}

void QiangSettingPage::SettingForm::OnRowChanged(ui::Control*, void* property) {
    // Without a property the name stays empty, and ShowPanelFor then blanks the canvas.
    wchar_t name[ui::PropertyGrid::kTextCapacity] = {};
    if (property != nullptr) static_cast<ui::PropertyGrid::Property*>(property)->GetName(name);
    ShowPanelFor(name);
}

void QiangSettingPage::SettingForm::ShowPanelFor(const wchar_t* name) {
    const std::wstring row = name != nullptr ? name : L"";
    // Brings the canvas back after an earlier 排布图显示 choice. Show and Hide are skipped while a
    // control has no window.
    if (canvas.Hwnd() != nullptr) canvas.Show();
    if (table.Hwnd() != nullptr) table.Hide();
    int resource = 0;
    shownKind = 3;
    if (row == L"转角方式") {
        // A set CornerMode pairs resource 105 with kind 1, a zero one pairs 106 with kind 2. The
        // two must change together, or the schematic's ids would be read for the wrong drawing.
        resource = working.CornerMode ? kCornerSchematic1 : kCornerSchematic2;
        shownKind = working.CornerMode ? 1 : 2;
    } else if (row == L"墙立筋弯钩") {
        resource = kVerticalHookSchematic;
    } else if (row == L"排布图显示") {
        shownKind = -1;
        if (canvas.Hwnd() != nullptr) canvas.Hide();
        if (table.Hwnd() != nullptr) table.Show();
        return;
    } else if (row == L"水平筋弯钩") {
        resource = kHorizontalHookSchematic;
        shownKind = 4;
    }
    if (resource == 0) {
        canvas.SetDocument(nullptr, nullptr, kWhite, 0);
        return;
    }
    // shownKind is already set at this point, because both callbacks read it; they get this form
    // back as their form argument.
    canvas.LoadDocument(sys::ModuleInstance(), resource, L"TEXT", &SettingForm::GetSchematicValue,
                        &SettingForm::SetSchematicValue, this, kWhite);
}

// Static, since the canvas takes a plain function pointer. Answers 0 and writes nothing when the
// form or the buffer is null.
int QiangSettingPage::SettingForm::GetSchematicValue(std::uint16_t id, void* form, wchar_t* buffer) {
    auto* self = static_cast<SettingForm*>(form);
    if (self == nullptr || buffer == nullptr) return 0;
    return ProjectSchematicValue(self->working, self->shownKind, id, buffer);
}

void QiangSettingPage::SettingForm::SetSchematicValue(std::uint16_t id, const wchar_t* text, void* form,
                                                      ui::ShapeControl::ManageShape*) {
    auto* self = static_cast<SettingForm*>(form);
    if (self == nullptr) return;
    // The grid shows the same record, so it is repainted once a value was taken; a refused one
    // needs no repaint.
    if (SetProjectSchematicValue(self->working, self->shownKind, id, text) && self->grid.Hwnd() != nullptr)
        InvalidateRect(self->grid.Hwnd(), nullptr, FALSE);
}

void QiangSettingPage::SettingForm::OnColourClick(ui::Control*, void* property) {
    auto* row = static_cast<ProjectSettingValue*>(property);
    std::uint32_t* colour = row != nullptr ? row->Colour() : nullptr;
    if (colour == nullptr) return;
    // The chooser works on a copy, so a cancelled choice leaves the working record as it was.
    std::uint32_t chosen = *colour;
    if (!ChooseColour()(grid.Hwnd(), chosen)) return;
    *colour = chosen;
    if (grid.Hwnd() != nullptr) InvalidateRect(grid.Hwnd(), nullptr, FALSE);
}

namespace {

bool ColourDialog(HWND owner, std::uint32_t& colour) {
    // Static, so the custom colours a user defines are offered again the next time the dialog
    // opens.
    static COLORREF custom[16] = {};
    const Rgb rgb = RgbOfColourWord(colour);
    CHOOSECOLORW choice{};
    choice.lStructSize = sizeof choice;
    choice.hwndOwner = owner;
    // Red 255, green 128, blue 0 pack to 0x0080FF, the colour the dialog starts on.
    choice.rgbResult = RGB(rgb.red, rgb.green, rgb.blue);
    choice.lpCustColors = custom;
    choice.Flags = CC_RGBINIT | CC_FULLOPEN;
    // False on cancel and on a dialog error alike; colour is then left unchanged.
    if (!ChooseColorW(&choice)) return false;
    // The record's colour word keeps red in its low byte, as the chooser answers it.
    colour = static_cast<std::uint32_t>(choice.rgbResult) & 0xFFFFFFu;
    return true;
}

} // namespace

// Answers a reference so that the chooser can be replaced by assignment; the replacement serves
// every SettingForm until it is assigned again.
QiangSettingPage::SettingForm::ChooseColourFunction& QiangSettingPage::SettingForm::ChooseColour() {
    static ChooseColourFunction function = &ColourDialog;
    return function;
}

ui::Form* QiangLCSettingPage::GetPage(int isFloor, std::uint64_t floorHandle) {
    if (isFloor == 0) return nullptr;
    // One form serves all floors: ApplyPage stores under the floor last asked for here, even if
    // another was loaded before.
    form.floorId = floorHandle;
    return &form;
}

void QiangLCSettingPage::LoadPage(ui::Form* page) {
    if (page != &form) return;
    form.working = FindWallFloorRecord(form.floorId);
    form.GDZhuang.Bind(&form.working);
    form.QiTa_Pty.Bind(&form.working);
}

void QiangLCSettingPage::ApplyPage(ui::Form* page) {
    if (page != &form) return;
    SetWallFloorRecord(form.floorId, form.working);
    KeptSettingsEdited();
}

void QiangLCSettingPage::BuildForm(bool formworkEdition) {
    // Returns before the caption is set too, so the form stays without text or children.
    if (formworkEdition) return;
    form.SetText(L"墙");
    form.grid.SetFont(L"宋体", 10);
    form.grid.AddProperty(&form.GDZhuang);
    form.grid.AddProperty(&form.QiTa_Pty);
    form.AddChild(&form.grid);
}

void QiangLCSettingPage::SettingLCForm::OnSize(int width, int height) {
    Form::OnSize(width, height);
    grid.SetBounds(0, 0, width, height);
}

// Built on the first call and the same object afterwards, so the form and its working copy last
// between uses.
QiangSettingPage& ModuleSettingPage() {
    static QiangSettingPage page;
    return page;
}

QiangLCSettingPage& ModuleFloorSettingPage() {
    static QiangLCSettingPage page;
    return page;
}

} // namespace durvane
