// The elevation detail of a flight on the stair editor's canvas: its outline with the beams
// and platform in section, its callout, its bars in red with labelled leaders (not in the
// formwork edition), the levels of its base and top in metres, the riser dimension and the
// chain of the run, beams and platform. The editable texts are drawn under their keys
// (class 0x1000000, the sub-key in the low byte), which an in-place edit hands back.
#pragma once

#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

class CShape_LT_Duan;

// A double-flight stair: every flight draws itself.
void DrawFlightDetail(CShape_LT_Duan& shape, sys::QuickDraw::IRender* render);
// A scissor stair: a flight running in -x draws itself and its partner (the next flight,
// cyclically); a flight running in +x draws nothing.
void DrawScissorFlightDetail(CShape_LT_Duan& shape, sys::QuickDraw::IRender* render);

} // namespace mirvale
