// Notations tied to particular bars of a recognised detail: a leader drawn from a bar to a
// count text, a corner-bar text ("角") whose leader points at a polyline drawn round the
// corner bars, and a marked group's box with its text. Drawing units, through the current
// drawing offset; bar lists hold the bars still without a notation.
#pragma once

#include <string>
#include <vector>

namespace sys {
class CadEntity;
class CadPolyline;
class CadText;
} // namespace sys

namespace pellimor {

class DianJin_Base;

// The index of the text that gave the bar its notation through a leader, or -1.
int NotationByLeader(DianJin_Base& bar, const std::vector<const sys::CadEntity*>& geometry,
                     const std::vector<const sys::CadText*>& texts);
// Clears out and lists the polyline's vertices that do not lie on the segment joining
// their two neighbours (cyclically); their number.
int CornerVertexIndices(std::vector<int>& out, const sys::CadPolyline& polyline);
// A corner-bar text: the bars nearest the corners of the box its leader crosses take the
// part before "+", the others in the box the part after it (or go back to bars).
bool NotationByCornerBox(const sys::CadText& text, const std::vector<const sys::CadEntity*>& geometry,
                         std::vector<DianJin_Base*>& bars);
// The bars strictly inside the polyline take the text's notation and leave bars; how many.
int NotationInsidePolygon(const sys::CadPolyline& polyline, const sys::CadText& text,
                          std::vector<DianJin_Base*>& bars);

} // namespace pellimor
