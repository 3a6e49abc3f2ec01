/*
 * Places the joints of a bar and fits the joint lists of its pieces together. LayoutBarJoints
 * describes the bar as a straight run with an optional leg at each end and has the active engine
 * split it, from one end or from both. Lists made from the far end are mirrored, so that positions
 * count from the start again. An engine has to be set beforehand, since ActiveWallBarGeneration
 * throws without one.
 */
#include "plugins/durvane/wallcalc/bar_joint_layout.h"

#include <algorithm>
#include <cstdlib>

#include "plugins/durvane/rules/rule_queries.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/wall_bar_generation.h"

namespace durvane {

namespace {

std::int32_t Extension(const QiangSegmentEnd& end, const QiangBarVertex& at, int row) {
    if (end.kind == -1 || end.kind == 2 || end.kind == 6) return 0;
    if (row < 0 || row >= 9) return 0;
    return static_cast<std::int32_t>(at.point.Subtract(end.rowPoints[static_cast<std::size_t>(row)]).Length() + 0.5);
}

} // namespace

void AppendStraightBarSegment(const QiangSegmentEnd ends[2], const QiangBarVertex& start, const QiangBarVertex& end,
                              int row, std::vector<QiangBarSegment>& segments, std::int32_t edge) {
    QiangBarSegment segment;
    segment.length = static_cast<std::int32_t>(start.DistanceTo(end) + 0.5);
    segment.startExtension = Extension(ends[0], start, row);
    segment.endExtension = Extension(ends[1], end, row);
    segment.edge = edge;
    segments.push_back(segment);
}

bool JointsStaggered(std::int32_t lap, const std::vector<QiangBarJoint>& a, const std::vector<QiangBarJoint>& b) {
    // With a lap of 480 and a JointSpacing of 500, positions in the same segment must differ by at
    // least 980; exactly 980 passes. The 64-bit sums cannot overflow, and an empty list on either
    // side gives true.
    const std::int64_t clear = static_cast<std::int64_t>(lap) + ModuleWallSettings().JointSpacing;
    for (const QiangBarJoint& x : a)
        for (const QiangBarJoint& y : b)
            if (x.segment == y.segment && std::llabs(static_cast<std::int64_t>(x.position) - y.position) < clear)
                return false;
    return true;
}

void MirrorJoints(std::int32_t total, std::vector<QiangBarJoint>& joints) {
    const std::vector<QiangBarJoint> copies = joints;
    joints.clear();
    // With a total of 6000, a joint at 2000 with lap 500 moves to 3500, so it still covers 2000 to
    // 2500 seen from the far end. Walking backwards keeps ascending positions ascending.
    for (auto it = copies.rbegin(); it != copies.rend(); ++it)
        joints.push_back(QiangBarJoint{0, total - it->lapLength - it->position, it->lapLength, it->kind});
}

void AppendPieceJoints(int firstIndex, const std::vector<QiangBarVertex>& vertices, std::vector<QiangBarJoint>& barJoints,
                       std::vector<QiangBarJoint> pieceJoints, QiangBarJoint& boundary) {
    // The first piece replaces whatever barJoints held; later pieces are appended to it.
    if (firstIndex == 0) {
        barJoints = std::move(pieceJoints);
        return;
    }
    if (vertices.empty() || firstIndex < 0 || static_cast<std::size_t>(firstIndex) >= vertices.size()) return;
    const auto x = static_cast<std::int32_t>(vertices[0].DistanceTo(vertices[static_cast<std::size_t>(firstIndex)]));
    // If the piece starts 4000 from the first vertex, its joint at 1200 moves to 5200 and the
    // boundary joint goes in at 4000, ahead of the piece's own. The caller's boundary is updated
    // too.
    for (QiangBarJoint& joint : pieceJoints) joint.position += x;
    boundary.position = x;
    barJoints.push_back(boundary);
    barJoints.insert(barJoints.end(), pieceJoints.begin(), pieceJoints.end());
}

void LayoutBarJoints(CQiangGouJian& wall, const QiangSegmentEnd ends[2], std::int32_t startExtra,
                     std::int32_t endExtra, const QiangBarVertex& start, const QiangBarVertex& end,
                     sys::GradeDiameter spec, std::vector<QiangBarJoint>& out, int row, bool stagger,
                     bool firstOfSeveral, const std::vector<std::int32_t>* stockLengths) {
    const int d = spec.DiameterInt();
    const std::int32_t lap = EvalLapFormula(spec.grade, d, wall.ConcreteGrade(), wall.BlockId());
    const auto total = static_cast<std::int32_t>(start.DistanceTo(end));
    std::vector<QiangBarSegment> segments;
    if (startExtra != 0) segments.push_back({startExtra, startExtra, 0, -1, BendAdjustment(d, 90)});
    AppendStraightBarSegment(ends, start, end, row, segments, 0);
    if (endExtra != 0) segments.push_back({endExtra, endExtra, 0, -1, BendAdjustment(d, 90)});
    // The splitter takes the list by non-const reference, so it gets a copy. A null or empty list
    // falls back to the stock length for the spec.
    std::vector<std::int32_t> stock = stockLengths != nullptr ? *stockLengths : std::vector<std::int32_t>{};
    if (stock.empty()) stock.push_back(StockBarLength(spec));

    WallBarGeneration& engine = ActiveWallBarGeneration();
    auto split = [&](const std::vector<QiangBarSegment>& list, bool splitterStagger, std::vector<QiangBarJoint>& joints) {
        engine.SplitBarIntoStockLengths(spec, wall, joints, list, splitterStagger, 0, stock);
    };
    std::vector<QiangBarSegment> reversed(segments.rbegin(), segments.rend());
    // This case comes before the stagger test, so stagger has no effect on the first of several
    // pieces.
    if (firstOfSeveral) {
        split(reversed, false, out);
        MirrorJoints(total, out);
        return;
    }
    if (!stagger) {
        split(segments, false, out);
        return;
    }
    // Both trials start as copies of out, which keeps what the caller passed in until a result is
    // chosen.
    std::vector<QiangBarJoint> forward = out;
    split(segments, false, forward);
    std::vector<QiangBarJoint> backward = out;
    split(reversed, false, backward);
    MirrorJoints(total, backward);
    // The forward list is what a bar without stagger gets from the same segments. The mirrored one
    // is used only if it keeps clear of that list; otherwise the engine does the staggering.
    if (JointsStaggered(lap, forward, backward)) {
        out = std::move(backward);
        return;
    }
    split(segments, true, out);
}

} // namespace durvane
