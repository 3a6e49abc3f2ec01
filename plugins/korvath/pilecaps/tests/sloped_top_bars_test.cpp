// The top bars of sloped caps: over the top face and down free slopes to a hook, into a raft
// that a slope runs into, and down a vertical face.
#include "plugins/korvath/pilecaps/sloped_top_bars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {
namespace {

const sys::ClassDescriptor kRaftClass{"ZrdRaft", &sys::Entity::ClassDesc, nullptr};

// A raft slab of the raft module as the caps see it: its levels and its outline.
class FakeRaft final : public sys::Entity {
public:
    sys::Bound2d box;
    const sys::ClassDescriptor* GetClassDesc() const override { return &kRaftClass; }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1: {
            auto* levels = static_cast<std::int32_t*>(out);
            levels[0] = 3000;
            levels[1] = 2000;
            return true;
        }
        case 2:
            *static_cast<sys::Bound2d*>(out) = box;
            return true;
        case 4:
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(
                {sys::PolyVertex(box.min.x, box.min.y), sys::PolyVertex(box.max.x, box.min.y),
                 sys::PolyVertex(box.max.x, box.max.y), sys::PolyVertex(box.min.x, box.max.y)});
            return true;
        default:
            return false;
        }
    }
};

PileCapParams SlopedCap(double stepY, double stepWidth) {
    PileCapParams p = PileCapParams::ForKind(FootingBlock::kSloped);
    p.tiers[0] = FootingTier{0, 0, 2000, 2000, 400};
    p.tiers[1] = FootingTier{600, stepY, 800, stepWidth, 300};
    AltBarSpec::Parse(L"C10@200", &p.topBarsX);
    AltBarSpec::Parse(L"C10@200", &p.topBarsY);
    p.bottomBarsX.Clear();
    p.bottomBarsY.Clear();
    return p;
}

const ZrdPileRebar* FirstTopBar(const testing::KeepingTransaction& t) {
    for (const ZrdPileRebar* bar : t.Of<ZrdPileRebar>())
        if (bar->kind == ZrdPileRebar::kTopSpaced) return bar;
    return nullptr;
}

TEST(SlopedTopBars, FreeSlopesEndInsideTheCoverWithAHook) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    ZrdPile cap(SlopedCap(600, 800));
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    const ZrdPileRebar* bar = FirstTopBar(t);
    ASSERT_NE(bar, nullptr);
    const PileBarGroup& g = bar->groups.at(0);
    ASSERT_EQ(g.segments.size(), 3u);
    EXPECT_NEAR(g.start.x, 40.0, 1e-6) << "the start at the cover plane of the side x = 0";
    EXPECT_NEAR(g.start.y, 675.0, 1e-6);
    const std::vector<sys::Point3d> v = g.BarVertices(0);
    EXPECT_NEAR(v[2].z, 3000.0 - 25.0, 1e-6) << "over the top, 25 below it";
    EXPECT_NEAR(v[4].x, 2000.0 - 40.0, 1e-6);
    EXPECT_DOUBLE_EQ(g.startLeg.z, -100.0) << "a 10d hook down at a free slope";
}

TEST(SlopedTopBars, SlopesRunningIntoARaftAnchorTheirBars) {
    testing::HostFixture host;
    FakeRaft raft;
    raft.box = sys::Bound2d(sys::Point2d(-5000, -5000), sys::Point2d(100, 100));
    raft.SetHandle(600);
    host.database.objects[600] = &raft;
    host.floor.entities.push_back(600);
    testing::KeepingTransaction t(host);
    ZrdPile cap(SlopedCap(600, 800));
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    const ZrdPileRebar* bar = FirstTopBar(t);
    ASSERT_NE(bar, nullptr);
    const PileBarGroup& g = bar->groups.at(0);
    EXPECT_LT(g.start.x, 0.0) << "past the foot into the raft by the anchorage length";
    EXPECT_EQ(g.startLeg.Length(), 0.0) << "no hook into a raft";
    EXPECT_DOUBLE_EQ(g.endLeg.z, -100.0) << "the far slope stays free";
    host.database.objects.erase(600);
}

// The slope on the side x = 0 runs into a raft only where a foot corner lies inside the raft,
// not on its outline, or where its foot crosses the raft's outline. Cap 2000 x 2000, top bars
// C10@200, project cover 40, top hook 10d: a free slope ends at the cover plane x = 40 with a
// 100 leg down; an anchored one runs past the foot (x < 0) with no leg.
TEST(SlopedTopBars, TheSlopeAtTheSideRunsIntoTheRaftOnlyFromInsideIt) {
    const struct {
        const char* what;
        sys::Bound2d raft;
        bool anchored;
    } cases[] = {
        {"the raft holds the cap's corner", sys::Bound2d(sys::Point2d(-5000, -5000), sys::Point2d(100, 100)), true},
        {"the cap inside the raft, flush with its edge", sys::Bound2d(sys::Point2d(0, -5000), sys::Point2d(5000, 5000)),
         false},
        {"the raft beside the cap, sharing its side", sys::Bound2d(sys::Point2d(-5000, -5000), sys::Point2d(0, 5000)),
         false},
        {"the cap well inside the raft", sys::Bound2d(sys::Point2d(-10, -5000), sys::Point2d(5000, 5000)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::HostFixture host;
        FakeRaft raft;
        raft.box = c.raft;
        raft.SetHandle(600);
        host.database.objects[600] = &raft;
        host.floor.entities.push_back(600);
        testing::KeepingTransaction t(host);
        ZrdPile cap(SlopedCap(600, 800));
        cap.ComputeRebar(&t, nullptr, nullptr, 0);
        const ZrdPileRebar* bar = FirstTopBar(t);
        ASSERT_NE(bar, nullptr);
        const PileBarGroup& g = bar->groups.at(0);
        if (c.anchored) {
            EXPECT_LT(g.start.x, 0.0);
            EXPECT_EQ(g.startLeg.Length(), 0.0);
        } else {
            EXPECT_NEAR(g.start.x, 40.0, 1e-6);
            EXPECT_DOUBLE_EQ(g.startLeg.z, -100.0);
        }
        host.database.objects.erase(600);
    }
}

TEST(SlopedTopBars, AVerticalFaceTakesTheBarsDownInsideIt) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    // The top reaches the side y = 0: that face is vertical.
    ZrdPile cap(SlopedCap(0, 1400));
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    const ZrdPileRebar* ybars = nullptr;
    for (const ZrdPileRebar* bar : t.Of<ZrdPileRebar>())
        if (bar->kind == ZrdPileRebar::kTopSpaced && std::fabs(bar->groups.at(0).segments.at(1).y) > 1.0)
            ybars = bar;
    ASSERT_NE(ybars, nullptr);
    const std::vector<sys::Point3d> v = ybars->groups.at(0).BarVertices(0);
    const sys::Point3d& last = v.back();
    EXPECT_NEAR(last.y, 40.0, 1e-6) << "kept the cover inside the vertical face";
    EXPECT_NEAR(last.z, 2700.0 - 100.0 - 25.0, 1e-6) << "down to the foot and a hook below it";
}

// Down a vertical face each diameter of a two-diameter specification goes its own hook below
// the foot: Y top bars C10/12@200 with the top hook 10d on a cap whose face y = 0 is
// vertical, foot at 3000 - 300 = 2700, bars 25 below the cover line: the 10 bars end at
// 2700 - 100 - 25 = 2575, the 12 bars at 2700 - 120 - 25 = 2555.
TEST(SlopedTopBars, EachDiameterGoesItsOwnHookDownAVerticalFace) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    PileCapParams p = SlopedCap(0, 1400);
    AltBarSpec::Parse(L"C10/12@200", &p.topBarsY);
    ZrdPile cap(p);
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    const struct {
        int diameter;
        double endZ;
    } cases[] = {{10, 2575.0}, {12, 2555.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        const ZrdPileRebar* ybars = nullptr;
        for (const ZrdPileRebar* bar : t.Of<ZrdPileRebar>()) {
            const PileBarGroup& g = bar->groups.at(0);
            if (ybars == nullptr && bar->kind == ZrdPileRebar::kTopSpaced && g.segments.size() == 3 &&
                std::fabs(g.segments.at(1).y) > 1.0 && g.spec.spec.DiameterMm() == c.diameter)
                ybars = bar;
        }
        ASSERT_NE(ybars, nullptr);
        const std::vector<sys::Point3d> v = ybars->groups.at(0).BarVertices(0);
        EXPECT_NEAR(v.back().y, 40.0, 1e-6);
        EXPECT_NEAR(v.back().z, c.endZ, 1e-6);
    }
}

} // namespace
} // namespace korvath
