#include "plugins/durvane/forms/settings_pages.h"

namespace durvane {

ui::Form* QiangSettingPage::GetPage(int isFloor, std::uint64_t) {
    return isFloor != 0 ? nullptr : &form;
}

void QiangSettingPage::LoadPage(ui::Form* page) {
    if (page == &form) form.working = ModuleWallSettings();
}

void QiangSettingPage::ApplyPage(ui::Form* page) {
    if (page == &form) ModuleWallSettings() = form.working;
}

void QiangSettingPage::BuildForm(bool formworkEdition) {
    form.SetText(formworkEdition ? L"柱墙" : L"墙");
}

ui::Form* QiangLCSettingPage::GetPage(int isFloor, std::uint64_t floorHandle) {
    if (isFloor == 0) return nullptr;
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
    if (page == &form) SetWallFloorRecord(form.floorId, form.working);
}

void QiangLCSettingPage::BuildForm(bool formworkEdition) {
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

QiangSettingPage& ModuleSettingPage() {
    static QiangSettingPage page;
    return page;
}

QiangLCSettingPage& ModuleFloorSettingPage() {
    static QiangLCSettingPage page;
    return page;
}

} // namespace durvane
