// Spacer bars (垫铁): short straight bars laid across the beam between two rows of support
// bars, at a regular spacing along the length the lower row covers.
#pragma once

#include <cstddef>
#include <vector>

#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class BeamRebarCalculator;

// How the spacer bars of one side (top or bottom) of a calculator are placed.
struct SpacerPlacement {
    RebarSpec spec;
    int spacing = 0;
    int startDistance = 0;
    // The level of the bars (z).
    double level = 0.0;
    // Half the length of one spacer bar.
    double halfLength = 0.0;
    // "向上取整": an incomplete last interval always gets a bar.
    bool roundUp = false;
};

// How a walk measures its length along the path.
enum SpacerWalkMode : int {
    kSpacersFromStart = 1,
    kSpacersFromEnd = 2,
    kSpacersWholePath = 3,
};

// The spacer bars of one side: atStart and atEnd hold the support-row extents at the start
// and at the end (one per gap between rows), spanLength the group's length.
void PlaceSpacerRows(BeamRebarCalculator& calculator, const std::vector<int>& atStart,
                     const std::vector<int>& atEnd, int spanLength, bool bottom);
// One run of spacer bars over `length` along the path, appended to the calculator's
// spacerBars when it holds bars. The context adopts the bars; without a context nothing is
// placed.
void WalkSpacers(const SpacerPlacement& placement, BeamRebarCalculator& calculator, double length,
                 const std::vector<sys::Point2d>& path, SpacerWalkMode mode);

// One value per row from the second row on: `length` when a bar of the row runs from a free
// end or the start support to a free end or the end support; else the largest length of the
// row's bars that start at the start support or end at the end support; 0 when none.
std::vector<int> SupportRowExtents(const BarGroup& group, int length);
// The spec of the row's bar with the largest diameter (the first bar's on a tie); false and
// the spec unchanged when the group has no such row or the row no bar.
bool RowLargestSpec(const BarGroup& group, std::size_t row, RebarSpec& spec);

} // namespace korvath
