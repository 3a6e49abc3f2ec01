// The pen an entity sets from its own colour word before it draws itself.
#pragma once

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/color.h"

namespace sys {

// The word's low 24 bits as red, green, blue; all zero means "no colour chosen", which
// draws white (so black cannot be chosen as an entity colour).
inline void SetEntityPen(WorldDraw* draw, const Color& color) {
    if (color.Rgb() == 0)
        draw->SetColor(255, 255, 255);
    else
        draw->SetColor(color.Red(), color.Green(), color.Blue());
}

} // namespace sys
