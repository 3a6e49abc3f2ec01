// Drawing and grips of the beam.
//
// A later change owns these operations (plan and 3D drawing through the spans, the layered
// plan drawing, grips and their drags, in-place text, transformation). Until it lands they
// keep the library's behaviour.
#include "plugins/korvath/beam_model/zrd_foucs.h"

namespace korvath {

void ZrdFoucs::WorldDraw(sys::WorldDraw* draw, int colorMode) { sys::ZrRebarOwner::WorldDraw(draw, colorMode); }

void ZrdFoucs::DrawInPenColor(sys::WorldDraw* draw, void* argument)
{
    sys::ZrRebarOwner::DrawInPenColor(draw, argument);
}

} // namespace korvath
