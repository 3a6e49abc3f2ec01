// DrawShadedSolid: how a foundation member starts its drawing. The pen takes the member's
// colour; in a shaded view the member draws its solid, built again first when its record has
// changed since, and the plan is not drawn.
#pragma once

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/color.h"

namespace korvath {

// True when the solid was drawn.
template <typename Member> bool DrawShadedSolid(Member& member, sys::WorldDraw* draw, void (Member::*build)()) {
    const sys::Color colour = member.GetColor();
    draw->SetColor(colour.Red(), colour.Green(), colour.Blue());
    if (draw->RenderMode() == 0) return false;
    if (member.solid.IsEmpty() || member.solidDirty) {
        (member.*build)();
        member.solidDirty = false;
    }
    member.solid.Draw(draw);
    return true;
}

} // namespace korvath
