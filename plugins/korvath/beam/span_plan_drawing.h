// DrawBeamPlan: one span of a beam in the plan drawing that goes out to drawings: edge
// lines, span name, in-situ notes, crossing marks and, on the span that carries it, the
// beam's notation with its leader. Into the CAD export sink each group lands on its layer
// (梁边线, 梁跨标号, 梁原位标注, 梁吊筋吊箍, 梁集中标注); other sinks get the same drawing
// without layers.
#pragma once

namespace sys {
class WorldDraw;
} // namespace sys

namespace korvath {

class BeamSpanModel;
class ZrdFoucs;

// placement: -1 unless this span carries the beam's notation, else the beam's placement
// code (bit 0: the text reads the other way). Without `annotations` only the edge lines
// are drawn.
void DrawBeamPlan(BeamSpanModel& span, sys::WorldDraw* draw, bool formworkEdition, const ZrdFoucs* beam,
                  int index, int placement, bool annotations);

} // namespace korvath
