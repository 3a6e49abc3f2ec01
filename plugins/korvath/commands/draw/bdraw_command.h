// "BDraw" (拾取绘制): beams drawn span by span over the imported plan: the annotation picked
// in the drawing, the path clicked run by run, the spans found between the supports, one
// beam stored per annotation.
#pragma once

#include "plugins/korvath/commands/draw/drawn_span_builder.h"

namespace korvath {

// The command, with the module's span builder.
void BDraw();

// The command's flow with the given span builder.
void DrawBeamsSpanBySpan(const DrawnSpanBuilderMaker& makeBuilder);

} // namespace korvath
