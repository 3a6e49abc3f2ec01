// The landing-slab detail of the flight last picked on the stair editor's canvas: a plan of
// the flight (tread lines, walking arrow) and of the landing at its upper end with the stair
// beams TL1 to TL4 around the slab, and the callouts of the slab and the beams, editable in
// place under their keys (0x2000001, 0x4000001, 0x8000001, 0x10000001, 0x20000001).
#pragma once

#include "tolvek/sys/quick/quick_render.h"

namespace mirvale {

class CShape_LT_Duan;
class CMirvale_SP;

// kind 1 a double-flight stair, 2 a scissor stair (beams of width 0 stay lines, and the
// landing at the flight's lower end is outlined too); firstBaseY the first flight's base.
void DrawLandingDetail(const CMirvale_SP& stair, const CShape_LT_Duan& flight, int firstBaseY,
                       sys::QuickDraw::IRender* render);

} // namespace mirvale
