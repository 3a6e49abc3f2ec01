// What the calculator reads of a row list's bars: the thinnest and thickest spec of a row,
// the spec of the support bar beside a bar, and the lengths of the support bar rows.
#pragma once

#include <vector>

#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

class BeamBar;
struct BarRunList;

// The thinnest spec of row `row`, erection bars left out; an empty spec in *spec takes
// the first bar's. False for a row outside the list.
bool MinRowSpec(const BarRunList& list, int row, RebarSpec* spec);
// The thickest spec of the row, erection bars included. False for a row outside the list.
bool MaxRowSpec(const BarRunList& list, int row, RebarSpec* spec);
// The bar's spec, or the thinner spec of the support bar of the row nearest to it across
// the beam: among bars starting at the end support (flag clear) or ending at the start
// support (flag set).
void PickRowSpec(const BarRunList& list, int row, const BeamBar& bar, RebarSpec* spec, bool flag);
// One value for each row after the first: `fixed` for a row with a bar over the whole
// group, else the longest of its support bars, or 0.
void SupportBarLengths(const BarRunList& list, std::vector<int>& out, int fixed);

} // namespace korvath
