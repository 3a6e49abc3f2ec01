// The column module's two settings pages: the project column settings and the per-floor
// column settings (forms/zhu_lc_setting.h).
//
// Stub: the project page's form comes with the project column settings page; until then it
// serves no kind and the settings dialog shows nothing for it.
#pragma once

#include <cstdint>

#include "plugins/pellimor/forms/zhu_lc_setting.h"
#include "tolvek/sys/app/setting_class.h"

namespace pellimor {

class ColumnSettingsPage final : public sys::SettingClass {
public:
    ui::Form* GetPage(int, std::uint64_t) override { return nullptr; }
    void LoadPage(ui::Form*) override {}
    void ApplyPage(ui::Form*) override {}
};

// The module's one project page and one per-floor page.
ColumnSettingsPage& ZhuSettingPage();
ZhuLCSetting& ZhuLCSettingPage();

} // namespace pellimor
