// The grid layout of one raft's tie bars or chairs: scan lines across the bar area at the
// spacing across, bars along each line's segments at the spacing along, each bar as long as
// the foundation is deep below it less a deduction; unbroken sequences of equal bars become
// runs, and runs of one length and partition one group (LGRebar).
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/nostrel/raft/bar_run.h"
#include "plugins/nostrel/raft/lg_rebar.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/raft_scan_line.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {
class PartitionObj;
struct PartitionEdge;
} // namespace sys

namespace nostrel {

class FoundationCalcModel;

// What one kind of bar is laid out with.
struct TieBarGrid {
    std::uint8_t kindFlags = 0;
    int deduction = 0;      // taken off the depth
    int spacingAlong = 0;   // along the lines
    int spacingAcross = 0;  // between the lines
    sys::GradeDiameter bar;
    bool staggered = false; // every second line at half the spacing across, shifted half along
    int startDistance = 0;  // from the area's edges to the first line and bar
};

// The raft as the layout sees it.
struct TieBarRaft {
    std::uint64_t handle = 0;
    double barAngle = 0; // degrees
    int thickness = 0;
    int top = 0;    // absolute elevations
    int bottom = 0;
};

class TieBarLayout {
public:
    // partitionEdges and partitions may be null (a floor without partitions).
    TieBarLayout(const TieBarRaft& raft, const PlanPolygons& area, const FoundationCalcModel& model,
                 const std::vector<sys::PartitionEdge>* partitionEdges, const sys::PartitionObj* partitions);

    sys::Point2d Along() const { return along_; }
    sys::Point2d Across() const { return across_; }

    // The runs of the bars of one kind in creation order.
    std::vector<BarRun> LayRuns(const TieBarGrid& grid) const;
    // The runs grouped by length and partition, one group each, in creation order.
    std::vector<LGRebar> Lay(const TieBarGrid& grid) const;

private:
    void PlaceBar(std::vector<BarRun>& runs, std::size_t firstOfSegment, const sys::Point2d& p, int index,
                  int segment, int deduction) const;

    TieBarRaft raft_;
    const FoundationCalcModel& model_;
    const std::vector<sys::PartitionEdge>* partitionEdges_;
    const sys::PartitionObj* partitions_;
    sys::Point2d along_, across_, base_;
    int leastAlong_ = 0, leastAcross_ = 0, mostAcross_ = 0;
    std::vector<RaftEdge> edges_;
};

} // namespace nostrel
