/*
 * Places the joints of picked bar groups where the floor's partition edges cross them. FenQuJiSuan
 * reads the edges once, before its loop, so each pick works with the same set, and runs
 * ComputePartitionJoints on the picked groups inside one transaction per pick. That method takes
 * its points from PartitionJointPositions and splits the group there, or falls back to the
 * automatic split.
 */
#include "plugins/gravik/commands/partition_calculation.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/bars/zsteel.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace gravik {

namespace {

const char* const kBarGroups[] = {"ZDJSteel", "ZMJSteel", "ZGJSteel", "ZFBJSteel", "ZJQJSteel", nullptr};
constexpr int kPartitionCalculationPicked = 1;
constexpr int kTyped = 2;

} // namespace

bool PartitionJointPositions(const ZSteel& group, const std::vector<sys::PartitionEdge>& edges,
                             std::vector<sys::Point2d>& first, std::vector<sys::Point2d>& second) {
    first.clear();
    second.clear();
    ZSteelSpliceParams joint;
    group.SpliceParams(group.spec.Spec(), &joint);
    const std::int32_t h = joint.halfLap;
    // Both offsets are measured to the joint point, half a lap less than the evaluated length: a
    // length of 500 with a half lap of 100 gives 400.
    const std::int32_t e1 = EvalPartitionStubLength1(group.spec.Spec()) - h;
    const std::int32_t e2 = EvalPartitionStubLength2(group.spec.Spec()) - h;
    // The half lap cancels out here. Offsets of 400 and 410 count as equal and leave the second
    // list empty; 400 and 411 are staggered.
    const bool staggered = std::abs(e2 - e1) >= 11;
    const sys::Point2d d = group.direction;
    const sys::Point2d s = sys::Point2d::MidPoint(group.firstStart, group.lastStart);
    const sys::Point2d t = sys::Point2d::MidPoint(group.firstEnd, group.lastEnd);
    for (const sys::PartitionEdge& edge : edges) {
        // An edge running along the bars has no single crossing point to measure from.
        if (IsParallel(edge.direction, d, 0.01)) continue;
        sys::Point2d x;
        // The centre line is tried first, then the first and last bars, so an edge crossing only
        // part of the group still counts. The crossing may then lie off the centre line, and the
        // shifted point is checked against s–t below.
        if (!CrossPartitionEdge(edge, s, t, &x) && !CrossPartitionEdge(edge, group.firstStart, group.firstEnd, &x) &&
            !CrossPartitionEdge(edge, group.lastStart, group.lastEnd, &x))
            continue;
        // Picks the side of the edge. For bars pointing to +x or +y a positive offset goes to the
        // right of the edge's own direction: with d = (1, 0), an edge running down (0, -1) gives f
        // = -1, and an offset of 400 moves the joint to x - 400.
        const double f = IsNearHorizontal(d) ? (edge.direction.y < 0 ? -1.0 : 1.0) : (edge.direction.x > 0 ? -1.0 : 1.0);
        sys::Point2d j1 = x + d * (e1 * f);
        if (ProjectOntoSegment(j1, s, t, 1)) first.push_back(j1);
        if (staggered) {
            sys::Point2d j2 = x + d * (e2 * f);
            if (ProjectOntoSegment(j2, s, t, 1)) second.push_back(j2);
        }
    }
    // Edges come in no order along the bars, so points are sorted by their projection on the bar
    // direction.
    auto along = [&](const sys::Point2d& a, const sys::Point2d& b) { return a.Dot(d) < b.Dot(d); };
    std::sort(first.begin(), first.end(), along);
    std::sort(second.begin(), second.end(), along);
    return staggered;
}

void ComputePartitionJoints(ZSteel& group, const std::vector<sys::PartitionEdge>& edges) {
    for (const ZSteelSegment& piece : group.segments1)
        if (piece.marked) {
            // One marked piece discards both bar lines' pieces. The break is required, since
            // clearing the vector invalidates the loop's iterator.
            group.segments1.clear();
            group.segments2.clear();
            break;
        }
    std::vector<sys::Point2d> first, second;
    const bool staggered = PartitionJointPositions(group, edges, first, second);
    if (first.empty()) {
        group.AutoSplit(0, false);
        return;
    }
    group.SplitAtPoints(first, second, sys::Point2d::MidPoint(group.firstStart, group.lastStart),
                        sys::Point2d::MidPoint(group.firstEnd, group.lastEnd));
    group.splitInTwo = staggered && !group.segments2.empty();
}

void FenQuJiSuan() {
    sys::Document* document = OpenDocument();
    sys::Database* db = OpenDatabase();
    sys::Application* app = Host();
    if (document == nullptr || db == nullptr || app == nullptr) return;
    std::vector<sys::PartitionEdge> edges;
    if (!document->GetPartitionEdges(db->CurrentFloorId(), &edges) || edges.empty()) {
        app->ShowPrompt(L"?画分区后才能计算");
        return;
    }
    sys::Editor* editor = document->GetEditor();
    if (editor == nullptr) return;
    // A text typed at the pick is only echoed back in the prompt; it changes nothing.
    std::wstring typed;
    for (;;) {
        app->ShowPrompt(L"?选取要计算的钢筋");
        std::wstring prompt = L"^选取要计算的钢筋";
        if (!typed.empty()) prompt += L"[" + typed + L"]";
        sys::PromptEntitysResult picked;
        editor->GetEntities(picked, prompt.c_str(), kBarGroups);
        if (picked.Status() == kTyped) {
            typed = picked.TypedText();
            continue;
        }
        if (picked.Status() != kPartitionCalculationPicked) return;
        sys::Transaction* transaction = db->BeginTransaction();
        if (transaction == nullptr) return;
        transaction->GetObject(db->CurrentFloorId(), true);
        for (const std::uint64_t id : picked.Ids()) {
            sys::HandledObject* object = transaction->GetObject(id, true);
            // The pick filter works on class names, while the cast below needs an object of the
            // ZSteel class, so the class is tested again.
            if (object == nullptr || !object->IsKindOf(&ZSteel::ClassDesc)) continue;
            ComputePartitionJoints(*static_cast<ZSteel*>(object), edges);
        }
        transaction->Commit();
    }
}

} // namespace gravik
