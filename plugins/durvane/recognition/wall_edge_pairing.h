// Pairs of parallel edge lines of an imported drawing that face each other, each turned into the
// rectangle of a wall, and the wall built from a rectangle whose thickness and length are
// plausible. Nothing here knows of layers, names or columns.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CQiangGouJian;

// One piece of an edge line, taken as the chord from start to end.
struct WallEdge {
    sys::PolyVertex start;
    sys::PolyVertex end;
};

// P0-P1 the base edge, P3-P2 the base moved across the wall, P1-P2 and P3-P0 the ends.
using WallOutline = std::array<sys::PolyVertex, 4>;

// Pieces whose directions differ by a sine below 0.1 (opposite ones included) share a class;
// a piece joins the first class whose first piece is that close. Classes in order of founding.
std::vector<std::vector<WallEdge>> GroupEdgesByDirection(const std::vector<WallEdge>& pieces);
// Where the piece's line crosses the y axis; its start's x for a piece within 0.1 of upright.
double EdgeIntercept(const WallEdge& e);
bool EdgeInterceptLess(const WallEdge& a, const WallEdge& b);
// By intercept, those whose intercepts lie within 0.1 of the lowest of their run by start y.
void SortEdgesByIntercept(std::vector<WallEdge>& edges);
// The pieces overlap by less than 10 mm both in x and in y.
bool EdgesApart(const WallEdge& a, const WallEdge& b);
// The shorter piece's midpoint lies within the longer one's x or y range (10 mm margin).
bool EdgesOverlap(const WallEdge& a, const WallEdge& b);
// The distance of b's end from a's line (from a's start for a piece shorter than 10 mm).
double EdgeGap(const WallEdge& a, const WallEdge& b);
// The rectangle on the longer piece (b when they are as long), offset toward the other by the gap.
WallOutline WallOutlineFromEdges(const WallEdge& a, const WallEdge& b);

// One outline list per direction class, in class order: each piece paired with the first later
// piece of its sorted class that is not apart from it and overlaps it.
std::vector<std::vector<WallOutline>> PairWallEdges(const std::vector<WallEdge>& pieces);

// A wall along the middle of the outline, or null when its thickness lies outside 99..1000 mm,
// or its length is below 100 mm or below the thickness.
std::unique_ptr<CQiangGouJian> CreateWallFromOutline(const WallOutline& outline);

} // namespace durvane
