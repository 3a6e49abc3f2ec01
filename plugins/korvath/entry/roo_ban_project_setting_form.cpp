#include "plugins/korvath/entry/roo_ban_project_setting_form.h"

#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/stream/kept_file.h"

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
    if (form == &page) {
        page.ApplyPage();
        // The user chose these settings over a file that could not be read at opening.
        sys::ReplaceKeptFile(SettingsXmlPath(L"屋面板设置", nullptr).c_str());
    }
}

} // namespace korvath
