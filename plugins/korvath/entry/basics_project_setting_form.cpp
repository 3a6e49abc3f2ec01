#include "plugins/korvath/entry/basics_project_setting_form.h"

#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/stream/kept_file.h"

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
    if (form == &page) {
        page.ApplyPage();
        // The user chose these settings over a file that could not be read at opening.
        sys::ReplaceKeptFile(SettingsXmlPath(L"基础设置", nullptr).c_str());
    }
}

} // namespace korvath
