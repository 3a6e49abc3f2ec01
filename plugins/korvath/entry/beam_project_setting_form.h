// Beam_Project_Setting_Form: the beam settings page of the project-settings dialog, one page
// for the project and one for a floor.
#pragma once

#include <cstdint>

#include "plugins/korvath/forms/beam_page_form.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/form.h"

namespace korvath {

class Beam_Project_Setting_Form final : public sys::SettingClass {
public:
    // The page of the beam rules, for the project and for the bound floor.
    using Beam_Form = BeamPageForm;

    // Binds the floor page to the floor (also to none), then answers the project page for
    // no floor and the floor page otherwise.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    void LoadPage(ui::Form* form) override;
    void ApplyPage(ui::Form* form) override;

    Beam_Form projectPage;
    Beam_Form floorPage;
};

} // namespace korvath
