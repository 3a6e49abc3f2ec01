// RooBanProjectSetting_Form: the roof-slab settings page of the project-settings dialog; it
// serves the project only.
#pragma once

#include "plugins/korvath/entry/project_only_setting.h"
#include "plugins/korvath/settings/roof_slab_page_form.h"

namespace korvath {

class RooBanProjectSetting_Form final : public ProjectOnlySetting<RoofSlabPageForm> {
public:
    // The page of the roof-slab project rules.
    using RoofBan_Form = RoofSlabPageForm;

    RooBanProjectSetting_Form() : ProjectOnlySetting(L"屋面板设置") {}
};

} // namespace korvath
