// The wall module's two pages of the project-settings dialog: the project's wall settings
// (QiangSetting) and a floor's wall settings (QiangLCSetting). Each edits a working copy of its
// record and writes it back when the dialog applies the page.
#pragma once

#include <cstdint>

#include "plugins/durvane/forms/floor_setting_rows.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "tolvek/ui/propgrid/property_grid.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/form.h"

namespace durvane {

class QiangSettingPage final : public sys::SettingClass {
public:
    // STUB: the page's property grid, schematics and display-options table come with the
    // settings forms; until then the form is empty and only carries the caption.
    class SettingForm final : public ui::Form {
    public:
        QiangSetting working;
    };

    // The form for the project; null for a floor.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    // Copies the current wall settings into the working record.
    void LoadPage(ui::Form* form) override;
    // Copies the working record back into the current wall settings.
    void ApplyPage(ui::Form* form) override;
    // Caption "墙", "柱墙" in the formwork edition.
    void BuildForm(bool formworkEdition);

    SettingForm form;
};

class QiangLCSettingPage final : public sys::SettingClass {
public:
    // The property grid with 高低桩 and the empty-caption category (nothing in the formwork
    // edition); it fills the form.
    class SettingLCForm final : public ui::Form {
    public:
        void OnSize(int width, int height) override;

        WallFloorRecord working;
        std::uint64_t floorId = 0;
        ui::PropertyGrid grid;
        FloorSettingCategory GDZhuang{L"高低桩", 0, 2};
        FloorSettingCategory QiTa_Pty{L"", 2, 1};
    };

    // Null for the project; for a floor, remembers it and answers the form.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    // The floor's record (the default record when it has none) into the working record, the
    // rows bound to it.
    void LoadPage(ui::Form* form) override;
    // The working record stored for the remembered floor.
    void ApplyPage(ui::Form* form) override;
    void BuildForm(bool formworkEdition);

    SettingLCForm form;
};

QiangSettingPage& ModuleSettingPage();
QiangLCSettingPage& ModuleFloorSettingPage();

} // namespace durvane
