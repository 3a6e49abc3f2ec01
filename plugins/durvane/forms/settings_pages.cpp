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
    if (page == &form) form.working = FindWallFloorRecord(form.floorId);
}

void QiangLCSettingPage::ApplyPage(ui::Form* page) {
    if (page == &form) SetWallFloorRecord(form.floorId, form.working);
}

void QiangLCSettingPage::BuildForm(bool formworkEdition) {
    if (!formworkEdition) form.SetText(L"墙");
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
