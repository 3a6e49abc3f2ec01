// Where a column's stirrups go on one floor: the densified end zones, the joint zones where
// beams frame in, the lap zones over the bar joints and the normal spacing elsewhere overlap;
// the smaller spacing wins, each zone's end stirrups are placed once, and a zone whose length
// is not a multiple of its spacing gets a last stirrup by the project's count rounding.
// Positions are whole mm above the bottom elevation of the column's floor.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/pellimor/column/column_zones.h"

namespace pellimor {

class CGuJin_GangJin;

// One spacing and the intervals it applies to.
struct SpacingZone {
    enum Kind : std::int32_t { kMerged = 0, kJoints = 1, kDensified = 2, kLaps = 3, kWhole = 4 };
    std::int32_t spacing = 0;
    std::vector<ColumnZone> ranges;
    std::int32_t kind = kMerged;
};

// The spacing records, smallest spacing first (the joint zones at the front when there are
// any), their ends trimmed by 50 at the column bottom and at joint bottoms and by the top
// cover at the column top. zones: [0] and [1] the densified end zones, then the joint zones.
std::vector<SpacingZone> BuildSpacingZones(std::int32_t length, const std::vector<ColumnZone>& zones,
                                           const std::vector<ColumnZone>& laps, std::int32_t densified,
                                           std::int32_t normal, std::int32_t core, bool constructionColumn);
// Lays out the records in order, an earlier one taking its intervals from the later ones, and
// appends the positions, sorted, the last one 20 below the last computed (and not above the
// top limit less 20). The records' ranges are changed.
void ResolveSpacingZones(std::vector<SpacingZone>& records, std::vector<std::int32_t>& positions);
// The positions of one interval at the spacing: its bottom unless shared, the grid above it,
// its top when joined to a joint zone, else one more above by the count rounding threshold
// unless the top is shared. A spacing of 4095 gives the bottom only.
void PlaceStirrupsInRange(std::int32_t low, std::int32_t high, std::int32_t spacing, bool lowShared,
                          bool highShared, bool join, std::vector<std::int32_t>& positions);
// Appends the set's positions for the column as a new group of its heights (nothing when the
// densified spacing is 0) and the joint zones (zones from the third on) to jointZones.
void GenerateHeights(CGuJin_GangJin& set, std::int32_t length, const std::vector<ColumnZone>& zones,
                     const std::vector<ColumnZone>& laps, std::int32_t densified, std::int32_t normal,
                     std::int32_t core, bool constructionColumn, std::vector<ColumnZone>& jointZones);

} // namespace pellimor
