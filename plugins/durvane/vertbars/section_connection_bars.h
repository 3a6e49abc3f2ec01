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

// The whole step for segment j of a sectioned wall: records along the first and last rows,
// the supports and anchorage of the dowels, the slabs of the upward bars, the lengths and the
// bars. Nothing for a wall that follows no section.
void MakeSectionConnectionBars(CQiangGouJian& wall, int stamp, int j, const BarRowLines& rows,
                               const BarZoneCorners& corners, int startKind, int endKind,
                               std::int32_t bottomLevel, std::int32_t topLevel, WallBarList& out);

} // namespace durvane
