// The column module's two settings pages: the project column settings (forms/zhu_setting.h)
// and the per-floor column settings (forms/zhu_lc_setting.h).
#pragma once

#include "plugins/pellimor/forms/zhu_lc_setting.h"
#include "plugins/pellimor/forms/zhu_setting.h"

namespace pellimor {

// The module's one project page and one per-floor page.
ZhuSetting& ZhuSettingPage();
ZhuLCSetting& ZhuLCSettingPage();

} // namespace pellimor
