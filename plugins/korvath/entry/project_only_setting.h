// A page of the project-settings dialog that serves the project only (a floor gets none). Once
// the user applies it, the save asks before the settings file it writes replaces one that
// could not be read at opening.
#pragma once

#include <cstdint>

#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/app/setting_class.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/ui/control/form.h"

namespace korvath {

template <class Page>
class ProjectOnlySetting : public sys::SettingClass {
public:
    // The page for the project; null for a floor.
    ui::Form* GetPage(int, std::uint64_t floorHandle) override { return floorHandle == 0 ? &page : nullptr; }
    void LoadPage(ui::Form* form) override
    {
        if (form == &page) page.LoadPage();
    }
    void ApplyPage(ui::Form* form) override
    {
        if (form != &page) return;
        page.ApplyPage();
        // An edit of settings whose file could not be read at opening: the save asks.
        sys::KeptContentEdited(SettingsXmlPath(fileName_, nullptr).c_str());
    }

    Page page;

protected:
    // `fileName`: the settings file of the project's folder 楼层, without its ".xml".
    explicit ProjectOnlySetting(const wchar_t* fileName) : fileName_(fileName) {}

private:
    const wchar_t* fileName_;
};

} // namespace korvath
