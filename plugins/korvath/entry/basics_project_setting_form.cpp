#include "plugins/korvath/entry/basics_project_setting_form.h"

namespace korvath {

ui::Form* Basics_Project_Setting_Form::GetPage(int, std::uint64_t floorHandle)
{
    return floorHandle == 0 ? &page : nullptr;
}

void Basics_Project_Setting_Form::LoadPage(ui::Form* form)
{
    if (form == &page) page.LoadPage();
}

void Basics_Project_Setting_Form::ApplyPage(ui::Form* form)
{
    if (form == &page) page.ApplyPage();
}

} // namespace korvath
