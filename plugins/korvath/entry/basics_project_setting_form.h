// Basics_Project_Setting_Form: the foundation settings page of the project-settings dialog;
// it serves the project only.
#pragma once

#include "plugins/korvath/entry/project_only_setting.h"
#include "plugins/korvath/settings/foundation_page_form.h"

namespace korvath {

class Basics_Project_Setting_Form final : public ProjectOnlySetting<FoundationPageForm> {
public:
    // The page of the project's foundation settings.
    using Set_Form = FoundationPageForm;

    Basics_Project_Setting_Form() : ProjectOnlySetting(L"基础设置") {}
};

} // namespace korvath
