// Cutting a top, bottom or side bar group down to the stretches of its bar that lie in the
// floor partition the rebar list is computed for. The bar is cut at its joints: a lap or
// weld leaves its share of the joint length on the kept piece, a sleeve leaves a coupler
// end.
#include "plugins/korvath/bars/zrd_group_rebar.h"

#include "plugins/korvath/bars/stretch_partitions.h"
#include "plugins/korvath/bars/whole_millimetres.h"
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

// Standard ends left by a cut at a sleeve: the coupler itself where the neighbouring piece
// belongs to a later partition, else the threaded end that goes into it.
constexpr std::uint8_t kCouplerEnd = 9;
constexpr std::uint8_t kSleeveThreadEnd = 7;
constexpr std::uint8_t kReverseThreadEnd = 8;

using Polyline = std::vector<sys::Point3d>;

// The group reduced to its first record; a calculated set becomes an ordinary record with
// one line along its first bar.
void MakeSingleRecord(ZrdGroupRebar& group) {
    if (group.HasCalcRecords()) {
        const GroupBarSet& set = group.calcRecords.front();
        RebarShapeEdit record;
        record.SetKind(set.kind);
        record.positionCode = set.barKind;
        if (!set.paths.empty()) {
            record.startAxis = set.paths.front().startDirection;
            record.endAxis = set.paths.front().endDirection;
        }
        record.spec = set.spec;
        record.SetName(set.name);
        record.joints = set.joints;
        record.startShape = set.startShape;
        record.endShape = set.endShape;
        std::vector<Polyline> pieces;
        set.FirstPathDisplay(pieces);
        RebarShapeLine line;
        for (const Polyline& piece : pieces) {
            for (std::size_t i = 0; i < piece.size(); ++i) {
                // Each junction point once.
                if (i == 0 && !line.path.empty() && line.path.back() == piece[0]) continue;
                line.path.push_back(piece[i]);
            }
        }
        line.drawn = line.path;
        line.flags = 15;
        record.AddLine(std::move(line));
        group.calcRecords.clear();
        group.records.clear();
        group.records.push_back(std::move(record));
        return;
    }
    if (group.records.size() > 1) group.records.resize(1);
}

// Moves the first or last point of a polyline along its end segment, outwards by distance.
void ExtendPolyline(Polyline& points, double distance, bool atStart) {
    if (points.size() < 2 || distance == 0.0) return;
    if (atStart) {
        const sys::Point3d out = points[0].Subtract(points[1]).Normalized();
        points[0] = points[0].Add(out.Multiply(distance));
    } else {
        const std::size_t n = points.size();
        const sys::Point3d out = points[n - 1].Subtract(points[n - 2]).Normalized();
        points[n - 1] = points[n - 1].Add(out.Multiply(distance));
    }
}

std::uint8_t SleeveEnd(int jointType, bool neighbourLater) {
    if (neighbourLater) return kCouplerEnd;
    return jointType == RebarJoint::kSleeve ? kSleeveThreadEnd : kReverseThreadEnd;
}

// Bars drawn in the rebar editor keep the editor's frame: x along the beam from its first
// axis point. The owning beam's first axis point and direction put them into plan.
constexpr std::uint8_t kEditorFramePosition = 6;

bool OwnerPlanAxis(std::uint64_t ownerId, sys::Point2d* origin, sys::Point2d* direction) {
    sys::Database* database = sys::OpenDatabase();
    const sys::HandledObject* owner = database != nullptr ? database->GetObject(ownerId) : nullptr;
    if (owner == nullptr || !owner->IsKindOf(&ZrdFoucs::ClassDesc)) return false;
    const BeamSpanModel* span = static_cast<const ZrdFoucs*>(owner)->GetSpan(0);
    if (span == nullptr) return false;
    std::vector<sys::Point2d> axis;
    span->CollectEdgePoints(axis, true);
    if (axis.size() < 2) return false;
    *origin = axis[0];
    *direction = axis[1].Subtract(axis[0]).Normalized();
    return direction->LengthSquared() > 0;
}

bool IsSleeve(int jointType) {
    return jointType == RebarJoint::kSleeve || jointType == RebarJoint::kReverseSleeve;
}

} // namespace

bool ZrdGroupRebar::CutToPartition(const sys::PartitionObj& partition, ZrdGroupRebar& target) const {
    if (kind != kTopBars && kind != kBottomBars && kind != kSideBars) return false;
    Clone(&target);
    const bool hasJoints = HasCalcRecords() ? !calcRecords.front().joints.empty()
                                            : !records.empty() && !records.front().joints.empty();
    if (!hasJoints) return true;

    const int current = partition.Selected();
    MakeSingleRecord(target);
    if (target.records.empty() || target.records.front().lines.empty()) return true;
    RebarShapeEdit& record = target.records.front();

    std::vector<Polyline> stretches;
    record.StretchPolylines(stretches, false, {}, {1.0, 0.0});
    // A bar in the editor's frame finds its partitions where it lies in plan; it is cut as it
    // stands, so that its bends and lengths stay.
    sys::Point2d origin;
    sys::Point2d direction;
    std::vector<int> numbers;
    if (record.positionCode == kEditorFramePosition && OwnerPlanAxis(OwnerId(), &origin, &direction)) {
        std::vector<Polyline> placed;
        record.StretchPolylines(placed, true, origin, direction);
        numbers = AssignStretchPartitions(placed, partition);
    } else {
        numbers = AssignStretchPartitions(stretches, partition);
    }
    const int count = static_cast<int>(stretches.size());
    std::vector<RebarJoint>& joints = record.joints;

    int e = count - 1;
    while (e >= 0 && numbers[e] != current)
        --e;
    if (e < 0) return true; // no stretch in the partition: the bar stays whole
    record.lines.resize(1);
    if (e < count - 1 && e < static_cast<int>(joints.size())) {
        record.endShape.Clear();
        const RebarJoint& joint = joints[e];
        if (joint.IsFullLength()) {
            if (e == 0 || joints[e - 1].IsFullLength()) ExtendPolyline(stretches[e], joint.length / 2, false);
        } else if (IsSleeve(joint.Type())) {
            RebarShapeCode::BuildEnd(&record.endShape, SleeveEnd(joint.Type(), numbers[e + 1] > current), 0,
                                     0, 0, 0);
        }
        joints.erase(joints.begin() + e, joints.end());
        stretches.resize(static_cast<std::size_t>(e) + 1);
    }

    int s = 0;
    while (s < static_cast<int>(stretches.size()) && numbers[s] != current)
        ++s;
    if (s > 0 && s - 1 < static_cast<int>(joints.size())) {
        record.startShape.Clear();
        const RebarJoint joint = joints[s - 1];
        if (joint.IsFullLength()) {
            const bool whole = s > 1 && !joints[s - 2].IsFullLength();
            ExtendPolyline(stretches[s], whole ? joint.length : joint.length / 2, true);
            if (s < static_cast<int>(joints.size()))
                joints[s].gap = ClampToInt(std::int64_t{joints[s].gap} + joint.length);
        } else if (IsSleeve(joint.Type())) {
            RebarShapeCode::BuildEnd(&record.startShape, SleeveEnd(joint.Type(), numbers[s - 1] > current), 0,
                                     0, 0, 0);
        }
        joints.erase(joints.begin(), joints.begin() + s);
        stretches.erase(stretches.begin(), stretches.begin() + s);
    }

    // The cut points at the joints lie on straight segments: dropping them where the kept
    // stretches meet keeps the bar's shape.
    RebarShapeLine& line = record.lines.front();
    line.drawn.clear();
    line.path.clear();
    for (const Polyline& stretch : stretches) {
        if (line.path.empty()) {
            line.path = stretch;
            continue;
        }
        if (stretch.size() < 2) continue;
        line.path.pop_back();
        line.path.insert(line.path.end(), stretch.data() + 1, stretch.data() + stretch.size());
    }
    return true;
}

int ZrdGroupRebar::GetCountIn(std::uint16_t* multiplier, const sys::PartitionObj* partition) const {
    if (partition == nullptr || partition->Selected() == 0) return GetCount(multiplier, 0);
    if (multiplier != nullptr) *multiplier = 1;
    return CountLines(partition);
}

void ZrdGroupRebar::DescribeShapeIn(Perform* visitor, int width, int height,
                                    const sys::PartitionObj* partition) const {
    if (partition != nullptr && partition->Selected() != 0) {
        ZrdGroupRebar cut;
        if (CutToPartition(*partition, cut)) {
            cut.DescribeShape(visitor, width, height);
            return;
        }
    }
    DescribeShape(visitor, width, height);
}

} // namespace korvath
