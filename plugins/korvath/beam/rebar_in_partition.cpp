/*
 * Tells whether a reinforcement object has at least one bar in the selected region of a partition.
 * RebarLiesIn picks the test by class: group bars go by path edges or one representative point,
 * rings by their stations, hangers by their plan segment. Each test asks the partition for the
 * region index of an edge or point in plan and stops at the first match with the selected one.
 * Heights play no part, except in choosing the slope piece of a haunch bar.
 */
#include "plugins/korvath/beam/rebar_in_partition.h"

#include <cstdint>
#include <span>
#include <vector>

#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace korvath {

namespace {

// A haunch bar's first piece is its slope; when the bar starts with a drop of less than 5 mm
// it starts with a short level piece, and the slope is the second one.
constexpr double kLevelPieceDrop = 5.0;

std::int32_t EdgeRegion(const sys::PartitionObj& partition, const sys::Point2d& a, const sys::Point2d& b)
{
    const sys::PolyVertex from(a);
    return partition.IndexOfEdge(&from, &b);
}

std::int32_t PointRegion(const sys::PartitionObj& partition, const sys::Point2d& p)
{
    return partition.IndexOfPoint(&p);
}

// One matching edge is enough. A path of fewer than two points has no edge and never matches.
bool PathIn(std::span<const sys::Point3d> path, const sys::PartitionObj& partition, std::int32_t wanted)
{
    for (std::size_t i = 1; i < path.size(); ++i) {
        if (EdgeRegion(partition, PlanPoint(path[i - 1]), PlanPoint(path[i])) == wanted) return true;
    }
    return false;
}

// The point a bar of the group is placed by when it is not followed along its path.
bool BarPointIn(std::span<const sys::Point3d> path, std::uint8_t kind, const sys::PartitionObj& partition,
                std::int32_t wanted)
{
    if (path.empty()) return false;
    sys::Point2d at = PlanPoint(path[0]);
    if (kind == ZrdGroupRebar::kHaunchBars && path.size() >= 2) {
        // Three points are required before the second piece is chosen, so that path[piece + 1]
        // exists. Heights 500, 498, 200 drop by 2 first, so the piece from 498 to 200 is used; a
        // two-point path uses its only piece.
        const std::size_t piece = path.size() >= 3 && path[0].z - path[1].z < kLevelPieceDrop ? 1 : 0;
        const sys::Point3d& a = path[piece];
        const sys::Point3d& b = path[piece + 1];
        // The middle of the slope stands for the whole haunch bar; other kinds keep the first
        // point of their path.
        at = sys::Point2d((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    }
    return PointRegion(partition, at) == wanted;
}

// Kinds listed here are tested edge by edge, so a long bar can match in several regions; the rest
// are placed by a single point and match in one.
bool FollowsPath(std::uint8_t kind)
{
    switch (kind) {
    case ZrdGroupRebar::kTopBars:
    case ZrdGroupRebar::kBottomBars:
    case ZrdGroupRebar::kSideBars:
    case ZrdGroupRebar::kDiagonalBars:
    case ZrdGroupRebar::kBentLineBars:
        return true;
    default:
        return false;
    }
}

// A bar drawn in the editor's frame, laid into plan: its x runs along the frame's direction.
std::vector<sys::Point3d> PlanPath(std::span<const sys::Point3d> path, const BeamPlanFrame& frame)
{
    std::vector<sys::Point3d> plan;
    plan.reserve(path.size());
    for (const sys::Point3d& p : path) {
        // With origin (1000, 2000) and direction (0, 1), a point with x 300 lands at (1000, 2300).
        // Its y is not used and its z is kept.
        const sys::Point2d at = frame.origin.Add(frame.direction.Multiply(p.x));
        plan.emplace_back(at.x, at.y, p.z);
    }
    return plan;
}

bool GroupIn(const ZrdGroupRebar& group, const sys::PartitionObj& partition, std::int32_t wanted,
             const BeamPlanFrame& frame)
{
    // Calculated records take precedence: when the group has them, the edited records are not
    // consulted, even if no calculated path matches.
    if (group.HasCalcRecords()) {
        for (const GroupBarSet& set : group.calcRecords) {
            for (const GroupBarPath& path : set.paths) {
                if (PathIn(path.points, partition, wanted)) return true;
            }
        }
        return false;
    }
    const bool follow = FollowsPath(group.kind);
    for (const RebarShapeEdit& record : group.records) {
        // Paths with this position code must go through PlanPath before an edge test, because
        // their coordinates are relative to the frame and not to the plan.
        const bool editorFrame = record.positionCode == RebarShapeEdit::kEditorFramePosition;
        for (const RebarShapeLine& line : record.lines) {
            if (!follow) {
                if (BarPointIn(line.path, group.kind, partition, wanted)) return true;
            } else if (editorFrame ? PathIn(PlanPath(line.path, frame), partition, wanted)
                                   : PathIn(line.path, partition, wanted)) {
                return true;
            }
        }
    }
    return false;
}

bool RingsIn(const ZrdGroupRing& ring, const sys::PartitionObj& partition, std::int32_t wanted)
{
    for (const StirrupSet& set : ring.Sets()) {
        for (const sys::Point3d& location : set.locations) {
            // A set without positions has one ring at each location. Otherwise the positions are
            // distances from the location along the set's direction: 0, 100 and 200 give three
            // stations, and the location itself counts only through the 0.
            if (set.positions.empty() && PointRegion(partition, PlanPoint(location)) == wanted) return true;
            for (std::uint32_t position : set.positions) {
                const sys::Point3d station = location + set.direction * static_cast<double>(position);
                if (PointRegion(partition, PlanPoint(station)) == wanted) return true;
            }
        }
    }
    return false;
}

bool HangersIn(const ZrdDiaoJin& hangers, const sys::PartitionObj& partition, std::int32_t wanted)
{
    for (const HangerPlacement& placement : hangers.placements) {
        sys::Point2d start;
        sys::Point2d end;
        // PlanSegment fills both ends from the placement and the bottom length, which is held once
        // for the whole object.
        placement.PlanSegment(start, end, hangers.bottomLength);
        if (EdgeRegion(partition, start, end) == wanted) return true;
    }
    return false;
}

} // namespace

bool RebarLiesIn(const sys::HandledObject& rebar, const sys::PartitionObj& partition, const BeamPlanFrame& frame)
{
    // Read once, so that every bar of the object is compared with the same region index.
    const std::int32_t wanted = partition.Selected();
    if (rebar.IsKindOf(&ZrdGroupRebar::ClassDesc))
        return GroupIn(static_cast<const ZrdGroupRebar&>(rebar), partition, wanted, frame);
    if (rebar.IsKindOf(&ZrdGroupRing::ClassDesc))
        return RingsIn(static_cast<const ZrdGroupRing&>(rebar), partition, wanted);
    if (rebar.IsKindOf(&ZrdDiaoJin::ClassDesc))
        return HangersIn(static_cast<const ZrdDiaoJin&>(rebar), partition, wanted);
    // Objects of other classes are never reported as lying in the region.
    return false;
}

} // namespace korvath
