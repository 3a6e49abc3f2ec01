// The pile-cap display settings that the beam module (Korvath) publishes: borrowed pointers
// into Korvath's own storage, looked up once after every module is loaded. They are read at
// every use, so a change Korvath makes shows at the next drawing; a null pointer (Korvath
// absent, or the key not published) gives each reader its default.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/color.h"

namespace sys {
class Application;
class Variant;
} // namespace sys

namespace haldric {

// FindModuleData("Korvath", key) for "pilecolor", "pilefilltype", "piletran" and
// "pileshowname", in this order; without a host all become null.
void ReadPileDisplay(sys::Application* host);
// Forgets every pointer (a host double that goes away between tests).
void ForgetPileDisplay();

// The colour word of new caps: red in bits 0-7, green 8-15, blue 16-23 (0x0375C4).
std::uint32_t PileColor();
// The colour a new cap is given: PileColor's three bytes.
sys::Color NewPileCapColor();
// The type of the caps' plan fill; 0 is a solid fill (3).
int PileFillType();
// The fill's value argument: with fill type 0 the opacity "piletran" × 0.01 (50 by
// default), with any other type the pattern scale 200.0.
double PileFillValue();
// Whether the caps draw their numbers: Korvath's toggle byte, whose address "pileshowname"
// holds, is non-zero (true without it).
bool PileShowNames();

} // namespace haldric
