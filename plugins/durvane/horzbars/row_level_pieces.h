// The levels of a bar row whose bar is not one full run of its segment, taken out of the row's
// level lists and handed back as groups of pieces, each group at its own level, so that their
// pieces get their own row ends.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_vertex.h"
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

// The levels of one list on a straight segment, kind 0 (ordinary levels): a level cut at an
// opening, or otherwise not one run between the line's two ends, moves to the groups.
// `crossings` are the section crossings of the row line at a level; `outline` the row's plan
// outline crossings (empty: every level stays).
// STUB: the wall's section along the row line comes with the section cuts; until then every
// level's section crossings are the row line's two ends (a flat top and bottom), so only the
// openings cut a level.
void BuildStraightLevelPieces(const CQiangGouJian& wall, const sys::Point2d& lineStart, const sys::Point2d& lineEnd,
                              int segment, const sys::Point2d& direction, const std::vector<sys::Point2d>& outline,
                              std::vector<int>& levels, std::vector<std::vector<QiangBarVertex>>& groups,
                              std::vector<int>& groupLevels);

// The row's special pieces for a straight segment i with direction c and row ends A and B.
// STUB: arc segments, and the foundation lists' stepped zones, come with the section profiles;
// their levels stay in their lists.
void BuildRowLevelPieces(const CQiangGouJian& wall, std::vector<int>& same, std::vector<int>& other,
                         std::vector<int>& sameFoundation, std::vector<int>& otherFoundation,
                         const std::vector<sys::Point2d>& outline, const sys::Point2d& direction, int segment,
                         const sys::Point2d& a, const sys::Point2d& b, RowLevelPieces& out);

} // namespace durvane
