// DrawBeamAlongPolyline: the drawing step behind the drawing panel's button: beams along one
// clicked path each, with the panel's notation (or one picked in the drawing when the panel
// has none), repeated until the user stops.
#pragma once

#include <string>

#include "plugins/korvath/commands/draw/drawn_span_builder.h"

namespace korvath {

// The longest notation text the panel hands over, its terminator not counted.
inline constexpr std::size_t kPanelTextCapacity = 599;

// True when at least one beam was stored. An empty text receives the notation picked in the
// drawing before the first beam is drawn, so that later beams and the caller share it.
bool DrawBeamAlongPolyline(std::wstring* text);
bool DrawBeamAlongPolyline(std::wstring* text, const DrawnSpanBuilderMaker& makeBuilder);

} // namespace korvath
