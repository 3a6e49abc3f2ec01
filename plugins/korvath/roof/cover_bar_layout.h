// Where a cover bar lies over the supports under a line: the walls and beams whose two long
// sides run along the line become supports, other members' edges along the line join the
// support sides they lie on, and the bar's two measuring points and hooks follow from the
// supports, the picked reference (the drawn bar) and the settings' label modes.
#pragma once

#include <vector>

#include "plugins/korvath/roof/cover_bar_pick.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class BeamSupport;
struct RoofSlabProjectSettings;

// One wall or beam under a cover bar: its two long sides, each a list of pieces along the line.
struct CoverSupport {
    int kind = 0;
    int width = 0;
    std::vector<DirectedSegment> sides[2];
};

// The line a cover bar is laid along, after the reference has turned it: from `start` along
// `direction`, `length` long; edges count when they run along it within `tolerance`.
struct CoverLine {
    sys::Point2d start;
    sys::Point2d end;
    sys::Point2d direction;
    double length = 0.0;
    double tolerance = 0.97;
    const DirectedSegment* reference = nullptr;
};

// From the picked start and end: without a reference the line runs from S to T; with one it
// runs across the reference (S and T swapped when they run against the reference's
// perpendicular) and edges must be parallel within 0.9997.
CoverLine MakeCoverLine(sys::Point2d s, sys::Point2d t, const DirectedSegment* reference);

// The width of span `index` of a beam (0 when the beam does not answer), of a wall its width.
int CoverSupportWidth(const BeamSupport& support, int index);

// The supports and loose edges the member's outlines give under the line.
void CollectCoverSupports(BeamSupport& support, const CoverLine& line, std::vector<CoverSupport>* supports,
                          std::vector<DirectedSegment>* loose);

// What a cover bar is made of once the supports are known.
struct CoverBarPlacement {
    sys::Point2d leftPoint;
    sys::Point2d rightPoint;
    int leftHook = 0;
    int rightHook = 0;
    // The support line: from the far end to the midpoint of the measuring points.
    sys::Point2d lineFar;
    sys::Point2d lineMid;
};

// Merges, orders and cuts the supports to the line, then places the measuring points; the
// pick's lengths change where a bar end stands in a support. False without a support.
bool PlaceCoverBar(const CoverLine& line, std::vector<CoverSupport> supports,
                   const std::vector<DirectedSegment>& loose, const RoofSlabProjectSettings& settings,
                   RoofCoverBarSet* data, CoverBarPlacement* out);

} // namespace korvath
