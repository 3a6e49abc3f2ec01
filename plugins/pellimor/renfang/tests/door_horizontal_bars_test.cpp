// A door member's horizontal bars: one per bar dot, anchored into the columns at both ends
// (a leg where the column is too shallow), the sill's names and negated legs, and an end that
// meets no framing member left to the foundation search.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/door_diagonal_bars.h"
#include "plugins/pellimor/renfang/door_horizontal_bars.h"

namespace pellimor {
namespace {

using testing::StubMember;

constexpr std::uint64_t kFloor = 0x501;

// A sill from (0,0) to (2000,0) with a 400 x 300 section (x 0..400): section (200, 150)
// lies on the axis 150 above the floor. C30, seismic grade 2 and C25 anchor 1075.
class DoorHorizontalBars : public ::testing::Test {
protected:
    DoorHorizontalBars() : project(L"/tmp") {
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        CMenKanGouJian sill;
        const sys::PolyVertex box[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
        sill.fields.outline = BianKuang_Base(box, 4);
        sill.fields.start = {0, 0};
        sill.fields.end = {2000, 0};
        frame.kind = DoorKind::kSill;
        frame.owner = 0x88;
        frame.placement = sill.PlacementMatrix();
        frame.length = 2000;
        frame.d = {1, 0};
        frame.middle = {1000, 0};
        frame.endCover = 50;
    }
    void Column(double from, double to) {
        members.push_back(std::make_unique<StubMember>("CZhuGouJian"));
        StubMember& m = *members.back();
        project.document.database.Store(0x1000 + members.size(), &m);
        floor.entities.push_back(0x1000 + members.size());
        m.topBottom = std::array<std::int32_t, 2>{3000, 0};
        m.outlines = {{{from, -400}, {to, -400}, {to, 400}, {from, 400}}};
        m.concrete = 30;
        m.seismic = 2;
    }
    testing::OpenProject project;
    testing::ProjectFloor floor;
    std::vector<std::unique_ptr<StubMember>> members;
    DoorHorizontalFrame frame;
};

TEST_F(DoorHorizontalBars, ShallowColumnsAtBothEndsGiveLegsThatASillNegates) {
    Column(-600, 0);
    Column(2000, 2600);
    const sys::GradeDiameter c25(3, 25);
    auto bars = BuildHorizontalBars(frame, {{{200, 150}, c25}, {{100, 150}, c25}});
    ASSERT_EQ(bars.size(), 2u);
    const CMenKan_SpGJ& bar = *bars[0];
    EXPECT_EQ(bar.name, L"门槛水平筋");
    EXPECT_EQ(bar.OwnerId(), 0x88u);
    // 600 deep less the end cover leaves 550 of 1075: a leg of 525 (over 15 d = 375).
    EXPECT_EQ(bar.startLeg, -525);
    EXPECT_EQ(bar.endLeg, -525);
    ASSERT_EQ(bar.points.size(), 2u);
    EXPECT_NEAR(bar.points[0].x, -550, 1e-6);
    EXPECT_NEAR(bar.points[1].x, 2550, 1e-6);
    EXPECT_NEAR(bar.points[0].z, 150, 1e-6);
    EXPECT_NEAR(bar.points[1].z, 150, 1e-6);
    EXPECT_NEAR(bars[1]->points[0].y, -100, 1e-6) << "section x runs across the axis";

    MergeAlikeBars(bars);
    ASSERT_EQ(bars.size(), 1u) << "two bars of one length, type, legs and name";
    EXPECT_EQ(bars[0]->points.size(), 4u);
}

TEST_F(DoorHorizontalBars, ADeepColumnAnchorsStraightAndALintelKeepsItsSigns) {
    Column(-1200, 0);
    Column(2000, 2600);
    frame.kind = DoorKind::kLintel;
    const auto bars = BuildHorizontalBars(frame, {{{200, 150}, sys::GradeDiameter(3, 25)}});
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->name, L"门梁水平筋");
    EXPECT_EQ(bars[0]->startLeg, 0) << "1150 less 50 holds 1075";
    EXPECT_NEAR(bars[0]->points[0].x, -1075, 1e-6);
    EXPECT_EQ(bars[0]->endLeg, 525);
}

TEST_F(DoorHorizontalBars, AnEndWithoutFramingOrFoundationStaysWhereItIs) {
    Column(2000, 2600);
    const auto bars = BuildHorizontalBars(frame, {{{200, 150}, sys::GradeDiameter(3, 25)}});
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->startLeg, 0);
    EXPECT_NEAR(bars[0]->points[0].x, 0, 1e-6);
    EXPECT_EQ(bars[0]->endLeg, -525);
}

} // namespace
} // namespace pellimor
