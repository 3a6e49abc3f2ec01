// The pieces of a bar row of one segment, cut at the openings a level passes through, and the
// row ends that each piece gets: taken from the segment's own row table where the piece reaches
// the row's ends, else an interior cut, a free end pulled back by the end cover, or at a step
// of the wall's bottom an end carried on by the anchorage length.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "plugins/durvane/horzbars/row_end_types.h"
#include "plugins/durvane/horzbars/wall_row_table.h"
#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace durvane {

class CQiangGouJian;

// An interior cut between two pieces of a row.
inline constexpr std::int32_t kRowEndInterior = kRowEndCut;

// Appends the segment's openings whose height range holds the level; true when any.
bool OpeningsAtElevation(const CQiangGouJian& wall, std::int32_t level, int segment, std::vector<WallOpening>& out);

// Cuts the pieces (points taken in pairs along the row) 2 mm beyond the opening's start and
// end, measured from origin along direction; a piece left shorter than 50 is dropped.
void CutPiecesAtOpening(std::vector<QiangBarVertex>& pieces, const WallOpening& opening,
                        const sys::Point2d& direction, const QiangBarVertex& origin);

// The row ends of piece b (an even point index) of row a cut at openings: interior ends,
// except where the piece is the row's first or last.
void SetPieceRowEnds(const CQiangGouJian& wall, int a, int b, std::int32_t interiorType,
                     const std::vector<QiangBarVertex>& pieces, const WallEndPair& sourcePair,
                     const WallRowTable& sourceRows, WallEndPair& targetPair, WallRowTable& targetRows);

// The row ends of piece b at level c of a straight segment d: free ends pulled back by the
// end cover, or at a step of the bottom ends carried on by Lae; a piece that reaches the row's
// reference ends keeps the source's ends, and inner reference points are interior cuts.
void SetLevelPieceRowEnds(const CQiangGouJian& wall, int a, int b, std::int32_t c, sys::GradeDiameter spec, int d,
                          const sys::Point2d& direction, const std::vector<QiangBarVertex>& pieces,
                          const std::vector<QiangBarVertex>& references, const WallEndPair& sourcePair,
                          const WallRowTable& sourceRows, WallEndPair& targetPair, WallRowTable& targetRows);

// The same for piece b of an arc segment, whose pieces run along the wall's axis arc: the row
// lies `offset` to the left of it, and the ends move along the arc's tangents.
void SetArcLevelPieceRowEnds(const CQiangGouJian& wall, int a, int b, std::int32_t c, sys::GradeDiameter spec, int d,
                             double offset, const std::vector<QiangBarVertex>& pieces,
                             const std::vector<QiangBarVertex>& references, const WallEndPair& sourcePair,
                             const WallRowTable& sourceRows, WallEndPair& targetPair, WallRowTable& targetRows);

} // namespace durvane
