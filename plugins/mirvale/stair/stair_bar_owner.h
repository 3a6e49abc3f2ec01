// What every stair bar asks of the stair that generated it: the stair itself, found by the
// bar's owner id in the open document, the frame of the flight assembly that holds the bar,
// and the editor's cached drawing of a bar the rebar list has changed.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/matrix44.h"

namespace sys {
class Entity;
class WorldDraw;
} // namespace sys

namespace mirvale {

class CMirvale_SP;

// The stair of that id in the open document's database; null without a document or when the
// object is gone or is no stair.
const CMirvale_SP* FindOwnerStair(std::uint64_t ownerId);

// The frame of the assembly that holds the bar id, up to the world plan: the assembly's
// placement, then the stair's. False, and m untouched, when no assembly holds the bar.
bool FlightFrameOfBar(const CMirvale_SP& stair, std::uint64_t barId, sys::Matrix44& m);

// The same for a bar of stair beam kind % 10 (0 TL1 ... 3 TL4; other values add no beam frame).
bool BeamFrameOfBar(const CMirvale_SP& stair, std::uint64_t barId, int kind, sys::Matrix44& m);

// Red for a selected bar (colour mode 2), else the class's colour.
void SetBarColour(sys::WorldDraw* draw, int colorMode, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// After a rebar-list edit the view draws the bar again.
void DropCachedDrawing(sys::Entity* bar);

} // namespace mirvale
