// pellimor::AnchorDowelStraight: the rule of the non-corner dowels' straight anchorage: a
// dowel whose supporting member is deeper than its anchorage plus the member's bottom cover
// ends straight, reaching the anchorage below the column bottom.
#pragma once

namespace pellimor {

struct DowelBottom {
    int bottomMark = 0;
    int anchorage = 0; // below the column bottom
    double bottom = 0; // the position's bottom level
};

// anchorage: the non-corner anchorage length (rounded); supportDepth: the column bottom's
// elevation above the supporting member's bottom, 0 without a support; supportSeismic: the
// support's seismic grade (0 keeps the old anchorage). True when the dowel was changed.
bool AnchorDowelStraight(DowelBottom& dowel, int anchorage, double supportDepth, int bottomCover,
                         int supportSeismic);

} // namespace pellimor
