// A shaped node's section swept along its plan path into the host's sink: faces with the
// formwork flags in render mode 1, wire edges in modes 2 and 3, and the plan view (bands, the
// outline, the lock fill and the name) in mode 0. Every sink kind gets the same calls; only
// the formwork collector reads the face flags.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class WorldDraw;
}

namespace pellimor {

class CZaoXingGouJian;

// The section polygon to sweep, with the side mark of each of its vertices (a side marked 1
// gets no formwork).
struct NodeSweepSection {
    std::vector<sys::PolyVertex> vertices;
    std::vector<std::uint8_t> sideMarks;
};

// The 3D side list of one piece: for each section vertex k, entry 2k its start point (float:
// the piece's bulge) and entry 2k + 1 its end point (float: its height).
std::vector<sys::PolyVertex> NodeSideList(const sys::PolyVertex& start, const sys::PolyVertex& end,
                                          const std::vector<sys::PolyVertex>& section, double z0);

// Draws the section along the whole path in the sink's render mode; noFormworkEdge is the
// polygon edge (from vertex k to k + 1) that gets no formwork, or -1.
void SweepSection(const CZaoXingGouJian& node, sys::WorldDraw* draw, const NodeSweepSection& section,
                  int noFormworkEdge);

// The whole outline.
void DrawWholeSection(const CZaoXingGouJian& node, sys::WorldDraw* draw);
// Bar-count mode: only the corbel's projecting parts, each without formwork on its closing
// edge.
void DrawCountModeParts(const CZaoXingGouJian& node, sys::WorldDraw* draw);

// The plan drawing for sheets (options bit 0x1000): every plan piece and the label on it.
void DrawNodeSheetPlan(const CZaoXingGouJian& node, sys::WorldDraw* draw, const void* options);

// Whether the "线条造型/造型名称" display toggle is on; the module binds it when it loads.
void BindNodeNameDisplay(const std::uint8_t* toggle);
bool NodeNamesShown();

} // namespace pellimor
