// DrawBarPathLines: a bar path laid out by sys::RebarPathDrawer and drawn back into a
// picking sink as its centre line.
#pragma once

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

// Straight pieces go to DrawLine3d (z = 0) for a bar body (asBody), to DrawLine2d for a flat
// bar; arcs to DrawArc about their centre at z = 0, always counter-clockwise. With tagParts
// the drawer's part tags (edge number, start and end hook) go to SetEntity before each
// part, so that hits are attributed to parts.
void DrawBarPathLines(WorldDraw& sink, const PolyVertex* vertices, int count, int startHook, int endHook,
                      double innerBendRadius, double barDiameter, bool asBody, bool tagParts);

} // namespace sys
