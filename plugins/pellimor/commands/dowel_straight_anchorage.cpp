// The non-corner dowels' straight anchorage.
#include "plugins/pellimor/commands/dowel_straight_anchorage.h"

#include "plugins/pellimor/commands/bar_cap_rule.h"

namespace pellimor {

bool AnchorDowelStraight(DowelBottom& dowel, int anchorage, double supportDepth, int bottomCover,
                         int supportSeismic) {
    if (anchorage >= supportDepth - bottomCover) return false;
    dowel.bottomMark = kEndStraight;
    // The dowel keeps its upper end: the old anchorage is taken off the bottom, the new put on.
    dowel.bottom += dowel.anchorage;
    if (supportSeismic != 0) dowel.anchorage = anchorage;
    dowel.bottom -= dowel.anchorage;
    return true;
}

} // namespace pellimor
