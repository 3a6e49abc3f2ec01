// A door member's placement in the floor and its diagonal bars at both ends: where they stand,
// how they are pulled back when the depth is too small, how a framing column at one end
// changes only that end's bars, and how alike bars merge into one entity.
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/renfang/cmen_kan_gou_jian.h"
#include "plugins/pellimor/renfang/cmen_liang_gou_jian.h"
#include "plugins/pellimor/renfang/door_diagonal_bars.h"
#include "plugins/pellimor/renfang/door_diagonal_positions.h"

namespace pellimor {
namespace {

using testing::StubMember;

constexpr std::uint64_t kFloor = 0x301;

class DoorDiagonalBars : public ::testing::Test {
protected:
    DoorDiagonalBars() : project(L"/tmp") {
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
    }
    // A 400 x 300 section, x 0..400, on the axis from start to end.
    template <typename Kind> std::unique_ptr<Kind> Member(sys::Point2d start, sys::Point2d end) {
        auto m = std::make_unique<Kind>();
        const sys::PolyVertex box[] = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
        m->fields.outline = BianKuang_Base(box, 4);
        m->fields.start = start;
        m->fields.end = end;
        m->fields.diagonalLength = 1100;
        m->SetBlockHandle(kFloor);
        return m;
    }
    // A sill from (0,0) to (2000,0): section x runs along +y from y = -200, section y upward.
    DoorDiagonalFrame SillFrame(double depth) {
        const auto sill = Member<CMenKanGouJian>({0, 0}, {2000, 0});
        DoorDiagonalFrame frame;
        frame.kind = DoorKind::kSill;
        frame.owner = 0x77;
        frame.placement = sill->PlacementMatrix();
        frame.length = 2000;
        frame.d = {1, 0};
        frame.height = 300;
        frame.depth = depth;
        frame.topCover = frame.bottomCover = frame.endCover = 50;
        frame.diagonalLength = 1100;
        frame.bar = sys::GradeDiameter(3, 16);
        return frame;
    }
    testing::OpenProject project;
    testing::ProjectFloor floor;
    std::vector<std::unique_ptr<StubMember>> members;
};

void ExpectNear(const sys::Point3d& got, const sys::Point3d& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01) << what;
    EXPECT_NEAR(got.y, want.y, 0.01) << what;
    EXPECT_NEAR(got.z, want.z, 0.01) << what;
}

TEST_F(DoorDiagonalBars, PlacementRunsSectionXAcrossYUpAndZAlongTheAxis) {
    floor.storeyHeight = 3000;
    auto sill = Member<CMenKanGouJian>({0, 0}, {0, 2000}); // along +y: across is -x
    sill->fields.elevationOffset = -100;
    const sys::Matrix44 m = sill->PlacementMatrix();
    ExpectNear(m.TransformPoint3d({0, 0, 0}), {200, 0, -100}, "start - n w/2");
    ExpectNear(m.TransformPoint3d({400, 0, 0}), {-200, 0, -100}, "the far side of the section");
    ExpectNear(m.TransformPoint3d({0, 300, 0}), {200, 0, 200}, "section y is up");
    ExpectNear(m.TransformPoint3d({0, 0, 1000}), {200, 1000, -100}, "z along the axis");

    auto lintel = Member<CMenLiangGouJian>({0, 0}, {0, 2000});
    lintel->fields.elevationOffset = -100;
    ExpectNear(lintel->PlacementMatrix().TransformPoint3d({0, 0, 0}), {200, 0, 2900}, "a lintel hangs from the top");
    lintel->SetBlockHandle(0x999);
    ExpectNear(lintel->PlacementMatrix().TransformPoint3d({0, 0, 0}), {200, 0, -100}, "no floor, no storey");
}

// Half the projection of 1100 is 388.97; the depth limit is X + 300 - 50 - 50.
TEST_F(DoorDiagonalBars, ASillTooShallowForTheDiagonalPullsTheLowEndBackAndAllFourMerge) {
    const DoorDiagonalFrame frame = SillFrame(0);
    const std::vector<sys::PolyVertex> section = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    const std::vector<sys::Point3d> positions = DiagonalPositions(section, 300, 50, 50, 2);
    ASSERT_EQ(positions.size(), 2u);
    auto bars = BuildDiagonalBars(frame, positions);
    ASSERT_EQ(bars.size(), 4u);
    for (const auto& bar : bars) {
        EXPECT_EQ(bar->name, L"斜筋");
        EXPECT_EQ(bar->OwnerId(), 0x77u);
        EXPECT_EQ(bar->startLeg, 0);
        EXPECT_EQ(bar->endLeg, 267) << "(388.97 - 200) x 1.414";
        ASSERT_EQ(bar->points.size(), 2u);
    }
    // The top edge runs from x 400 to x 0, so the first position is 50 in from x 400: y = 150.
    ExpectNear(bars[0]->points[0], {-438.97, 150, 638.97}, "start end, high point beyond the start");
    ExpectNear(bars[0]->points[1], {150, 150, 50}, "start end, pulled back to 50 above the floor");
    ExpectNear(bars[2]->points[0], {2438.97, 150, 638.97}, "far end mirrors beyond the end");
    ExpectNear(bars[2]->points[1], {1850, 150, 50}, "far end, pulled back");
    EXPECT_NEAR(bars[1]->points[0].y, -150, 0.01);

    MergeAlikeBars(bars);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->points.size(), 8u);
}

struct DepthCase {
    const char* what;
    DoorKind kind;
    double depth, topCover;
    int endLeg;
};

TEST_F(DoorDiagonalBars, TheDepthLimitDecidesTheEndLeg) {
    const DepthCase cases[] = {
        {"sill on the floor", DoorKind::kSill, 0, 50, 267},
        {"sill over a deep support", DoorKind::kSill, 300, 50, 0},
        {"lintel: height less the top cover", DoorKind::kLintel, 0, 50, 267},
        {"lintel with a thin top cover", DoorKind::kLintel, 0, 0, 196},
    };
    for (const DepthCase& c : cases) {
        DoorDiagonalFrame frame = SillFrame(c.depth);
        frame.kind = c.kind;
        frame.topCover = c.topCover;
        const auto bars = BuildDiagonalBars(frame, {{200, 300, 0}});
        ASSERT_EQ(bars.size(), 2u) << c.what;
        EXPECT_EQ(bars[0]->endLeg, c.endLeg) << c.what;
        EXPECT_EQ(bars[1]->endLeg, c.endLeg) << c.what;
    }
}

TEST_F(DoorDiagonalBars, AColumnAtTheStartFitsOnlyTheStartBars) {
    members.push_back(std::make_unique<StubMember>("CZhuGouJian"));
    StubMember& column = *members.back();
    column.topBottom = std::array<std::int32_t, 2>{3000, 0};
    // x -300..0 across the whole section: the diagonals' high ends (x -438.97) lie beyond it.
    column.outlines = {{{-300, -400}, {0, -400}, {0, 400}, {-300, 400}}};
    project.document.database.Store(0x1001, &column);
    floor.entities.push_back(0x1001);

    const DoorDiagonalFrame frame = SillFrame(300);
    auto bars = BuildDiagonalBars(frame, {{50, 300, 0}, {350, 300, 0}});
    ASSERT_EQ(bars.size(), 4u);
    // The high end stops the end cover inside the column's far face (x -300 + 50); the
    // 188.97 taken off is the leg.
    EXPECT_EQ(bars[0]->startLeg, 267) << "the start bars end in the column";
    ExpectNear(bars[0]->points[0], {-250, -150, 450}, "cut behind the column");
    EXPECT_EQ(bars[0]->startLeg, bars[1]->startLeg);
    EXPECT_EQ(bars[2]->startLeg, 0) << "nothing frames the far end";
    ExpectNear(bars[2]->points[0], {2438.97, -150, 638.97}, "far end untouched");
    MergeAlikeBars(bars);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->points.size(), 4u);
    EXPECT_EQ(bars[1]->points.size(), 4u);
}

TEST_F(DoorDiagonalBars, AMemberOfNeitherKindGetsBarsAtTheSectionOrigin) {
    DoorDiagonalFrame frame = SillFrame(0);
    frame.kind = DoorKind::kOther;
    const auto bars = BuildDiagonalBars(frame, {{200, 300, 0}});
    ASSERT_EQ(bars.size(), 2u);
    ExpectNear(bars[0]->points[0], {0, -200, 0}, "origin");
    ExpectNear(bars[0]->points[1], {0, -200, 0}, "origin");
}

} // namespace
} // namespace pellimor
