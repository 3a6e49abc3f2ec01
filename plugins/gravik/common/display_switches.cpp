/*
 * Holds the one shared switch record, built on first call.
 */
#include "plugins/gravik/common/display_switches.h"

namespace gravik {

DisplaySwitches& ModuleDisplaySwitches() {
    static DisplaySwitches switches;
    return switches;
}

} // namespace gravik
