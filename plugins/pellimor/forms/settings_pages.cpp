#include "plugins/pellimor/forms/settings_pages.h"

namespace pellimor {

ColumnSettingsPage& ZhuSettingPage() {
    static ColumnSettingsPage page;
    return page;
}

ZhuLCSetting& ZhuLCSettingPage() {
    static ZhuLCSetting page;
    return page;
}

} // namespace pellimor
