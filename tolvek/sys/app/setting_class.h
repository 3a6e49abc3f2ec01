// sys::SettingClass: a settings page that the host or a plug-in registers
// (sys::Application::AddSettingsPage) for the project and floor settings dialog.
//
// The plug-ins implement it and the host calls them through this table, so the order of
// the operations is binding and there is no virtual destructor: the registering module owns
// the page and its form.
#pragma once

#include <cstdint>

namespace ui {
class Form;
}

namespace sys {

class SettingClass {
public:
    // 0: the page's form for the kind asked (isFloor 1: a floor's settings, bound to that
    // floor's handle; 0: the project's), or null when the page does not serve that kind.
    virtual ui::Form* GetPage(int isFloor, std::uint64_t floorHandle) = 0;
    // 1: fills the form from the project's or floor's values.
    virtual void LoadPage(ui::Form* form) = 0;
    // 2: writes the form's values back.
    virtual void ApplyPage(ui::Form* form) = 0;

protected:
    ~SettingClass() = default;
};

} // namespace sys
