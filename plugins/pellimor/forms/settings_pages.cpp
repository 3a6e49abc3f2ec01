#include "plugins/pellimor/forms/settings_pages.h"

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
