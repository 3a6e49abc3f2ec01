// How a door member draws itself: in plan its rectangle, filled faintly, hatched over when
// locked and labelled while "人防/人防名称" is on; in 3D its section swept along the axis,
// each face marked for the formwork count; as edges the section's outline at both ends and
// its corners along the member; on a pen-coloured sheet the outline and label in black.
#pragma once

#include <cstdint>

namespace sys {
class HandledObject;
class WorldDraw;
} // namespace sys

namespace pellimor {

class CRenFangGouJian;

void DrawDoorMember(const CRenFangGouJian& member, sys::WorldDraw* draw);
// What a floor's loop asks for before it draws a door member (a sys::DrawPrefetch of each door
// member class): the section's vertices, which every mode reads, and the line of its lock
// flag, past the member's first four.
void PrefetchDoorMemberDrawing(const sys::HandledObject& member, int renderMode, int step);
// Only when the sheet options (a leading word, then the flags word) ask for plan outlines.
void DrawDoorMemberInPen(const CRenFangGouJian& member, sys::WorldDraw* draw, const void* options);

// The module's toggle "人防/人防名称" (null: names not shown).
void BindRenFangNameDisplay(const std::uint8_t* toggle);
bool RenFangNamesShown();

} // namespace pellimor
