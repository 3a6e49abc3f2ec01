// The connection bars of a wall that follows a wall section (墙剖面): along the first and the
// last bar row of a segment, the upward bars (上接) that the level record asks for and, on the
// section's lowest floor, the dowels (下插) into the member below. Their lengths come from the
// section's formulas, the slab at the wall top, the roof line and the segment's openings.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/vertbars/bar_positions.h"
#include "plugins/durvane/vertbars/bar_records.h"

namespace durvane {

class CQiangGouJian;
struct WallSectionLevel;
struct WallSectionRecord;

using ConnectionBarRecords = std::vector<std::unique_ptr<ConnectionBarRecord>>;

// One record per position along the row (the connection-bar layout of the row, half a spacing
// in), with the spec as its lower spec for dowels, else as its upper spec.
void MakeConnectionBarRecords(const CQiangGouJian& wall, const BarRowLine& row, int rowIndex,
                              ConnectionBarRecords& out, const BarZoneCorners& corners, int j, int startKind,
                              int endKind, const sys::RebarSpacingSpec& spec, bool dowel);

// Slabs (Gravik) whose range holds the wall top become the support of upward bars in their box
// that have none yet; the first slab keeps a bar.
void FindSlabsAtWallTop(std::uint64_t floor, std::int32_t wallBottom, std::int32_t wallHeight,
                        ConnectionBarRecords& records);

// Lengths from the section's formulas, the roof line and the openings of segment j; then the
// bars of every record appended to out.
void SetConnectionBarLengths(const CQiangGouJian& wall, int j, ConnectionBarRecords& records,
                             WallBarList& out);

// The section a wall follows and its level for the wall's floor: the per-floor record of the
// wall's type, with the two strengthening notations (加强筋) of that level; the section's own two
// are the dowels of its lowest level. Both null for a wall that follows no section or whose
// section has no level on the wall's floor.
struct WallSectionBinding {
    const WallSectionRecord* section = nullptr;
    const WallSectionLevel* level = nullptr;
    bool lowestFloor = false;
};
WallSectionBinding BindWallSection(const CQiangGouJian& wall);

// The strengthening-bar records of segment j: along the first row from the level's first
// notation and along the last row from its second, each when its first formula is given; on
// the section's lowest level also the dowels of the section's own two. False (and nothing
// laid) when the wall has no level for its floor.
bool LaySectionConnectionBars(const CQiangGouJian& wall, int j, const BarRowLines& rows,
                              const BarZoneCorners& corners, int startKind, int endKind,
                              ConnectionBarRecords& out);

} // namespace durvane
