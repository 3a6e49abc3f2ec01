#include "plugins/pellimor/forms/zhu_lc_setting.h"

#include <string_view>

#include "plugins/pellimor/forms/stirrup_count_page.h"
#include "plugins/pellimor/settings/column_settings_file.h"
#include "plugins/pellimor/settings/stirrup_count_table.h"
#include "plugins/pellimor/views/floor_stub_property.h"
#include "platform/windows.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/ui/control/event_handler.h"

namespace pellimor {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// Row names are compared as the page reads them, at most this many characters.
constexpr int kNameCharacters = 19;

} // namespace

ui::Form* ZhuLCSetting::GetPage(int, std::uint64_t floorHandle) {
    if (floorHandle == 0) return nullptr;
    form.floor = floorHandle;
    return &form;
}

void ZhuLCSetting::LoadPage(ui::Form* page) {
    if (page != &form) return;
    // The list object stays the same one, so the grid's pointer to it stays valid.
    form.working = DefaultFloorSettings();
    const ColumnFloorSettings& own = GetFloorSettings(form.floor);
    if (&own != &DefaultFloorSettings()) form.working = own;
    for (std::uint8_t i = 0; i < 2; ++i) {
        form.JiaMiQu_Pty.rows[i].index = i;
        form.JiaMiQu_Pty.rows[i].record = &form.working;
    }
    form.GDZhuang_Pty.row.index = 0;
    form.GDZhuang_Pty.row.floor = form.floor;
}

void ZhuLCSetting::ApplyPage(ui::Form* page) {
    if (page != &form) return;
    NormalizeStirrupCountList(form.working.stirrupCounts);
    SetFloorSettings(form.floor, form.working);
    // An edit of settings whose file could not be read at opening: the save asks before it
    // replaces that file.
    sys::KeptContentEdited(ColumnSettingsPath(nullptr).c_str());
}

ZhuLCSetting::SettingLCForm::SettingLCForm() {
    InitColumnFloorDefaults(working);
    SetText(L"柱");
    grid.SetFont(L"宋体", 10);
    grid.SelectedPropertyChanged = ui::MakeEventHandler(this, &SettingLCForm::OnPropertySelected);
    grid.PropertyValueChanged = ui::MakeEventHandler(this, &SettingLCForm::OnPropertySelected);
    grid.AddProperty(&JiaMiQu_Pty);
    grid.AddProperty(&GDZhuang_Pty);
    LouCengBg_Pty.index = 0;
    LouCengBg_Pty.record = &working;
    LouCengBg_Pty.form = this;
    grid.AddProperty(&LouCengBg_Pty);
    GDZhuang_Pty.row.Click = ui::MakeEventHandler(this, &SettingLCForm::OnPileButton);

    LayOutStirrupCountPage({outer, inner, grid, canvas, counts, countTable}, 50, 150, &working.stirrupCounts);
    counts.MouseDown = ui::MakeEventHandler(this, &SettingLCForm::OnGridMouseDown);
    AddChild(&outer);
}

ZhuLCSetting::SettingLCForm::~SettingLCForm() {
    if (FloorSettingsPageWindow() != nullptr && FloorSettingsPageWindow() == Hwnd())
        FloorSettingsPageWindow() = nullptr;
    canvas.ReleaseDocument();
}

LRESULT ZhuLCSetting::SettingLCForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The page's window goes with its dialog; the schematic window's confirm must not repaint
    // a handle that may come back for another window.
    if (message == WM_DESTROY && FloorSettingsPageWindow() == Hwnd()) FloorSettingsPageWindow() = nullptr;
    return Form::WndProc(message, wParam, lParam);
}

void ZhuLCSetting::SettingLCForm::OnSize(int width, int height) {
    Form::OnSize(width, height);
    outer.SetBounds(0, 0, width, height);
}

void ZhuLCSetting::SettingLCForm::OnLoad() {
    Form::OnLoad();
    FloorSettingsPageWindow() = Hwnd();
    ShowEmptyCanvas();
}

void ZhuLCSetting::SettingLCForm::ShowEmptyCanvas() {
    canvas.SetDocument(nullptr, nullptr, kWhite, 0);
}

void ZhuLCSetting::SettingLCForm::OnMenuCommand(WPARAM wParam) {
    if (!RunStirrupCountCommand(counts, countTable, wParam)) Form::OnMenuCommand(wParam);
}

void ZhuLCSetting::SettingLCForm::OnPropertySelected(ui::Control*, void* property) {
    wchar_t name[ui::PropertyGrid::kTextCapacity] = {};
    if (property != nullptr) static_cast<ui::PropertyGrid::Property*>(property)->GetName(name);
    name[kNameCharacters] = 0;
    inner.SetSplitPercent(100);
    if (std::wstring_view(name) == L"箍筋数量调整")
        inner.SetSplitPercent(0);
    else
        ShowEmptyCanvas();
}

void ZhuLCSetting::SettingLCForm::OnPileButton(ui::Control*, void*) {
    ActivateFloorStubProperty();
}

void ZhuLCSetting::SettingLCForm::OnGridMouseDown(ui::Control*, ui::MouseEventArgs* args) {
    // The chosen command comes back to this form as a menu command.
    ShowStirrupCountMenu(countTable, args, Hwnd());
}

} // namespace pellimor
