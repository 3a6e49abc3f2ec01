// RingBarBuilder: the ring distribution bars (箍筋) of a haunch. Along the axis of each beam
// beside the haunch it cuts across the haunch and the beam at the rings' spacing, measures
// how far each ring reaches to either side of the axis, and groups the rings whose widths
// change at one rate into one JYRingRebar each.
#pragma once

#include <vector>

#include "plugins/korvath/haunch/haunch_support.h"
#include "plugins/korvath/haunch/jy_ring_rebar.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace korvath {

class RingBarBuilder {
public:
    // ringPaths: the haunch's open runs at the cover, one edge list per run.
    RingBarBuilder(std::vector<HaunchSupport*>& supports, std::vector<std::vector<HaunchEdge>> ringPaths,
                   sys::RebarSpacingSpec spec, int cover, std::uint64_t owner, int top, int height,
                   std::vector<JYRingRebar>& rings);

    // The rings along every support that is not a column.
    void Build();

    // The cut through `at` across the axis direction: the slice of the ring there, appended
    // (with its step from the previous slice) unless the cut gives none or is narrower than
    // the width.
    void SliceDepths(const sys::Point2d& at, const sys::Point2d& axis, int width);
    // One group of rings from start to end, merged into a ring bar that matches it or made a
    // new one; the slices are emptied.
    void AddRing(const sys::Point2d& start, const sys::Point2d& end, const sys::Point2d& direction,
                 std::vector<RingSlice>& slices);

    const std::vector<RingSlice>& Slices() const { return slices_; }
    const std::vector<RingSlice>& Steps() const { return steps_; }

private:
    void AlongSupport(HaunchSupport& beam);

    std::vector<HaunchSupport*>& supports_;
    std::vector<std::vector<HaunchEdge>> ringPaths_;
    sys::RebarSpacingSpec spec_;
    int cover_;
    std::uint64_t owner_;
    int top_;
    int height_;
    std::vector<JYRingRebar>& rings_;
    std::vector<RingSlice> slices_;
    std::vector<RingSlice> steps_;
};

} // namespace korvath
