/*
 * Hands out two separate settings pages, each built on first request and shared afterwards.
 */
#include "plugins/pellimor/entry/settings_pages.h"

namespace pellimor {

ColumnSettingsPage& ZhuSetting() {
    static ColumnSettingsPage page;
    return page;
}

ColumnSettingsPage& ZhuLCSetting() {
    static ColumnSettingsPage page;
    return page;
}

} // namespace pellimor
