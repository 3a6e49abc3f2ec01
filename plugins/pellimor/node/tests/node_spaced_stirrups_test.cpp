// The stirrups of a node by spacing along its straight pieces: free ends the cover in,
// joined corners just beyond the mitre's inner corner, the count marker, merging by shape.
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/node_spaced_stirrups.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace pellimor {
namespace {

constexpr int kCover = 20;

GuJin_Base Hoop(int spacing, int secondDiameter = 0) {
    const sys::PolyVertex path[] = {{40, 40}, {260, 40}, {260, 360}, {40, 360}, {40, 40}};
    sys::RebarAltDenseSpacingSpec notation;
    notation.SetSpecs(3, 8, secondDiameter);
    notation.SetSpacings(spacing, 0);
    return GuJin_Base(path, 5, notation, 3, 3, nullptr);
}

class NodeSpacedStirrups : public ::testing::Test {
protected:
    NodeSpacedStirrups() : project(L"/tmp") {
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        node.SetBlockHandle(kFloor);
        node.SetHandle(0x610);
        const sys::PolyVertex outline[] = {{0, 0}, {300, 0}, {300, 400}, {0, 400}};
        node.fields.outline = BianKuang_Base(outline, 4);
        node.fields.stirrups = {Hoop(200)};
        node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0)};
    }
    static constexpr std::uint64_t kFloor = 0x511;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZaoXingGouJian node;
};

TEST_F(NodeSpacedStirrups, AStraightPieceTakesTheCountRuleBetweenItsCovers) {
    const auto bars = BuildNodeSpacedStirrups(node, kCover);
    ASSERT_EQ(bars.size(), 1u);
    const CZaoXing_GuJin& bar = *bars[0];
    ASSERT_EQ(bar.groups.size(), 1u);
    EXPECT_EQ(bar.groups[0].placement, 0);
    EXPECT_EQ(bar.groups[0].startOffset, 20);
    EXPECT_EQ(bar.groups[0].spacing, 197);
    EXPECT_EQ(bar.groups[0].count, 16);
    EXPECT_EQ(bar.label, L"@200");
    EXPECT_EQ(bar.barType.DiameterInt(), 8);
    EXPECT_EQ(bar.kind, kNodeHoop);
    EXPECT_EQ(bar.legs.size(), 2u);
    EXPECT_EQ(bar.OwnerId(), 0x610u);
    EXPECT_FALSE(node.fields.outline.Edges().empty()) << "the stirrup line is rebuilt first";
}

TEST_F(NodeSpacedStirrups, TheCountMarkerGivesThatManyCopies) {
    node.fields.stirrups = {Hoop(4, 56)};
    const auto bars = BuildNodeSpacedStirrups(node, kCover);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->groups[0].count, 4);
    EXPECT_EQ(bars[0]->groups[0].spacing, 986) << "trunc(2960.5 / 3)";
}

TEST_F(NodeSpacedStirrups, AJoinedCornerStopsBothPiecesBeyondItsInnerCorner) {
    node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 1000)};
    const auto bars = BuildNodeSpacedStirrups(node, kCover);
    ASSERT_GE(bars.size(), 3u) << "the pieces' stirrups of one shape merged, the fans, the corner's";
    ASSERT_EQ(bars[0]->groups.size(), 2u);
    const NodeStirrupGroup& first = bars[0]->groups[0];
    const NodeStirrupGroup& second = bars[0]->groups[1];
    // Piece 0 from 20 to 650 (the inner corner at 700, less 50); piece 1 from 350 (300 + 50)
    // to 980: 630.5 each, 4 intervals of 157.
    EXPECT_EQ(first.placement, 0);
    EXPECT_EQ(first.startOffset, 20);
    EXPECT_EQ(first.spacing, 157);
    EXPECT_EQ(first.count, 5);
    EXPECT_EQ(second.placement, 1);
    EXPECT_EQ(second.startOffset, 350);
    EXPECT_EQ(second.spacing, 157);
    EXPECT_EQ(second.count, 5);

    // The corner stirrup: in the frame of the corner at vertex 1, stretched by √2 and 10 to
    // the outside of the left turn.
    const CZaoXing_GuJin& corner = *bars.back();
    EXPECT_EQ(corner.label, L"转角");
    ASSERT_EQ(corner.groups.size(), 1u);
    EXPECT_EQ(corner.groups[0].placement, 3);
    EXPECT_EQ(corner.groups[0].count, 1);
    ASSERT_EQ(corner.groups[0].path.size(), 5u);
    EXPECT_NEAR(corner.groups[0].path[0].point.x, 40 * std::sqrt(2.0) + 10, 1e-6);
    EXPECT_NEAR(corner.groups[0].path[1].point.x, 260 * std::sqrt(2.0) + 10, 1e-6);
    EXPECT_NEAR(corner.groups[0].path[0].point.y, 40, 1e-9);

    // The fans: depth |m·d|·w + off = 350 on each side, k = trunc(350 / 200 + 0.5) = 2
    // single copies each, stretched less than the corner's, standing on the inside of the
    // corner's wedge.
    int fanCopies = 0;
    for (std::size_t b = 1; b + 1 < bars.size(); ++b) {
        EXPECT_EQ(bars[b]->label, L"转角");
        for (const NodeStirrupGroup& g : bars[b]->groups) {
            EXPECT_EQ(g.placement, -1);
            EXPECT_EQ(g.count, 1);
            EXPECT_GT(g.path[1].point.x, 260);
            EXPECT_LT(g.path[1].point.x, 260 * std::sqrt(2.0) + 10);
            EXPECT_GT(g.position.x, 650);
            EXPECT_LT(g.position.y, 350);
            ++fanCopies;
        }
    }
    EXPECT_EQ(fanCopies, 4);
}

TEST_F(NodeSpacedStirrups, AShortMiddlePieceGetsAFanAndNoGroup) {
    // The middle piece is 200 long, shorter than the section is wide (300).
    node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 200),
                        sys::PolyVertex(2000, 200)};
    const auto bars = BuildNodeSpacedStirrups(node, kCover);
    for (const auto& bar : bars)
        for (const NodeStirrupGroup& g : bar->groups) EXPECT_NE(g.placement, 1) << "no group along the short piece";
}

TEST_F(NodeSpacedStirrups, ABrokenCornerLeavesBothEndsFree) {
    // A turn of more than 135°: both pieces end the cover short of the corner, which gets no
    // corner stirrup.
    node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(0, 100)};
    const auto bars = BuildNodeSpacedStirrups(node, kCover);
    ASSERT_FALSE(bars.empty());
    for (const auto& bar : bars) EXPECT_NE(bar->label, L"转角");
    EXPECT_EQ(bars[0]->groups[0].startOffset, 20);
    EXPECT_EQ(bars[0]->groups[0].spacing, 192) << "960.5 in 5";
    EXPECT_EQ(bars[0]->groups[0].count, 6);
}

TEST_F(NodeSpacedStirrups, NoStirrupsNoBars) {
    node.fields.stirrups.clear();
    EXPECT_TRUE(BuildNodeSpacedStirrups(node, kCover).empty());
    node.fields.stirrups = {Hoop(200)};
    node.fields.path = {sys::PolyVertex(0, 0)};
    EXPECT_TRUE(BuildNodeSpacedStirrups(node, kCover).empty());
}

TEST_F(NodeSpacedStirrups, AnArcSpreadsSingleCopiesByAngleOnThePath) {
    // A half circle of radius 1000 about (1000, 0), counter-clockwise through (1000, -1000);
    // the section's maxX side lies 300 inside, so the copies stand on the path itself.
    node.fields.path = {sys::PolyVertex(sys::Point2d(0, 0), 1.0f), sys::PolyVertex(2000, 0)};
    const auto bars = BuildNodeSpacedStirrups(node, kCover);
    ASSERT_EQ(bars.size(), 1u);
    const auto& groups = bars[0]->groups;
    // 700π + 0.5 − 40 along the S arc: n = 11, 12 copies.
    ASSERT_EQ(groups.size(), 12u);
    for (const NodeStirrupGroup& g : groups) {
        EXPECT_EQ(g.placement, -1);
        EXPECT_EQ(g.count, 1);
        EXPECT_NEAR(g.position.Subtract(sys::Point2d(1000, 0)).Length(), 1000, 1e-6) << "on the path";
        EXPECT_NEAR(g.direction.Length(), 1, 1e-9);
    }
    // The first copy stands C along the S arc (radius 700) from its start, travelling down.
    const double a = 20.0 / 700;
    EXPECT_NEAR(groups.front().position.x, 1000 - 1000 * std::cos(a), 1e-6);
    EXPECT_NEAR(groups.front().position.y, -1000 * std::sin(a), 1e-6);
    EXPECT_LT(groups.front().direction.y, -0.99);
    EXPECT_NEAR(groups.back().position.x, 1000 + 1000 * std::cos(a), 1e-6);
    EXPECT_GT(groups.back().direction.y, 0.99);

    node.fields.stirrups = {Hoop(0)};
    EXPECT_TRUE(BuildNodeSpacedStirrups(node, kCover).empty()) << "no spacing, no copies";
}

// A counted notation on an arc still takes the count rule first, with the count N in the
// spacing field. Path radius 315: the S arc has radius 15, La = 15π + 0.5 = 47.62 and
// L' = 47.62 − 2·20 = 7.62 between the covers. N = 100: n = trunc(0.076 + 0.5) = 0 and
// 0 < 7.62 − 20 fails, so the bar is dropped; N = 4: n = trunc(1.9 + 0.5) = 2, 4 copies.
// Radius 1000: L' = 700π + 0.5 − 40 = 2159.6, the bar takes its 4 copies.
TEST_F(NodeSpacedStirrups, ACountedArcTooShortForOneIntervalTakesNoCopies) {
    struct Case {
        float end;
        int count;
        std::size_t groups;
    };
    for (const Case c : {Case{630, 4, 4}, Case{630, 100, 0}, Case{2000, 4, 4}}) {
        node.fields.path = {sys::PolyVertex(sys::Point2d(0, 0), 1.0f), sys::PolyVertex(c.end, 0)};
        node.fields.stirrups = {Hoop(c.count, 56)};
        const auto bars = BuildNodeSpacedStirrups(node, kCover);
        std::size_t groups = 0;
        for (const auto& bar : bars) groups += bar->groups.size();
        EXPECT_EQ(groups, c.groups) << c.end << " " << c.count;
    }
}

} // namespace
} // namespace pellimor
