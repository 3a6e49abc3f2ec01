#include "plugins/korvath/entry/beam_project_setting_form.h"

#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/stream/kept_file.h"

namespace korvath {

ui::Form* Beam_Project_Setting_Form::GetPage(int, std::uint64_t floorHandle)
{
    floorPage.boundFloor = floorHandle;
    if (floorHandle == 0) return &projectPage;
    return &floorPage;
}

void Beam_Project_Setting_Form::LoadPage(ui::Form* form)
{
    if (form == &projectPage || form == &floorPage) static_cast<Beam_Form*>(form)->LoadPage();
}

void Beam_Project_Setting_Form::ApplyPage(ui::Form* form)
{
    if (form == &projectPage || form == &floorPage) {
        static_cast<Beam_Form*>(form)->ApplyPage();
        // An edit of settings whose file could not be read at opening: the save asks.
        sys::KeptContentEdited(SettingsXmlPath(L"梁设置", nullptr).c_str());
    }
}

} // namespace korvath
