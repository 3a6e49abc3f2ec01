// The column module's two settings pages: the project column settings and the per-floor
// column settings.
//
// Stub: the pages' forms come with the column settings; until then they serve no kind and
// the settings dialog shows nothing for them.
#pragma once

#include <cstdint>

#include "tolvek/sys/app/setting_class.h"

namespace pellimor {

class ColumnSettingsPage final : public sys::SettingClass {
public:
    ui::Form* GetPage(int, std::uint64_t) override { return nullptr; }
    void LoadPage(ui::Form*) override {}
    void ApplyPage(ui::Form*) override {}
};

// The project page and the per-floor page.
ColumnSettingsPage& ZhuSetting();
ColumnSettingsPage& ZhuLCSetting();

} // namespace pellimor
