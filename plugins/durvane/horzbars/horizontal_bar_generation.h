// The horizontal bars of a whole wall: every segment's rows and their end types, then segment
// by segment, row by row, the bars at the row's levels (the two diameters of an alternating
// notation by level parity, neighbouring rows starting with different ones, the bars in the
// foundation below as dowels), the water-stop split and the reverse couplers.
#pragma once

#include <array>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "plugins/durvane/horzbars/row_piece_bars.h"
#include "plugins/durvane/horzbars/wall_row_table.h"
#include "plugins/durvane/vertbars/vertical_bar_generation.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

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
// The row's four piece lists (first, second, smaller, smaller spec) cut at the partition edges
// with staggered stubs, each with the lap of its spec where it is lapped; the single piece from
// start to end without partitions, for the stirrup and U styles and for arc rows.
std::array<std::vector<QiangBarVertex>, 4>
CutRowAtPartitions(const CQiangGouJian& wall, const sys::PolyVertex& start, const sys::PolyVertex& end,
                   const sys::RebarAltSpacingSpec& notation, sys::GradeDiameter smaller,
                   const std::vector<sys::PartitionEdge>* partitions);

// Levels cut short by openings, by steps of the wall's top or bottom (along an arc segment's
// arc too) and by the foundation zones under a stepped bottom get their own pieces. Rows cut
// at the partition edges (when given) are joined again piece after piece with a joint at each
// cut.
void GenerateHorizontalBars(const CQiangGouJian& wall, const std::vector<SegmentBarRange>& ranges,
                            const std::vector<WallEndInfo>& starts, const std::vector<WallEndInfo>& ends,
                            const std::vector<WallRowTable>& rows,
                            const std::vector<std::vector<QiangBarPath>>& top,
                            const std::vector<std::vector<QiangBarPath>>& bottom,
                            std::vector<RowBarList>& out,
                            const std::vector<sys::PartitionEdge>* partitions = nullptr);

} // namespace durvane
