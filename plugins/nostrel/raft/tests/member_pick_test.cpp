// A click in plan on a column pier or a sump pit that lies inside a raft picks the pier or
// the pit, not the raft whose fill surrounds it; beside them it picks the raft.
#include <cstdint>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/pick/tests/pick_test_support.h"

namespace nostrel {
namespace {

class MemberPick : public ::testing::Test {
protected:
    MemberPick() : project_(L"") {
        project_.document.database.Store(50, &floor_);
        project_.document.database.currentFloor = 50;
        // The test view's units are its pixels: a raft of 200 × 200 with a pier of 40 × 40
        // (no slopes) at (40, 40) and a pit of 40 × 40 at (120, 120) inside it.
        raft_.SetBlockHandle(50);
        raft_.SetOutline({{0, 0}, {200, 0}, {200, 200}, {0, 200}});
        pier_.SetBlockHandle(50);
        pier_.insertPoint = {40, 40};
        pier_.length = 40;
        pier_.width = 40;
        pier_.slopeWidth = {0, 0, 0, 0};
        pit_.SetBlockHandle(50);
        pit_.AppendVertices({{120, 120}, {160, 120}, {160, 160}, {120, 160}});
        pit_.depth = 500;
    }
    // What a plan pick at the pixel finds, the members drawn in the floor's order.
    std::uint64_t PickAt(int x, int y) {
        const sys::PickPixel cursor(x, y);
        const sys::Line3d ray = picktest::RayAt(cursor);
        sys::InWorldDepth sink = picktest::DepthSink(cursor, sys::kDepthPick, &ray, 0);
        sink.SetCandidate(1);
        raft_.WorldDraw(&sink, 0);
        sink.SetCandidate(2);
        pier_.WorldDraw(&sink, 0);
        sink.SetCandidate(3);
        pit_.WorldDraw(&sink, 0);
        return sink.BestEntity();
    }
    pellimor::testing::OpenProject project_;
    pellimor::testing::ProjectFloor floor_;
    ZrdRaft raft_;
    ZrdZD pier_;
    ZrdCatch pit_;
};

TEST_F(MemberPick, TheSmallerMemberInsideTheRaftWins) {
    EXPECT_EQ(PickAt(60, 60), 2u) << "inside the pier";
    EXPECT_EQ(PickAt(140, 140), 3u) << "inside the pit";
    EXPECT_EQ(PickAt(100, 20), 1u) << "on the raft beside them";
    EXPECT_EQ(PickAt(250, 250), 0u) << "outside everything";
}

} // namespace
} // namespace nostrel
