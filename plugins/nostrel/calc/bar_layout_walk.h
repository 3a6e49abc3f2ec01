// The layout of one bar layer over a raft group: per panel the bar direction from the panel's
// member, the panel's start corner and extent, the cutting planes and the member's bar spec;
// then positions at the spacing, each cut into bar runs, emitted as raft rebar objects.
#pragma once

#include <vector>

#include "plugins/nostrel/calc/layer_panels.h"
#include "plugins/nostrel/calc/raft_bar_set.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace sys {
class PartitionTask;
struct PartitionEdge;
} // namespace sys

namespace nostrel {

class RaftCalcContext;

struct BarLayoutWalk {
    BarLayoutWalk(RaftCalcContext& context, int layerCode,
                  const std::vector<sys::PartitionEdge>* partitionEdges, sys::PartitionTask* partitions);
    // Lays out the current panel from start along distDir over length mm.
    void WalkPositions(int length, sys::Point3d start);

    const LayerPanel* panel = nullptr;
    int layerCode = 0;
    sys::RebarAltSpacingSpec spec;
    sys::Point2d barDir;
    sys::Point3d distDir;
    // The panel's positions are spaced in plan (distDir then is longer than 1 along the slope);
    // its objects spread along distDir's plan direction, so that they count their bars in plan.
    bool spacedInPlan = false;
    sys::Point3d cutNormal;
    RaftCalcContext* context = nullptr;
    int layerDepth = 0;
    RaftBarSet barSet;
};

// Lays out one layer code over the group; the objects go to the context's lists.
void LayoutLayer(RaftCalcContext& context, int code, const std::vector<sys::PartitionEdge>* partitionEdges,
                 sys::PartitionTask* partitions);

sys::Point3d PanelStartAndExtent(const LayerPanel& panel, double* length, sys::Point2d* barDir,
                                 sys::Point3d* distDir);
sys::Point3d SidePanelStartAndExtent(const LayerPanel& panel, sys::Point2d* barDir, double* height,
                                     double* length);

} // namespace nostrel
