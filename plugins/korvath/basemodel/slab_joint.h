// SlabJoint: where two raft slabs of the foundation model meet along a common border at
// different bottom levels (高低板): the shared border pieces on the lower slab's edges, joined
// into chains, and the sizes of the 45-degree transition under the higher slab.
#pragma once

#include <vector>

#include "tolvek/sys/export/solid_factory.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class SolidItem;

// One edge of a slab outline: from vertex i - 1 to vertex i (the last vertex for i = 0).
struct SlabEdge {
    int index = 0;
    sys::Point2d start;
    sys::Point2d direction;
    double length = 0.0;
};

struct BorderSegment {
    sys::Point2d start;
    sys::Point2d end;
};

std::vector<SlabEdge> BuildOutlineEdges(const std::vector<sys::Point2d>& outline);

// The pieces of the lower slab's edges that the upper slab's edges run along: parallel,
// within 2 mm across, overlapping by more than 30 mm.
std::vector<BorderSegment> FindSharedSegments(const std::vector<SlabEdge>& lower,
                                              const std::vector<SlabEdge>& upper);

// The segments joined end to end (within 1 mm) into polylines.
std::vector<std::vector<sys::Point2d>> ChainSegments(const std::vector<BorderSegment>& segments);

// The step between an upper and a lower slab: K its height, X the width of the transition
// at the lower slab's bottom, Z at its top. Floor-local bottoms and tops of both slabs; with
// the covers deducted the bottom cover widens the step.
struct SlabStep {
    int K = 0;
    int X = 0;
    int Z = 0;
};

struct SlabLevels {
    int bottom = 0;
    int thickness = 0;
    int Top() const { return bottom + thickness; }
};

// One stepped joint between two slabs: the shared border pieces on the lower slab's edges,
// their chains (filled on first use) and the two slabs. Each slab holds its own copy.
struct SlabJoint {
    std::vector<BorderSegment> segments;
    std::vector<std::vector<sys::Point2d>> chains;
    const SolidItem* upper = nullptr;
    const SolidItem* lower = nullptr;
    // The two slabs stand at one level (equal levels and thicknesses), found when the joint is
    // made, so that a walk of a slab's borders need not read its neighbours' records again.
    bool oneLevel = false;

    void Chain();
    // Bands of 2.2 side covers either side of every chain, lofted over the lower slab: they keep
    // the cover envelope whole across a joint of equal bottoms.
    void MakeFlatJointStrips(sys::SolidFactory& factory, std::vector<sys::SolidHandle>* out);
    // The 45-degree transition under the upper slab and, with the covers deducted, the strip
    // along the border; appended to out (a null slope too).
    void MakeSolids(sys::SolidFactory& factory, std::vector<sys::SolidHandle>* out, bool deduct);
};

SlabStep StepBetween(const SlabLevels& upper, const SlabLevels& lower, bool deductCovers, int bottomCover);

} // namespace korvath
