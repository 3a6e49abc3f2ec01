// sys::DrawBarPath: a bar's centre line with its filleted bends and hooks, as
// sys::RebarPathDrawer lays it out, drawn on the quick sketch canvas.
#pragma once

#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {

// Straight pieces go to the renderer as two-point paths, arcs as arcs, both with the width
// the drawer hands out; with tagParts each part's tag (the edge number from 1, 0x10000 the
// start hook, 0x20000 the end hook) goes to SetItem before it. Nothing for a null renderer.
void DrawBarPath(QuickDraw::IRender* renderer, const PolyVertex* vertices, int count, int startHook, int endHook,
                 double barDiameter, double innerBendRadius, bool tagParts);

} // namespace sys
