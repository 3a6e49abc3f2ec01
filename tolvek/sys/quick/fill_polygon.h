// sys::FillPolygon: a bar's centre line drawn on the quick sketch canvas as a band of the
// bar's diameter, with bends, arcs and end hooks.
#pragma once

#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {

// The path is laid out as sys::RebarPathDrawer lays out a bar (its hook codes: +-1 90
// degrees, +-2 135, +-3 180, the sign choosing the side; anything else none; a fillet of half
// the diameter plus the bend radius between two straight pieces). Straight pieces go to the
// renderer as two-point paths of the diameter's width, arcs as arcs of that width; with the
// outline flag the band's two edges follow as thin lines and arcs. Nothing for a null
// renderer or array, fewer than 2 vertices, or a negative diameter or bend radius.
void FillPolygon(QuickDraw::IRender* renderer, const PolyVertex* centreLine, int count, int startHook,
                 int endHook, double innerBendRadius, double barDiameter, bool outline);

} // namespace sys
