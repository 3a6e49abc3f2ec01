// The layer layout over one raft: the positions across a flat top, the side bars up a side,
// the middle layers inside the raft, and the kinds of the objects made.
#include <gtest/gtest.h>

#include "plugins/nostrel/calc/bar_layout_walk.h"
#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"

namespace nostrel {
namespace {

using testing::MakeRaft;
using testing::Rectangle;

class LayerLayout : public ::testing::Test {
protected:
    explicit LayerLayout(int topCover = 40) : host(topCover, 40) {}
    testing::CalcHost host;
    std::unique_ptr<ZrdRaft> raft;
    std::vector<FoundationShape> shapes;
    std::vector<RaftGroup> groups;
    std::unique_ptr<RaftCalcContext> context;

    // One raft of the zone width across the X bars (plus the side covers), laid out by code.
    RaftRebarList& Lay(std::unique_ptr<ZrdRaft> r, int code) {
        raft = std::move(r);
        shapes.clear();
        shapes.emplace_back(raft.get());
        groups.clear();
        BuildRaftGroups(true, shapes, groups);
        context = std::make_unique<RaftCalcContext>();
        BuildCalculationSolids(groups.at(0), *context);
        LayoutLayer(*context, code, nullptr, nullptr);
        return code == 11 ? context->uBarRebars : context->addRebars;
    }
    // The y of every bar line of the object, from the zone's edge.
    static std::vector<double> Positions(const ZrdAddRebar& bars, double from) {
        std::vector<ZrdAddRebar::BarLine> lines;
        bars.BarLines(&lines, false);
        std::vector<double> out;
        for (const auto& line : lines)
            out.push_back(line.start.y - from);
        return out;
    }
};

TEST_F(LayerLayout, AFlatTopTakesItsLastPositionEndDistanceBeforeTheEnd) {
    host.Publish("qbjping", L"50");
    struct Case {
        double width;
        double last;
        std::size_t count;
    };
    for (const Case c : {Case{3000, 2950, 16}, Case{2950, 2850, 15}}) {
        RaftRebarList& made = Lay(MakeRaft(Rectangle(0, 0, 6000, c.width + 80), 1000), 0);
        ASSERT_EQ(made.size(), 1u) << c.width;
        const ZrdAddRebar& bars = *made.front();
        EXPECT_EQ(bars.RebarKind(), 0);
        EXPECT_TRUE(bars.IsXDirection());
        const std::vector<double> y = Positions(bars, 40);
        ASSERT_EQ(y.size(), c.count) << c.width;
        for (std::size_t i = 0; i + 1 < y.size(); ++i)
            EXPECT_NEAR(y[i], 50 + 200.0 * i, 1e-6) << i;
        EXPECT_NEAR(y.back(), c.last, 1e-6);
        // The object keeps the layer's spacing after a shorter last step (in the 3000 zone
        // 2950 after 2850, a step of 100): its bar count follows from it.
        EXPECT_EQ(bars.spec.Spacing(), 200) << c.width;
        EXPECT_EQ(bars.BarCount(), static_cast<int>(c.count)) << c.width;
        EXPECT_EQ(bars.firstLength, 6000u - 80u);
        EXPECT_NEAR(bars.firstStart.z, 3000 - 40, 1e-6);
    }
}

TEST_F(LayerLayout, BottomBarsInYLieOnTheZonesBottom) {
    RaftRebarList& made = Lay(MakeRaft(Rectangle(0, 0, 3080, 2080), 1000), 3);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made.front()->RebarKind(), 2);
    EXPECT_FALSE(made.front()->IsXDirection());
    EXPECT_NEAR(made.front()->firstStart.z, 2000 + 40, 1e-6);
    EXPECT_EQ(made.front()->firstLength, 2000u);
}

TEST_F(LayerLayout, SideBarsStartAtTheBottomEdgeAndKeepEndDistanceBelowTheTop) {
    struct Case {
        int count;
        std::vector<double> heights;
    };
    for (const Case& c : {Case{2, {0, 850}}, Case{1, {450}}}) {
        auto r = MakeRaft(Rectangle(0, 0, 3080, 2080), 980); // a side of 900 between the covers
        r->sideBars.count = static_cast<std::uint16_t>(c.count);
        r->sideBars.gradeByte = 3;
        r->sideBars.diameterByte = 12;
        RaftRebarList& made = Lay(std::move(r), 10);
        ASSERT_EQ(made.size(), 4u) << c.count; // one object per side
        for (const auto& side : made) {
            EXPECT_EQ(side->RebarKind(), 5);
            const double bottom = 2020 + 40;
            std::vector<ZrdAddRebar::BarLine> lines;
            side->BarLines(&lines, false);
            ASSERT_EQ(lines.size(), c.heights.size()) << c.count;
            // A cut through the bottom edge's corners is moved off them millimetre by
            // millimetre until the crossings are more than 1 mm away: the bar lies 2 mm up.
            const double tolerance = c.heights.front() == 0 ? 2 : 1e-6;
            EXPECT_NEAR(lines.front().start.z - bottom, c.heights.front(), tolerance) << c.count;
            EXPECT_NEAR(lines.back().start.z - bottom, c.heights.back(), tolerance) << c.count;
        }
    }
}

TEST_F(LayerLayout, TopAndBottomBarsTurnAtTheRaftsEdgesWithTheClosuresLeg) {
    struct Case {
        int code;
        bool uClosure;
        int leg;
    };
    // A staggered closure: (thickness + 150 - both covers) / 2, to the nearest 10 mm; a U
    // closure: its end hook.
    for (const Case c : {Case{0, false, 540}, Case{2, false, 540}, Case{0, true, 180}}) {
        auto r = MakeRaft(Rectangle(0, 0, 3080, 2080), 1000);
        if (c.uClosure) {
            r->closureFlags = 0;
            r->endHook = L"15*d";
        }
        RaftRebarList& made = Lay(std::move(r), c.code);
        ASSERT_EQ(made.size(), 1u);
        const ZrdAddRebar::ChildRebar& g = made.front()->defaultGroup;
        ASSERT_EQ(g.startLegs.SegmentCount(), 1) << c.code;
        ASSERT_EQ(g.endLegs.SegmentCount(), 1) << c.code;
        EXPECT_EQ(g.startLegs.segments[0].length, c.leg) << c.code;
        EXPECT_EQ(g.endLegs.segments[0].length, c.leg) << c.code;
        EXPECT_EQ(made.front()->firstLength, 3000u) << "the straight part stays between the faces";
    }
}

TEST_F(LayerLayout, UBarsHookAtBothEndsByTheirSetting) {
    struct Case {
        const wchar_t* hook;
        int legs;
    };
    for (const Case c : {Case{L"", 0}, Case{L"20*d", 1}}) {
        auto r = MakeRaft(Rectangle(0, 0, 3080, 2080), 1000);
        r->closureFlags = 0; // U closure
        r->uBars.AssignText(L"C12@200");
        r->uBarHook = c.hook;
        RaftRebarList& made = Lay(std::move(r), 11);
        ASSERT_EQ(made.size(), 4u) << "one object per side";
        for (const auto& side : made) {
            EXPECT_EQ(side->RebarKind(), 6);
            ASSERT_EQ(side->defaultGroup.startLegs.SegmentCount(), c.legs);
            if (c.legs == 1) {
                EXPECT_EQ(side->defaultGroup.startLegs.segments[0].length, 240);
            }
        }
    }
}

class MiddleLayers : public LayerLayout {
protected:
    MiddleLayers() : LayerLayout(50) {}
};

TEST_F(MiddleLayers, TwoLayersLieAThirdOfTheDepthApart) {
    auto r = MakeRaft(Rectangle(0, 0, 3080, 2080), 1000);
    r->ParseMiddleBars(L"C10@200*2");
    RaftRebarList& made = Lay(std::move(r), 4);
    ASSERT_EQ(made.size(), 2u);
    const double corner = 3000 - 50; // the zone's top under a top cover of 50
    std::vector<double> depths;
    for (const auto& layer : made) {
        EXPECT_EQ(layer->RebarKind(), 1);
        depths.push_back(corner - layer->firstStart.z);
    }
    std::sort(depths.begin(), depths.end());
    EXPECT_NEAR(depths[0], 303, 1e-6);
    EXPECT_NEAR(depths[1], 606, 1e-6);
}

TEST_F(MiddleLayers, EndsAtTheRaftsEdgeHookDownByTheirSetting) {
    struct Case {
        const wchar_t* hook;
        int legs;
    };
    for (const Case c : {Case{L"0", 0}, Case{L"12*d", 1}}) {
        auto r = MakeRaft(Rectangle(0, 0, 3080, 2080), 1000);
        r->ParseMiddleBars(L"C10@200*1");
        r->middleBarHook = c.hook;
        RaftRebarList& made = Lay(std::move(r), 4);
        ASSERT_EQ(made.size(), 1u);
        ASSERT_EQ(made.front()->defaultGroup.startLegs.SegmentCount(), c.legs) << c.hook;
        ASSERT_EQ(made.front()->defaultGroup.endLegs.SegmentCount(), c.legs) << c.hook;
        if (c.legs == 1) {
            EXPECT_EQ(made.front()->defaultGroup.endLegs.segments[0].length, 120);
        }
    }
}

} // namespace
} // namespace nostrel
