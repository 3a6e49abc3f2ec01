// RooBanProjectSetting_Form: the roof-slab settings page of the project-settings dialog; it
// serves the project only.
#pragma once

#include <cstdint>

#include "plugins/korvath/settings/roof_slab_page_form.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/form.h"

namespace korvath {

class RooBanProjectSetting_Form final : public sys::SettingClass {
public:
    // The page of the roof-slab project rules.
    using RoofBan_Form = RoofSlabPageForm;

    // The page for the project; null for a floor.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    void LoadPage(ui::Form* form) override;
    void ApplyPage(ui::Form* form) override;

    RoofBan_Form page;
};

} // namespace korvath
