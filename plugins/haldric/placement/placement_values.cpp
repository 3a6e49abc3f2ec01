/*
 * Keeps the one shared set in a function-local static, built on first use.
 */
#include "plugins/haldric/placement/placement_values.h"

namespace haldric {

PlacementValues& CurrentPlacementValues() {
    static PlacementValues values;
    return values;
}

} // namespace haldric
