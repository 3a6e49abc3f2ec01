// KX_Qiang (墙识别): the walls of the current floor's imported drawing recognised in one step
// from the layers the user picks for edge lines and for wall names. Edge pieces are grouped
// (each closed polyline alone, the open lines together), pieces on column outlines left out,
// parallel pieces paired into walls, each wall named by the nearest name text and given its
// wall-table row (or wall section), walls already modelled dropped, pieces joined through
// columns, and the rest stored in one transaction.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/durvane/recognition/wall_edge_pairing.h"

namespace sys {
class CadPolyline;
class CadText;
struct Matrix44;
} // namespace sys

namespace durvane {

class CQiangGouJian;
struct WallTableRow;
struct WallSectionRecord;

using WallEdgeGroup = std::vector<WallEdge>;
using RecognisedWalls = std::vector<std::unique_ptr<CQiangGouJian>>;

// The pieces of one polyline through the matrix; the closing piece only with the closed flag
// and a last vertex more than 10 from the first.
void PolylineToWallEdges(const sys::CadPolyline& polyline, const sys::Matrix44& matrix, std::vector<WallEdge>& out);
// Pieces lying on an edge of a column's first outline (both ends within Manhattan 100 of that
// edge's ends, either way round) are removed.
void DropColumnEdges(std::vector<WallEdgeGroup>& groups);

// A name text with its drawn extents in floor coordinates.
struct WallNameText {
    std::wstring text;
    sys::Point2d lowerLeft;
    sys::Point2d upperRight;
};
void AssignWallNames(RecognisedWalls& walls, const std::vector<WallNameText>& texts);
// The wall-table row (first) or wall section whose name, up to a "(", is the name, with the
// thickness, for the current floor; both null when none.
void FindWallTableEntry(const std::wstring& name, std::int32_t thickness, const WallTableRow** row,
                        const WallSectionRecord** section);
// Recognised walls whose path midpoint lies in or on an outline of a wall of the floor.
void DropWallsOverExisting(RecognisedWalls& walls);

void CmdKxQiang(); // KX_Qiang

} // namespace durvane
