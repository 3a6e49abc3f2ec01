// The bottom bars of a three-pile cap in plan: three strips, one along each line between two
// piles, each of bars parallel to that line, laid across the outline inset by the project's
// cover c. Points are in the inset frame; shift moves them back onto the cap's own frame.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/haldric/pilecap/ct_sz_data.h"
#include "plugins/haldric/pilecap/outline_bar_ends.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace haldric {

// Far more bars than any strip holds: a count read from a file is not laid bar by bar beyond it.
inline constexpr std::int64_t kMostStripBars = 100000;

struct ThreePileStrip {
    sys::Point2d direction;             // along its pile line, from its pile
    std::vector<double> offsets;        // of its bars from the pile line, into the triangle
    std::vector<sys::Point2d> references; // one point per bar on the bar's line
    std::vector<PlanBar> bars;          // the bars whose lines cross the outline
};

struct ThreePileBottomMesh {
    bool laid = false;                  // false when the inset outline is not defined
    sys::Point2d inset[6], piles[3];
    sys::RebarSpacingSpec firstStripSpec; // parsed from the second bottom-bar text; empty when it does not parse
    ThreePileStrip strips[3];
    sys::Point2d shift;                 // inset frame → the cap's own frame
};

// The offsets of n bars at spacing s from a pile line whose inset side lies at a (negative
// outside the triangle): layout 0 from the side inwards (a + 2 + i·s), layout 1 symmetric
// about the pile line with the bars beyond the side within half a spacing pulled in to a + 2
// and those further out dropped; any other layout gives none, as does a spacing not above 0.
std::vector<double> StripOffsets(std::int64_t n, int s, double a, int layout);

ThreePileBottomMesh LayThreePileBottomMesh(const CT_SZ_Data& record, int cover);

} // namespace haldric
