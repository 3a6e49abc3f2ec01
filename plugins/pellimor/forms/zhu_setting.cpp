#include "plugins/pellimor/forms/zhu_setting.h"

#include <string_view>

#include "platform/windows.h"
#include "plugins/pellimor/settings/stirrup_count_table.h"
#include "tolvek/ui/control/event_handler.h"

namespace pellimor {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kRightButton = 2;
// Row names are compared as the page reads them, at most this many characters.
constexpr int kNameCharacters = 19;
constexpr int kOuterSplitPercent = 34;

bool SystemColorDialog(HWND owner, std::uint32_t current, std::uint32_t* chosen) {
    COLORREF custom[16] = {};
    custom[0] = static_cast<COLORREF>(current & 0xFFFFFF);
    CHOOSECOLORW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.rgbResult = 0;
    dialog.lpCustColors = custom;
    dialog.Flags = CC_RGBINIT;
    if (!ChooseColorW(&dialog)) return false;
    *chosen = static_cast<std::uint32_t>(dialog.rgbResult) & 0xFFFFFF;
    return true;
}

template <typename Group> void Bind(Group& group, ColumnProjectSettings* record, RenFangSettings* covers) {
    for (int i = 0; i < group.GetChildCount(); ++i) {
        group.rows[i].index = static_cast<std::uint8_t>(i);
        group.rows[i].record = record;
        group.rows[i].covers = covers;
    }
}

} // namespace

ui::Form* ZhuSetting::GetPage(int, std::uint64_t floorHandle) {
    return floorHandle == 0 ? &form : nullptr;
}

void ZhuSetting::LoadPage(ui::Form* page) {
    if (page != &form) return;
    // The list object stays the same one, so the grid's pointer to it stays valid.
    form.working = CurrentColumnSettings();
    form.covers = CurrentRenFangSettings();
    Bind(form.ZhuJin, &form.working, nullptr);
    Bind(form.GuJin, &form.working, nullptr);
    Bind(form.QiTa, &form.working, &form.covers);
    Bind(form.Color, &form.working, nullptr);
}

void ZhuSetting::ApplyPage(ui::Form* page) {
    if (page != &form) return;
    NormalizeStirrupCountList(form.working.stirrupCounts);
    CurrentColumnSettings() = form.working;
    CurrentRenFangSettings() = form.covers;
}

ZhuSetting::SettingForm::ColorChooser& ZhuSetting::SettingForm::ChooseColor() {
    static ColorChooser chooser = &SystemColorDialog;
    return chooser;
}

ZhuSetting::SettingForm::SettingForm() {
    InitProjectColumnDefaults(working);
    InitRenFangDefaults(covers);
    Bind(ZhuJin, &working, nullptr);
    Bind(GuJin, &working, nullptr);
    Bind(QiTa, &working, &covers);
    Bind(Color, &working, nullptr);
    SetText(L"柱");
    grid.SetFont(L"宋体", 10);
    grid.SelectedPropertyChanged = ui::MakeEventHandler(this, &SettingForm::OnPropertySelected);
    grid.PropertyValueChanged = ui::MakeEventHandler(this, &SettingForm::OnPropertySelected);
    grid.AddProperty(&ZhuJin);
    grid.AddProperty(&GuJin);
    grid.AddProperty(&QiTa);
    grid.AddProperty(&Color);
    for (int i = 0; i < 4; ++i)
        Color.rows[i].Click = ui::MakeEventHandler(this, &SettingForm::OnColorButton);

    outer.SetOrientation(1);
    outer.SetSplitPercent(kOuterSplitPercent);
    outer.AddChild(&grid);
    outer.AddChild(&inner);
    inner.SetOrientation(1);
    inner.SetSplitPercent(100);
    inner.AddChild(&canvas);
    inner.AddChild(&counts);

    countTable.widths = {200, 200};
    countTable.Bind(&working.stirrupCounts);
    counts.SetDocument(&countTable);
    counts.MouseDown = ui::MakeEventHandler(this, &SettingForm::OnGridMouseDown);
    AddChild(&outer);
}

ZhuSetting::SettingForm::~SettingForm() {
    canvas.ReleaseDocument();
}

void ZhuSetting::SettingForm::OnSize(int width, int height) {
    Form::OnSize(width, height);
    outer.SetBounds(0, 0, width, height);
}

void ZhuSetting::SettingForm::OnLoad() {
    Form::OnLoad();
    ShowEmptyCanvas();
}

void ZhuSetting::SettingForm::ShowEmptyCanvas() {
    canvas.SetDocument(nullptr, nullptr, kWhite, 0);
}

void ZhuSetting::SettingForm::OnMenuCommand(WPARAM wParam) {
    ui::DataGridView::Range selection;
    counts.GetSelection(&selection);
    if (!countTable.RunCommand(static_cast<int>(LOWORD(wParam)), selection.firstRow)) {
        Form::OnMenuCommand(wParam);
        return;
    }
    counts.UpdateScrollBars();
    counts.InvalidateCells();
}

void ZhuSetting::SettingForm::OnPropertySelected(ui::Control*, void* property) {
    wchar_t name[ui::PropertyGrid::kTextCapacity] = {};
    if (property != nullptr) static_cast<ui::PropertyGrid::Property*>(property)->GetName(name);
    name[kNameCharacters] = 0;
    inner.SetSplitPercent(100);
    if (std::wstring_view(name) == L"箍筋数量调整") {
        inner.SetSplitPercent(0);
        return;
    }
    // The rows' schematics are later work: every row shows the empty canvas for now.
    ShowEmptyCanvas();
}

void ZhuSetting::SettingForm::OnColorButton(ui::Control*, void* property) {
    auto* row = dynamic_cast<ValueRow*>(static_cast<ui::PropertyGrid::Property*>(property));
    std::uint32_t* colour = row != nullptr ? row->ColourField() : nullptr;
    if (colour == nullptr) return;
    std::uint32_t chosen = 0;
    if (!ChooseColor()(grid.Hwnd(), *colour, &chosen)) return;
    *colour = chosen;
    if (grid.Hwnd() != nullptr) InvalidateRect(grid.Hwnd(), nullptr, FALSE);
}

void ZhuSetting::SettingForm::OnGridMouseDown(ui::Control*, ui::MouseEventArgs* args) {
    if (args == nullptr || args->button != kRightButton) return;
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) return;
    for (const Document_GuJinBiao::MenuItem& item : countTable.MenuItems(args->y))
        AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(item.command), item.text);
    POINT at{};
    GetCursorPos(&at);
    // The chosen command comes back to this form as a menu command.
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, Hwnd(), nullptr);
    DestroyMenu(menu);
}

} // namespace pellimor
