// The preview of "Align".
#include "tolvek/sys/document/jig/modify_align_jig.h"

#include "tolvek/sys/draw/world_draw.h"

namespace sys {

void ModifyAlignJig::Draw(const JigCursor&, WorldDraw* draw) {
    if (!draw) return;
    draw->SetColor(255, 0, 0);
    draw->DrawPolyline(ends_, 2, -3.0, false);
}

} // namespace sys
