// The horizontal bars of a whole wall: every segment's rows and their end types, then segment
// by segment, row by row, the bars at the row's levels (the two diameters of an alternating
// notation by level parity, neighbouring rows starting with different ones, the bars in the
// foundation below as dowels), the water-stop split and the reverse couplers.
#pragma once

#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "plugins/durvane/horzbars/row_piece_bars.h"
#include "plugins/durvane/horzbars/wall_row_table.h"
#include "plugins/durvane/vertbars/vertical_bar_generation.h"

namespace durvane {

// The rows of every segment, the entry points written back into both end lists.
void PrepareSegmentRows(const CQiangGouJian& wall, std::vector<WallEndInfo>& starts,
                        std::vector<WallEndInfo>& ends, std::vector<WallRowTable>& out);

// The levels of row r on segment i split by parity of their index against the row's, and the
// foundation levels below the wall's bottom the same way.
void SplitRowLevels(const CQiangGouJian& wall, int lowest, int highest, int spacing, int dowelDepth, int row,
                    int segment, std::vector<int>& same, std::vector<int>& other,
                    std::vector<int>& sameFoundation, std::vector<int>& otherFoundation);

// One list of new bars per segment whose top lies above its bottom. Nothing without top or
// bottom faces.
// Levels cut short by openings, by steps of the wall's top or bottom and by the foundation
// zones under a stepped bottom get their own pieces.
// STUB: the cuts at partition edges (each row is one partition piece per segment) and the
// special level pieces of arc segments come with the partitions and the arc sections.
void GenerateHorizontalBars(const CQiangGouJian& wall, const std::vector<SegmentBarRange>& ranges,
                            const std::vector<WallEndInfo>& starts, const std::vector<WallEndInfo>& ends,
                            const std::vector<WallRowTable>& rows,
                            const std::vector<std::vector<QiangBarPath>>& top,
                            const std::vector<std::vector<QiangBarPath>>& bottom,
                            std::vector<RowBarList>& out);

} // namespace durvane
