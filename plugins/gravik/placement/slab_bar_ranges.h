// The ranges of a slab's bottom or top bars in both directions: a plain rectangle takes one
// run-layout range per direction, any other outline (or one with openings) is scanned from the
// edge nearest the picked point; several slabs that together form a rectangle take bars that
// run through all of them. Outlines are the simplified ones, in floor millimetres.
#pragma once

#include <vector>

#include "plugins/gravik/placement/bar_range.h"
#include "plugins/gravik/placement/bar_range_scan.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace gravik {

struct SlabOutlineAnalysis {
    std::vector<sys::Point2d> outline;
    std::vector<sys::Segment2d> edges; // empty for a rectangle
    bool rectangle = false;
    sys::Point2d startA, startB;
    sys::Point2d dA, dB;
};

SlabOutlineAnalysis AnalyseSlabOutline(const std::vector<sys::Point2d>& outline, bool hasOpenings,
                                       const sys::Point2d& point);

struct SlabBarPlan {
    // 0 for a rectangle (kinds 1, 2), 10 for scanned ranges (kinds 11, 12).
    int kindOffset = 0;
    // Direction A takes the Y-direction notation (its spread is near horizontal), else the X one.
    bool aTakesY = false;
    std::vector<BarRange> rangesA, rangesB;
};

// spacing and startDistance per direction; a direction whose spacing is below 1 gets no ranges.
SlabBarPlan PlanSlabBars(const SlabOutlineAnalysis& analysis, int spacingA, int startA, int spacingB, int startB,
                         const std::vector<OpeningRing>& openings);

struct SlabOutlineInput {
    std::vector<sys::Point2d> outline;
    bool hasOpenings = false;
};

// The through-bar test of 2 to 16 slabs: out edges slab by slab (closing edge first), the group
// rectangle A (lower left), B (upper left), D (upper right), C (lower right). Bottom bars need
// no openings and at most 12 m on each side.
bool CheckThroughBarGroup(const std::vector<SlabOutlineInput>& slabs, bool top, std::vector<sys::Segment2d>& edges,
                          sys::Point2d rectangle[4]);

struct ThroughBarPlan {
    bool firstTakesX = false; // the bars along d′ take the X-direction notation
    std::vector<BarRange> first, second;
};

ThroughBarPlan PlanThroughBars(const std::vector<sys::Segment2d>& edges);

// Appends p unless a point of the list lies within 10 mm.
void AddDistinctPoint(std::vector<sys::Point2d>& list, const sys::Point2d& p);

} // namespace gravik
