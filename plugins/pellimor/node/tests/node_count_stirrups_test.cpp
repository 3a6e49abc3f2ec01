// The counted stirrups of a node in bar-count mode: a count of copies between gaps of e at
// the piece ends, or spread by angle along an arc; the hidden columns' cover as K.
#include <cmath>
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

} // namespace
} // namespace pellimor
