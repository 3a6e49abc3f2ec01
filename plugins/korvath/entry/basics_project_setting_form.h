// Basics_Project_Setting_Form: the foundation settings page of the project-settings dialog;
// it serves the project only.
#pragma once

#include <cstdint>

#include "plugins/korvath/settings/foundation_page_form.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/form.h"

namespace korvath {

class Basics_Project_Setting_Form final : public sys::SettingClass {
public:
    // The page of the project's foundation settings.
    using Set_Form = FoundationPageForm;

    // The page for the project; null for a floor.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    void LoadPage(ui::Form* form) override;
    void ApplyPage(ui::Form* form) override;

    Set_Form page;
};

} // namespace korvath
