#include "plugins/nostrel/calc/region_bar_layout.h"

#include <algorithm>
#include <cmath>

#include "plugins/nostrel/calc/cut_faces_by_plane.h"
#include "plugins/nostrel/calc/layer_panels.h"
#include "plugins/nostrel/calc/raft_bar_set.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/split_bar_segment.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace nostrel {

namespace {

constexpr int kAddedTopBars = 11;
constexpr double kLeastPiece = 30.0;

sys::Bound2d PlanBox(const sys::SolidFace& face) {
    const sys::Bound3d b = face.BoundingBox();
    if (b.IsEmpty()) return {};
    return sys::Bound2d(sys::Point2d(b.min.x, b.min.y), sys::Point2d(b.max.x, b.max.y));
}

} // namespace

void CutRegionBars(const ZrdAddRebar& object, RaftCalcContext& context,
                   const std::vector<ZrdAddRebar::BarLine>& barLines,
                   const std::vector<sys::PartitionEdge>* edges, sys::PartitionTask* partitions) {
    const int code = object.RebarKind() == kAddedTopBars ? 21 : 22;
    std::vector<LayerPanel> panels;
    GatherLayerPanels(context.FoundationSolid(), code, context.covers[1], true, &context.seams, panels);
    GatherLayerPanels(context.PierSolid(), code, context.covers[1], true, &context.seams, panels);
    if (panels.empty()) return;
    std::vector<sys::Point2d> outline;
    object.Outline(&outline);
    sys::Bound2d box;
    for (const sys::Point2d& p : outline)
        box.Extend(p);
    const sys::Point2d dir = sys::Point2d(object.barDir.x, object.barDir.y).Normalized();
    sys::Point2d t(-dir.y, dir.x);
    if (t.x < -0.0001) t = sys::Point2d(-t.x, -t.y);
    const sys::Point3d cutNormal(t.x, t.y, 0);
    const sys::GradeDiameter g = object.spec.Spec();
    RaftBarSet bars(edges, partitions);
    for (const LayerPanel& panel : panels) {
        LayerPanel p;
        for (const sys::SolidFace* f : panel)
            if (std::fabs(f->plane.normal.z) > 3e-5 && PlanBox(*f).Intersects(box)) p.push_back(f);
        if (p.empty()) continue;
        const sys::Point3d& n = p.front()->plane.normal;
        if (std::fabs(n.z) < 0.997) {
            // A sloped panel carries the bars only along its horizontal lines.
            const sys::Point2d along = sys::Point2d(n.x, n.y).Normalized();
            if (std::fabs(along.Dot(t)) < 0.9997) continue;
        }
        bars.runs.clear();
        const ZrdBase* member = reinterpret_cast<const ZrdBase*>(p.front()->tag);
        const int kind = member != nullptr ? member->MemberKind() : 0;
        const bool topSplit = code == 21 && p.front()->edges.front().first->z > 0.997;
        for (std::size_t i = 0; i < barLines.size(); ++i) {
            std::vector<BarSegment> segments;
            CutFacesByPlane(p, barLines[i].start, cutNormal, segments);
            for (BarSegment& segment : segments) {
                if (std::fabs(segment.end.param - segment.start.param) < kLeastPiece) continue;
                const sys::Point2d run(segment.end.point.x - segment.start.point.x,
                                       segment.end.point.y - segment.start.point.y);
                if (run.Normalized().Dot(dir) < 0) std::swap(segment.start, segment.end);
                const auto inRange = [&](const BarHit& a, const BarHit& b) {
                    bars.AddRunsInRange(context, outline, a, b, cutNormal, static_cast<int>(i), code, g);
                };
                if ((code == 22 && kind != 3) || topSplit) {
                    std::vector<BarSegment> pieces;
                    const int r = SplitBarSegment(context, segment, g, pieces, code == 21);
                    if (r != 0) {
                        if (r != -1)
                            for (const BarSegment& piece : pieces)
                                inRange(piece.start, piece.end);
                        continue;
                    }
                }
                inRange(segment.start, segment.end);
            }
        }
        if (bars.runs.empty()) continue;
        std::vector<RaftBarGroup> groups;
        bars.GroupAndSplice(groups, false);
        for (RaftBarGroup& group : groups)
            if (!group.runs.empty()) context.barChains.push_back(std::move(group.runs));
    }
}

} // namespace nostrel
