// The counted stirrups of a node in bar-count mode: a count of copies between gaps of e at
// the piece ends, or spread by angle along an arc; the hidden columns' cover as K.
#include <algorithm>
#include <cmath>
#include <vector>
#include <memory>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_count_stirrups.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace pellimor {
namespace {

GuJin_Base Counted(int count) {
    const sys::PolyVertex path[] = {{40, 40}, {260, 40}, {260, 360}, {40, 360}, {40, 40}};
    sys::RebarAltDenseSpacingSpec notation;
    notation.SetSpecs(3, 8, 0);
    notation.SetSpacings(count, 0);
    return GuJin_Base(path, 5, notation, 0, 0, nullptr);
}

class NodeCountedStirrups : public ::testing::Test {
protected:
    NodeCountedStirrups() : project(L"/tmp") {
        InitProjectColumnDefaults(CurrentColumnSettings());
        const sys::PolyVertex outline[] = {{0, 0}, {300, 0}, {300, 400}, {0, 400}};
        node.fields.outline = BianKuang_Base(outline, 4);
        node.fields.stirrups = {Counted(5)};
        node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(2000, 0)};
        node.SetHandle(0x620);
    }
    ~NodeCountedStirrups() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    testing::OpenProject project;
    CZaoXingGouJian node;
};

TEST_F(NodeCountedStirrups, AStraightPieceTakesItsCountBetweenTheEndGaps) {
    const auto bars = BuildNodeCountedStirrups(node, 20);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0]->groups.size(), 1u);
    EXPECT_EQ(bars[0]->groups[0].placement, 0);
    EXPECT_EQ(bars[0]->groups[0].startOffset, 40);
    EXPECT_EQ(bars[0]->groups[0].spacing, 480);
    EXPECT_EQ(bars[0]->groups[0].count, 5);
    EXPECT_TRUE(bars[0]->label.empty());
    EXPECT_EQ(bars[0]->OwnerId(), 0x620u);

    node.fields.stirrups = {Counted(1)};
    const auto one = BuildNodeCountedStirrups(node, 20);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]->groups[0].count, 1);
    EXPECT_EQ(one[0]->groups[0].spacing, 0) << "no interval, no division";
}

TEST_F(NodeCountedStirrups, AnArcSpreadsItsCountByAngle) {
    node.fields.path = {sys::PolyVertex(sys::Point2d(0, 0), 1.0f), sys::PolyVertex(2000, 0)};
    node.fields.stirrups = {Counted(3)};
    const auto bars = BuildNodeCountedStirrups(node, 20);
    ASSERT_EQ(bars.size(), 1u);
    ASSERT_EQ(bars[0]->groups.size(), 3u);
    // The middle copy stands at the bottom of the half circle, the path itself (the section
    // side at maxX 300 lies inside the arc).
    EXPECT_NEAR(bars[0]->groups[1].position.x, 1000, 1e-6);
    EXPECT_NEAR(bars[0]->groups[1].position.y, -1000, 1e-6);
    EXPECT_NEAR(bars[0]->groups[1].direction.x, 1, 1e-9);

    node.fields.stirrups = {Counted(0)};
    const auto none = BuildNodeCountedStirrups(node, 20);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_TRUE(none[0]->groups.empty()) << "a count of 0 gives a bar without groups";
}

TEST_F(NodeCountedStirrups, TheCoverIsTheHiddenColumnsOrTheProjects) {
    project.document.covers[4] = 25;
    EXPECT_EQ(HiddenColumnStirrupCover(), 25);
    CurrentColumnSettings().hiddenStirrupCover = 30;
    EXPECT_EQ(HiddenColumnStirrupCover(), 30);
}

// A one-sided corbel: the body 0..300 wide, the corbel's slope from (300, 500) to (600, 800),
// its outer face up to 1000. With the path offset 20 the levels run from 558 to 930, five of
// them 93 apart; each level's box spans the first piece (480) and the corbel up to its right
// boundary (358, 451, 544, then 600 twice).
TEST_F(NodeCountedStirrups, TheCorbelsLevelsGiveHorizontalStirrupsAndGradedSets) {
    const sys::PolyVertex corbel[] = {{0, 0},     {300, 0},    {300, 500}, {600, 800},
                                      {600, 1000}, {300, 1000}, {0, 1000},  {0, 500}};
    node.fields.outline = BianKuang_Base(corbel, 8);
    node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(480, 0)};
    node.fields.notation.SetSpecs(3, 10, 0);
    node.fields.notation.SetSpacings(100, 4); // four legs
    ASSERT_TRUE(node.UsesBarCounts());
    const auto bars = BuildNodeCorbelStirrups(node, 20, 4);
    ASSERT_FALSE(bars.empty());
    int groups = 0;
    bool graded = false;
    std::vector<double> levels;
    for (const auto& bar : bars) {
        for (const NodeStirrupGroup& g : bar->groups) {
            EXPECT_EQ(g.placement, -2);
            EXPECT_EQ(g.count, 1);
            EXPECT_FALSE(g.drawnPath);
            levels.push_back(g.position.y);
            ++groups;
        }
        if (!bar->label.empty()) {
            EXPECT_EQ(bar->label.substr(0, 1), L"△");
            EXPECT_EQ(bar->legs.size(), 4u) << "the range of the varying side and the copies per size";
            graded = true;
        }
    }
    EXPECT_EQ(groups, 10) << "an inner and an outer stirrup on each of five levels";
    EXPECT_TRUE(graded) << "the three lower levels' stirrups change by one step";
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    EXPECT_EQ(levels, (std::vector<double>{558, 651, 744, 837, 930}));

    // Without vertical stirrups the grid is 0: only the outer stirrup of each box.
    int outerOnly = 0;
    for (const auto& bar : BuildNodeCorbelStirrups(node, 20, 0)) outerOnly += static_cast<int>(bar->groups.size());
    EXPECT_EQ(outerOnly, 5);
    node.fields.notation.SetSpacings(0, 4);
    EXPECT_TRUE(BuildNodeCorbelStirrups(node, 20, 4).empty()) << "no spacing, no levels";
}

// The same corbel with a path offset that eats its height. The slope face r0 = (300, 500),
// d = (0.7071, 0.7071), n = (-0.7071, 0.7071); the vertical x = 300 - p meets the slope face
// moved in by p at q.y = 500 + (sqrt 2 - 1) p. top = trunc(1000 - p - 50), bottom =
// trunc(q.y + 50), H = top - bottom + 0.5, spacing 100:
//   p = 300: top 650, q.y = 624.26, bottom 674, H = -23.5: not below -50, n = trunc(0.265) = 0,
//            one level at the bottom, 674;
//   p = 350: top 600, q.y = 644.97, bottom 694, H = -93.5: more than half a spacing below
//            zero, no level at all (a level at 694 would stand 94 above the top limit).
TEST_F(NodeCountedStirrups, ACorbelTooShallowForItsClearancesGetsNoLevel) {
    const sys::PolyVertex corbel[] = {{0, 0},     {300, 0},    {300, 500}, {600, 800},
                                      {600, 1000}, {300, 1000}, {0, 1000},  {0, 500}};
    node.fields.outline = BianKuang_Base(corbel, 8);
    node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(480, 0)};
    node.fields.notation.SetSpecs(3, 10, 0);
    node.fields.notation.SetSpacings(100, 4);
    const auto levelsAt = [&](int offset) {
        node.fields.pathOffset = offset;
        std::vector<double> levels;
        for (const auto& bar : BuildNodeCorbelStirrups(node, 20, 0))
            for (const NodeStirrupGroup& g : bar->groups) levels.push_back(g.position.y);
        return levels;
    };
    EXPECT_EQ(levelsAt(300), (std::vector<double>{674}));
    EXPECT_TRUE(levelsAt(350).empty());
}

TEST(NodeGradedSets, ARunOfOneStepBecomesOneGradedBar) {
    const auto make = [](std::vector<int> seconds) {
        std::vector<std::unique_ptr<CZaoXing_GuJin>> group;
        for (int second : seconds) {
            auto bar = std::make_unique<CZaoXing_GuJin>(1);
            bar->kind = kNodeHoop;
            bar->legs = {200, second};
            bar->groups.emplace_back();
            group.push_back(std::move(bar));
        }
        return group;
    };
    auto graded = make({300, 350, 400});
    FuseGradedRun(graded);
    ASSERT_EQ(graded.size(), 1u);
    EXPECT_EQ(graded[0]->legs, (std::vector<std::int32_t>{200, 300, -400, 1}));
    EXPECT_EQ(graded[0]->label, L"△50");
    EXPECT_EQ(graded[0]->groups.size(), 3u);

    auto uneven = make({300, 350, 430});
    FuseGradedRun(uneven);
    EXPECT_EQ(uneven.size(), 3u) << "steps 50 and 80: a run of two, all stay";
    EXPECT_TRUE(uneven[0]->label.empty());

    auto two = make({300, 350});
    FuseGradedRun(two);
    EXPECT_EQ(two.size(), 2u);
}

} // namespace
} // namespace pellimor
