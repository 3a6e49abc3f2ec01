// The raft's slab solid, the cut solids of overlapping rafts that clip, and the outline's
// edges for picking.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/foundation_model_context.h"
#include "plugins/nostrel/raft/raft_cut_solids.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace nostrel {
namespace {

// Set directly: SetOutline would drop the short sides of the slivers below.
void Rectangle(ZrdRaft& raft, double x0, double y0, double x1, double y1) {
    // Emptied first because a test may shape the same raft again: b is given three rectangles in
    // turn below.
    raft.outline.clear();
    // The corners run counterclockwise from (x0, y0), so the edge that closes the outline is the
    // left side, from (x0, y1) back to (x0, y0). The pick test at the end relies on this order.
    for (const sys::Point2d& p : {sys::Point2d(x0, y0), sys::Point2d(x1, y0), sys::Point2d(x1, y1), sys::Point2d(x0, y1)})
        raft.outline.push_back({p});
}

TEST(RaftSlabSolid, APrismFromTheLevelUpByTheThicknessLessTheDeductions) {
    ZrdRaft raft;
    raft.thickness = 800;
    FoundationSolidRecord record{-1000, {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}};
    FoundationModelContext context;
    auto solid = raft.BuildSlabSolid(record, context);
    ASSERT_NE(solid, nullptr);
    sys::Bound3d box = solid->BoundingBox();
    EXPECT_DOUBLE_EQ(box.min.z, -1000);
    EXPECT_DOUBLE_EQ(box.max.z, -200);
    // The faces carry the raft's address as their tag, which leads from a face back to its raft.
    EXPECT_EQ(solid->Faces().front().tag, reinterpret_cast<std::intptr_t>(&raft));
    // With deductions on, the first lowers the top, -200 - 40 = -240, and the third raises the
    // bottom, -1000 + 50 = -950. The 999 between them must show in neither.
    context.deduct = true;
    context.deductions[0] = 40;
    context.deductions[1] = 999;
    context.deductions[2] = 50;
    box = raft.BuildSlabSolid(record, context)->BoundingBox();
    EXPECT_DOUBLE_EQ(box.min.z, -950);
    EXPECT_DOUBLE_EQ(box.max.z, -240);
}

TEST(RaftCutSolids, AClippingRaftCutsThoseItOverlaps) {
    ZrdRaft a, b, c;
    Rectangle(a, 0, 0, 2000, 1000);
    Rectangle(b, 1000, -500, 3000, 1500);
    Rectangle(c, 5000, 0, 6000, 1000);
    for (ZrdRaft* r : {&a, &b, &c}) r->thickness = 500;
    // b now spans -900 to -400 and a spans -500 to 0, so the two share a height of 100 as well as
    // an area in plan. c lies apart from both in plan.
    b.topOffset = -400;
    a.flags |= ZrdRaft::kClipOverlap;
    RaftCutSolids cuts;
    std::vector<RaftEdge> segments;
    CollectRaftCutSolids({&a, &b, &c}, &cuts, &segments);
    ASSERT_EQ(cuts.size(), 1u);
    // The cuts are filed under the raft that is cut, not under a, which carries the clip flag.
    ASSERT_EQ(cuts[&b].size(), 1u);
    const sys::Bound3d box = cuts[&b][0].BoundingBox();
    EXPECT_DOUBLE_EQ(box.min.z, -10000);
    EXPECT_DOUBLE_EQ(box.max.z, 2) << "2 mm above the higher top";
    EXPECT_DOUBLE_EQ(box.max.x, 2000) << "the clipping raft's own outline";
    // The overlap is 1000..2000 by 0..1000: of its edges, those with an end strictly inside
    // b; its left edge lies on b's boundary.
    EXPECT_EQ(segments.size(), 3u);
    // The three are the overlap's bottom, right and top edges, each with an end at x = 2000. The
    // left edge has both ends at x = 1000 and would fail here.
    for (const RaftEdge& e : segments) EXPECT_TRUE(e.start.x > 1000 || e.end.x > 1000);
}

TEST(RaftCutSolids, RaftsThatDoNotClipOrOnlyTouchCutNothing) {
    ZrdRaft a, b;
    Rectangle(a, 0, 0, 2000, 1000);
    Rectangle(b, 1000, 0, 3000, 1000);
    a.thickness = b.thickness = 500;
    RaftCutSolids cuts;
    CollectRaftCutSolids({&a, &b}, &cuts, nullptr);
    EXPECT_TRUE(cuts.empty()) << "neither clips";
    a.flags |= ZrdRaft::kClipOverlap;
    b.topOffset = -500; // b's top at a's bottom
    CollectRaftCutSolids({&a, &b}, &cuts, nullptr);
    EXPECT_TRUE(cuts.empty()) << "a raft whose top is this one's bottom";
    // Back at a's level, so that only the size of the shared area decides below: 5 by 19 is 95,
    // then 10 by 11 is 110.
    b.topOffset = 0;
    Rectangle(b, 1995, 0, 3000, 19);
    CollectRaftCutSolids({&a, &b}, &cuts, nullptr);
    EXPECT_TRUE(cuts.empty()) << "an overlap under 100 mm²";
    Rectangle(b, 1990, 0, 3000, 11);
    CollectRaftCutSolids({&a, &b}, &cuts, nullptr);
    EXPECT_EQ(cuts.size(), 1u) << "110 mm²";
}

TEST(RaftOutlinePick, EachEdgeUnderTheNumberOfItsEndVertex) {
    ZrdRaft raft;
    Rectangle(raft, 0, 0, 2000, 1000);
    drawtest::RecordingSink sink;
    DrawOutlineEdgesForPick(raft, &sink);
    std::vector<double> tags;
    std::vector<std::vector<double>> edges;
    for (const drawtest::Call& c : sink.calls) {
        // Entity 0 marks no edge, so it is left out of the tags.
        if (c.op == "SetEntity" && c.args[0] != 0) tags.push_back(c.args[0]);
        if (c.op == "DrawPolyline") {
            EXPECT_EQ(c.args[0], 2);
            EXPECT_EQ(c.args[1], 6);
            edges.push_back({c.args.begin() + 3, c.args.end()});
        }
    }
    // Corners count from 0: the edge to corner 1 has tag 1. The closing edge ends at corner 0 and
    // takes 4 instead, since 0 would mean no edge.
    EXPECT_EQ(tags, (std::vector<double>{4, 1, 2, 3}));
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(edges[0], (std::vector<double>{0, 1000, 0, 0})) << "the closing edge first";
    EXPECT_EQ(sink.calls.back().op, "SetEntity");
    // The entity is reset at the end, so that whatever is drawn next is not picked as the last
    // edge.
    EXPECT_EQ(sink.calls.back().args[0], 0);
}

} // namespace
} // namespace nostrel
