// The module's display-filter nodes in the host's tree. The host keeps each toggle's address
// (common/display_toggles.h) and writes 0 or 1 into it; the module's drawing code and other
// modules (through the published addresses) read it.
#pragma once

#include "plugins/korvath/common/display_toggles.h"

namespace sys {
class Application;
}

namespace korvath {

// Registers the module's nodes in their fixed order: all 27 in the full edition, the 15
// that serve the formwork edition otherwise.
void RegisterDisplayFilters(sys::Application& app, bool formworkEdition);

} // namespace korvath
