// The levels of a bar row whose bar is not one full run of its segment, taken out of the row's
// level lists and handed back as groups of pieces, each group at its own level, so that their
// pieces get their own row ends.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plugins/durvane/common/qiang_bar_vertex.h"
#include "plugins/durvane/horzbars/wall_sections.h"
#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

class CQiangGouJian;

// Four groups of pieces (one per level list: same parity, other parity and the two
// foundation lists); group g of pieces[x] holds the pieces of the level levels[x][g].
struct RowLevelPieces {
    bool arc = false;
    std::array<std::vector<std::vector<QiangBarVertex>>, 4> pieces;
    std::array<std::vector<int>, 4> levels;
};

// How a level list is cut: the ordinary levels, the foundation levels under a flat bottom, and
// the levels of one foundation zone under a stepped bottom.
enum class LevelPieceKind { Ordinary = 0, FlatFoundation = 1, FoundationZone = 2 };

// The levels of one list on a straight segment. Ordinary levels: a level whose bar is not one
// run between the line's two ends (cut short by a step of the top or bottom, or at an opening)
// moves to the groups; a level that meets the section fewer than twice is dropped. Foundation
// levels stay where the segment's two vertices have the same bottom offset and are dropped
// otherwise. A zone's levels (`sections` then holds the zone) each give the zone's pieces. `sections` are the wall's section outlines along the row line, the line runs from
// lineStart to lineEnd, `outline` holds the row's plan outline crossings (empty: every level
// stays).
void BuildStraightLevelPieces(const CQiangGouJian& wall, const std::vector<WallSectionOutline>& sections,
                              const sys::Point2d& lineStart, const sys::Point2d& lineEnd, int segment,
                              const sys::Point2d& direction, const std::vector<sys::Point2d>& outline,
                              std::vector<int>& levels, LevelPieceKind kind,
                              std::vector<std::vector<QiangBarVertex>>& groups, std::vector<int>& groupLevels);

// The levels of one list on an arc segment from start to end (the segment's own arc, `bulge`
// its vertex's): a level that does not run the whole arc becomes a group of arc pieces along
// it; a level that meets no section is dropped, unless it is a foundation level under a level
// bottom.
void BuildArcLevelPieces(const CQiangGouJian& wall, const std::vector<WallSectionOutline>& sections,
                         const sys::Point2d& start, const sys::Point2d& end, float bulge, int segment,
                         std::vector<int>& levels, bool foundation,
                         std::vector<std::vector<QiangBarVertex>>& groups, std::vector<int>& groupLevels);

// The row's special pieces for a straight segment i with direction c and row ends A and B,
// from the wall's bottom and top faces.
// Under a stepped bottom the foundation lists are replaced by the bars of each foundation zone.
// An arc segment's levels are cut by its sections along its arc (the arc flag set when any
// group is made).
void BuildRowLevelPieces(const CQiangGouJian& wall, const WallBarFaceGroups& top, const WallBarFaceGroups& bottom,
                         std::vector<int>& same, std::vector<int>& other, std::vector<int>& sameFoundation,
                         std::vector<int>& otherFoundation, const std::vector<sys::Point2d>& outline,
                         const sys::Point2d& direction, int segment, int row, const sys::Point2d& a,
                         const sys::Point2d& b, RowLevelPieces& out);

} // namespace durvane
