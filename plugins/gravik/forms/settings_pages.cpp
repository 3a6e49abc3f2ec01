#include "plugins/gravik/forms/settings_pages.h"

namespace gravik {

BanSetting::BanSetting() {
    form.SetText(L"板");
}

ui::Form* BanSetting::GetPage(int isFloor, std::uint64_t) {
    return isFloor != 0 ? nullptr : &form;
}

void BanSetting::LoadPage(ui::Form* page) {
    if (page == &form) form.working = ModuleSlabProjectSettings();
}

void BanSetting::ApplyPage(ui::Form* page) {
    if (page == &form) ModuleSlabProjectSettings() = form.working;
}

BanLCSetting::BanLCSetting() {
    form.SetText(L"板");
}

ui::Form* BanLCSetting::GetPage(int isFloor, std::uint64_t floorHandle) {
    if (isFloor == 0) return nullptr;
    form.floorId = floorHandle;
    return &form;
}

void BanLCSetting::LoadPage(ui::Form* page) {
    if (page == &form) form.working = ModuleSlabFloorSettings()[form.floorId];
}

void BanLCSetting::ApplyPage(ui::Form* page) {
    if (page == &form) ModuleSlabFloorSettings()[form.floorId] = form.working;
}

BanSetting& ModuleBanSetting() {
    static BanSetting page;
    return page;
}

BanLCSetting& ModuleBanLCSetting() {
    static BanLCSetting page;
    return page;
}

} // namespace gravik
