// Beam_Project_Setting_Form: the beam settings page of the project-settings dialog, one page
// for the project and one for a floor.
#pragma once

#include <cstdint>

#include "tolvek/sys/app/setting_class.h"
#include "tolvek/ui/control/form.h"

namespace korvath {

class Beam_Project_Setting_Form final : public sys::SettingClass {
public:
    // STUB until the beam settings page lands: an empty page that keeps the floor it is
    // bound to; loading and applying change nothing yet.
    class Beam_Form final : public ui::Form {
    public:
        void Load() {}
        void Apply() {}
        std::uint64_t boundFloor = 0; // 0: the project page
    };

    // Binds the floor page to the floor (also to none), then answers the project page for
    // no floor and the floor page otherwise.
    ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) override;
    void LoadPage(ui::Form* form) override;
    void ApplyPage(ui::Form* form) override;

    Beam_Form projectPage;
    Beam_Form floorPage;
};

} // namespace korvath
