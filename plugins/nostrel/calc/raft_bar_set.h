// The runs of one layer and panel (RaftBarSet), their grouping into runs at consecutive
// positions that continue one pattern (RaftBarGroup), the splicing of each group at stock
// lengths, and the raft rebar objects made of the groups.
#pragma once

#include <memory>
#include <vector>

#include "plugins/nostrel/calc/raft_bar_run.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"

namespace sys {
class PartitionTask;
struct PartitionEdge;
} // namespace sys

namespace nostrel {

using RaftRebarList = std::vector<std::unique_ptr<ZrdAddRebar>>;

struct RaftBarGroup {
    // Appends a copy of run when it continues the group.
    bool TryAppend(const RaftBarRun& run, bool pairs);
    // Counts every run's joints and cuts the group where the count changes (per parity with
    // pairs) or the length differs by more than half a stock length; the new groups go in
    // front of position groupIndex of groups. Their number.
    static int SplitByJointCount(std::size_t groupIndex, bool pairs, std::vector<RaftBarGroup>& groups);
    std::vector<RaftBarRun> runs;
};

class RaftBarSet {
public:
    RaftBarSet(const std::vector<sys::PartitionEdge>* edges, sys::PartitionTask* task)
        : partitionEdges(edges), partitionTask(task) {}

    // The parts of the segment from start to end that lie inside range (a closed plan
    // polygon) become runs; only the parts that reach the segment's own ends are shaped.
    void AddRunsInRange(RaftCalcContext& context, const std::vector<sys::Point2d>& range, const BarHit& start,
                        const BarHit& end, const sys::Point3d& cutNormal, int posIndex, int layerCode,
                        sys::GradeDiameter gradeDiameter);
    // Groups the runs (appended to groups), splices each group's first two runs at the stock
    // length with staggered joints and empties the runs. A group of bars of graded lengths
    // ends before the first bar that would need another number of pieces than the bar of its
    // parity at the group's start; the rest becomes a group of its own, appended.
    void GroupAndSplice(std::vector<RaftBarGroup>& groups, bool pairs);
    // One raft rebar object per group, appended to out.
    void EmitGroups(RaftRebarList& out, const sys::Point3d& distribution, int spacing, bool pairs);
    // The U-bars: grouped by shape and distance, each group one counted object.
    void EmitCountedGroups(int spacing, RaftRebarList& out);

    std::vector<RaftBarRun> runs;
    const std::vector<sys::PartitionEdge>* partitionEdges = nullptr; // not owned
    sys::PartitionTask* partitionTask = nullptr;                     // not owned
};

// The raft rebar object of the runs of one set in spread order.
std::unique_ptr<ZrdAddRebar> BuildRaftRebarFromRuns(const std::vector<RaftBarRun>& runs, int spacing,
                                                    const sys::Point3d& spread);

// The radial pier bars of one fan (kind 8, X, their count kept in the default group) or of
// one single bar along a face (kind 8, Y): bars from the first run's start towards its end,
// spread along the line of the runs' starts; the bottom leg from the first run's start path.
std::unique_ptr<ZrdAddRebar> BuildRadialPierRebar(const std::vector<RaftBarRun>& runs, int spacing, bool singleRun);

// The U-bar object: label, legs at both ends, bar, spacing; bars from a to b, spread to c.
std::unique_ptr<ZrdAddRebar> BuildUBarRebar(const std::wstring& label, const RaftBarEnd& legs,
                                            sys::GradeDiameter bar, int spacing, const sys::Point3d& a,
                                            const sys::Point3d& b, const sys::Point3d& c);

} // namespace nostrel
