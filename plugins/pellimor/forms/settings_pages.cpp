/*
 * Keeps each settings page as a function-local static, built at the first call and shared by later
 * ones.
 */
#include "plugins/pellimor/forms/settings_pages.h"

namespace pellimor {

ZhuSetting& ZhuSettingPage() {
    static ZhuSetting page;
    return page;
}

ZhuLCSetting& ZhuLCSettingPage() {
    static ZhuLCSetting page;
    return page;
}

} // namespace pellimor
