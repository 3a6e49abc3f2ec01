// The module's one set of display toggles.
#include "plugins/korvath/common/display_toggles.h"

namespace korvath {

DisplayToggles& ModuleDisplayToggles()
{
    static DisplayToggles toggles;
    return toggles;
}

} // namespace korvath
