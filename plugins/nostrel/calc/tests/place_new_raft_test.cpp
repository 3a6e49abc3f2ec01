// A new raft among the floor's rafts: added as drawn where none is near, cut to the free pieces
// where one lies across it, each piece told to the panel (1025 with 1) and the list refreshed.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/entry/draw_raft_commands.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace nostrel {
namespace {

using testing::MakeRaft;
using testing::Rectangle;

class PlaceNewRaftTest : public ::testing::Test {
protected:
    PlaceNewRaftTest() {
        link.applySettings = [this](int wParam, ZrdRaft&) { applied.push_back(wParam); };
        // The panel's 筏板 page: top at the floor's top, 500 thick, so the band is −500 … 0.
        link.applyBand = [](ZrdRaft& raft) { raft.SetBand(L"0", L"500"); };
        link.refreshList = [this] { ++refreshed; };
    }
    void OnFloor(std::unique_ptr<ZrdRaft> raft) {
        host.floor.entities.push_back(host.database.Store(raft.get()));
        owned.push_back(std::move(raft));
    }
    static double Area(const std::vector<sys::Point2d>& p) {
        double a = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const sys::Point2d& q = p[i];
            const sys::Point2d& r = p[(i + 1) % p.size()];
            a += q.x * r.y - r.x * q.y;
        }
        return a / 2;
    }
    testing::StoringHost host;
    RaftPanelLink link;
    std::vector<int> applied;
    int refreshed = 0;
    std::vector<std::unique_ptr<ZrdRaft>> owned;
};

TEST_F(PlaceNewRaftTest, ARaftWhereNoneIsNearIsAddedAsDrawn) {
    OnFloor(MakeRaft(Rectangle(0, 0, 1000, 1000), 500));
    ZrdRaft raft;
    raft.SetOutline(Rectangle(2000, 0, 3000, 1000));
    EXPECT_EQ(PlaceNewRaft(host.database, raft, link), 1);
    EXPECT_EQ(applied, (std::vector<int>{0}));
    EXPECT_EQ(refreshed, 1);
    ASSERT_EQ(host.database.Added<ZrdRaft>().size(), 1u);
}

TEST_F(PlaceNewRaftTest, ARectangleAcrossARaftGivesItsTwoFreePiecesAndLeavesTheRaft) {
    OnFloor(MakeRaft(Rectangle(0, 0, 6000, 3000), 500));
    ZrdRaft raft;
    raft.SetOutline(Rectangle(1000, -1000, 2000, 4000));
    EXPECT_EQ(PlaceNewRaft(host.database, raft, link), 2);
    EXPECT_EQ(applied, (std::vector<int>{1, 1}));
    const std::vector<ZrdRaft*> added = host.database.Added<ZrdRaft>();
    ASSERT_EQ(added.size(), 2u);
    for (ZrdRaft* piece : added) {
        std::vector<sys::Point2d> outline;
        piece->GetOutline(&outline);
        EXPECT_NEAR(std::abs(Area(outline)), 1000.0 * 1000.0, 1.0);
    }
    std::vector<sys::Point2d> old;
    owned[0]->GetOutline(&old);
    EXPECT_NEAR(std::abs(Area(old)), 6000.0 * 3000.0, 1.0);
}

// The new raft (band −500 … 0 from the panel) half over a floor raft x 0 … 6000, y 0 … 3000:
// drawn x 5000 … 8000, y 1000 … 2000, 3000 × 1000 = 3 000 000 mm². A raft whose band meets
// the new one's leaves only x 6000 … 8000: 2000 × 1000 = 2 000 000 mm²; one at another level
// leaves it whole.
TEST_F(PlaceNewRaftTest, OnlyARaftWhoseBandMeetsTheNewOnesCutsItBack) {
    struct Case {
        int top;       // the floor raft's top offset
        int thickness; // and thickness: its band is top − thickness … top
        double area;   // what the new raft keeps
    } cases[] = {
        {0, 500, 2000.0 * 1000.0},        // the same band
        {-300, 500, 2000.0 * 1000.0},     // −800 … −300 overlaps −500 … 0
        {200, 1000, 2000.0 * 1000.0},     // −800 … 200, thicker, around it
        {-2000, 500, 3000.0 * 1000.0},    // −2500 … −2000, far below
        {-500, 500, 3000.0 * 1000.0},     // −1000 … −500 only touches its bottom
        {1000, 500, 3000.0 * 1000.0},     // 500 … 1000, above it
    };
    for (const Case& c : cases) {
        testing::StoringHost here;
        std::unique_ptr<ZrdRaft> other = MakeRaft(Rectangle(0, 0, 6000, 3000), c.thickness);
        other->topOffset = c.top;
        here.floor.entities.push_back(here.database.Store(other.get()));
        ZrdRaft raft;
        raft.SetOutline(Rectangle(5000, 1000, 8000, 2000));
        EXPECT_EQ(PlaceNewRaft(here.database, raft, link), 1) << c.top << " " << c.thickness;
        EXPECT_EQ(applied.back(), 1) << "a raft lies near it, whatever its level";
        const std::vector<ZrdRaft*> added = here.database.Added<ZrdRaft>();
        ASSERT_EQ(added.size(), 1u);
        std::vector<sys::Point2d> outline;
        added[0]->GetOutline(&outline);
        EXPECT_NEAR(std::abs(Area(outline)), c.area, 1.0) << c.top << " " << c.thickness;
        std::vector<sys::Point2d> old;
        other->GetOutline(&old);
        EXPECT_NEAR(std::abs(Area(old)), 6000.0 * 3000.0, 1.0) << "the floor raft stays as it was";
    }
}

TEST_F(PlaceNewRaftTest, ACornerWithin2MillimetresTakesTheFloorRaftsCorner) {
    OnFloor(MakeRaft(Rectangle(0, 0, 1000, 1000), 500));
    ZrdRaft raft;
    raft.SetOutline(Rectangle(1001.5, 0.5, 2000, 1000));
    SnapRaftVertices(host.database, raft);
    std::vector<sys::Point2d> outline;
    raft.GetOutline(&outline);
    bool cornerTaken = false;
    for (const sys::Point2d& p : outline)
        cornerTaken = cornerTaken || (p.x == 1000.0 && p.y == 0.0);
    EXPECT_TRUE(cornerTaken);
}

} // namespace
} // namespace nostrel
