// sys::DrawWidePolyline: a stirrup path drawn on the quick sketch canvas as a band beside the
// path, with rounded corners and a hook at each end, as sys::StrokePolyline lays it out.
#pragma once

#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {

// The band runs wrapRadius + bandWidth / 2 to the outside of the path's first clear turn;
// its straight pieces go to the renderer as two-point paths of the band's width, its arcs as
// arcs of that width. Hook codes as sys::StrokePolyline reads them (their magnitudes).
// A pick renderer (command 100 answering 2) is handed the part before each stroke through
// SetItem: 0x10000 the start hook, the segment's number from 1, 0x20000 the end hook, 0 after.
// Nothing for a null renderer or array or fewer than 2 vertices.
void DrawWidePolyline(QuickDraw::IRender* renderer, const PolyVertex* path, int count, int startHook, int endHook,
                      double wrapRadius, double bandWidth);

} // namespace sys
