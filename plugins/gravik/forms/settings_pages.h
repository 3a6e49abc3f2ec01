// The slab module's two settings pages "板": the project's slab rules (BanSetting, only in
// the project's settings dialog) and a floor's slab thickness and bottom-bar table
// (BanLCSetting, only in a floor's). Each edits a working copy and writes it back when the
// dialog applies the page.
#pragma once

#include <cstdint>

#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/form.h"

namespace gravik {

class BanSetting final : public sys::SettingClass {
public:
    // STUB: the page's property grid of 24 rows and its sketches 107-109 come with the
    // project-settings page; until then the form only carries the caption.
    class SettingForm final : public ui::Form {
    public:
        SlabProjectSettings working;
    };

    BanSetting();
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    void LoadPage(ui::Form* form) override;
    void ApplyPage(ui::Form* form) override;

    SettingForm form;
};

class BanLCSetting final : public sys::SettingClass {
public:
    // STUB: the page's thickness row comes with the floor-settings page; until then the
    // form only carries the caption.
    class SettingLCForm final : public ui::Form {
    public:
        SlabFloorSettings working;
        std::uint64_t floorId = 0;
    };

    BanLCSetting();
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    void LoadPage(ui::Form* form) override;
    void ApplyPage(ui::Form* form) override;

    SettingLCForm form;
};

BanSetting& ModuleBanSetting();
BanLCSetting& ModuleBanLCSetting();

} // namespace gravik
