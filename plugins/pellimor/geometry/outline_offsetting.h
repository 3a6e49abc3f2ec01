// The edge list of an outline offset by a distance to the left of every edge (inward for a
// counter-clockwise outline): offset lines and circles per edge, corners found where they
// meet, edges that the offset swallows dropped, and arcs re-cut between their new ends.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/geometry/line.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

using EdgeList = std::vector<std::unique_ptr<Line>>;

// Empties the edge list and fills it with the offset edges: Segment and Arc_Tudu edges in
// outline order. A straight edge finds its corners with every other edge.
void BuildOffsetEdges(const std::vector<sys::PolyVertex>& vertices, EdgeList& edges, double d);
// The same construction with corners between neighbouring edges only; appends to the list
// without emptying it and has no circle case (the detail editor's outline shape).
void BuildOffsetEdgesNeighbours(const std::vector<sys::PolyVertex>& vertices, EdgeList& edges, double d);
// A circle written as two vertices (the lowest point first, both bulges 1): two half arcs of
// the radius less d.
void BuildOffsetCircleEdges(const std::vector<sys::PolyVertex>& vertices, EdgeList& edges, double d);
// A new Arc_Tudu with the two points and the bulge of the source arc.
std::unique_ptr<Line> CopyArcEdge(const Line& source);

} // namespace pellimor
