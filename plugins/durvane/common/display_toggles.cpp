/*
 * Holds the one toggle set, built on first call and shared by reference.
 */
#include "plugins/durvane/common/display_toggles.h"

namespace durvane {

DisplayToggles& ModuleDisplayToggles() {
    static DisplayToggles toggles;
    return toggles;
}

} // namespace durvane
