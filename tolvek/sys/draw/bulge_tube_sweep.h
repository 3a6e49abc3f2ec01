// DrawBulgeTubeSweep: the surface of a bar body along a 2D bar path on the screen.
#pragma once

#include "tolvek/sys/draw/tube_strip_sink.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

// The body of DrawBulgeTube: a circular section of the given radius swept along the bar
// path laid out by sys::RebarPathDrawer (straight pieces, arcs, fillets, hooks), one
// strip per straight piece and one per arc step (about 50 mm of arc, finer on tight
// bends). Frames go to the sink, the surface to strips when the sink is the screen.
// Nothing for fewer than 2 vertices or 3 segments.
void DrawBulgeTubeSweep(WorldDraw* sink, TubeStripSink* strips, double radius, double innerBendRadius,
                        const PolyVertex* points, int count, int startHook, int endHook, int segments);

} // namespace sys
