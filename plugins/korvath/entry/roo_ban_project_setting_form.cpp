#include "plugins/korvath/entry/roo_ban_project_setting_form.h"

namespace korvath {

ui::Form* RooBanProjectSetting_Form::GetPage(int, std::uint64_t floorHandle)
{
    return floorHandle == 0 ? &page : nullptr;
}

void RooBanProjectSetting_Form::LoadPage(ui::Form* form)
{
    if (form == &page) page.LoadPage();
}

void RooBanProjectSetting_Form::ApplyPage(ui::Form* form)
{
    if (form == &page) page.ApplyPage();
}

} // namespace korvath
