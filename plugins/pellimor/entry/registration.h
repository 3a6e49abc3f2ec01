// What the column module tells the host when it is attached: its entity classes, display
// categories, settings pages, commands and ribbon items, in their fixed order (which is
// also the order of the ribbon items). The formwork edition gets the classes, the
// categories and the three shaped-node items only.
#pragma once

#include "plugins/pellimor/common/host_access.h"

namespace pellimor {

// Every registration, through the host kept at attach. The host throws "已锁定" outside
// plug-in loading; that is not caught here.
void OnPluginLoad();

} // namespace pellimor
