// The column's situation on its floor before its bars are made: roof line, support, top
// joint, beam joints and densified zones.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/column_calc_context.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

using testing::Square;
using testing::StubMember;

// One floor of 3000 mm at elevation 0; a 400 x 400 column over it.
class ColumnCalcContextTest : public ::testing::Test {
protected:
    // The floor is stored under its handle, listed in the first building and made current, and the
    // column's block handle names that same floor. The tests then add only the members they need
    // around it.
    ColumnCalcContextTest() : project(L"/tmp") {
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        project.document.database.currentFloor = kFloor;
        column.SetBlockHandle(kFloor);
        column.columnType = 3;
        const sys::PolyVertex square[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
        column.sectionOutlines.emplace_back(square, 4);
    }
    StubMember& Add(const char* name) {
        members.push_back(std::make_unique<StubMember>(name));
        // The handle is taken after the push, so the first member gets 0x1001 and each later one
        // the next number, clear of the floor's 0x200.
        const std::uint64_t handle = 0x1000 + members.size();
        project.document.database.Store(handle, members.back().get());
        floor.entities.push_back(handle);
        return *members.back();
    }
    // A beam along x, 200 wide (y 100 to 300), crossing the column inside its 0 to 400 depth. The
    // span's depth is derived from the two levels: Beam(1400, 1800) is 400 deep.
    StubMember& Beam(std::int32_t bottom, std::int32_t top) {
        StubMember& beam = Add("ZrdFoucs");
        beam.spans = {{sys::Bound2d({-2000, 100}, {2000, 300}), top - bottom, top,
                       {sys::PolyVertex(-2000, 100), sys::PolyVertex(2000, 100), sys::PolyVertex(2000, 300),
                        sys::PolyVertex(-2000, 300)},
                       bottom}};
        return beam;
    }
    static constexpr std::uint64_t kFloor = 0x200;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    // Held by pointer because the database and the references returned by Add point at the
    // members, which must not move when the vector grows.
    std::vector<std::unique_ptr<StubMember>> members;
    CZhuGouJian column;
};

TEST_F(ColumnCalcContextTest, JointsZonesAndTheSupport) {
    StubMember& raft = Add("ZrdRaft");
    raft.outlines = {Square(-1000, -1000, 3000)};
    raft.elevations = sys::Point3d(0, -800, -800);
    // Its top is 1200 below the column top, too far for the top joint, so it gives a joint zone of
    // its own.
    Beam(1400, 1800);
    Beam(2400, 3000); // its top within 500 of the column top: the top joint
    std::vector<ColumnZone> zones;
    std::int32_t length = 0;
    EXPECT_TRUE(ComputeColumnCalcContext(column, zones, length));
    EXPECT_EQ(length, 3000);
    EXPECT_EQ(column.section.footingThickness, 800) << "the raft's thickness";
    // The top joint takes 3000 - 2400 = 600 off the clear height, while the length above stays the
    // full 3000.
    EXPECT_EQ(column.section.topDeduction, 600);
    // Hn 2400, Hc 400: max(400, 400, 500).
    EXPECT_EQ(column.section.bottomDenseLength, 500);
    EXPECT_EQ(column.section.topDenseLength, 500);
    // The order counts: bottom dense zone, top dense zone, then the beam joints. The top dense
    // zone ends at the joint's underside, so it starts at 2400 - 500 = 1900.
    EXPECT_EQ(zones, (std::vector<ColumnZone>{{0, 500}, {1900, 2400}, {1400, 1800}, {2400, 3000}}));
}

TEST_F(ColumnCalcContextTest, AConstructionColumnTakesOnlyBeamsOverItsWholeBox) {
    column.columnType = 1;
    StubMember& wide = Add("ZrdFoucs");
    // From y -100 to 500 the beam covers the column's 0 to 400 with 100 to spare on each side.
    wide.spans = {{sys::Bound2d({-2000, -100}, {2000, 500}), 600, 3000,
                   {sys::PolyVertex(-2000, -100), sys::PolyVertex(2000, -100), sys::PolyVertex(2000, 500),
                    sys::PolyVertex(-2000, 500)},
                   2400}};
    Beam(1400, 1800); // narrower than the column: not taken
    std::vector<ColumnZone> zones;
    std::int32_t length = 0;
    ComputeColumnCalcContext(column, zones, length);
    EXPECT_EQ(column.section.topDeduction, 600);
    EXPECT_EQ(length, 2400) << "less the top joint";
    EXPECT_EQ(zones.size(), 2u) << "the two end zones only";
}

TEST_F(ColumnCalcContextTest, ARoofLineLowersTheTopAndItsLossRestoresIt) {
    StubMember& roof = Add("ZrdRoof");
    roof.outlines = {Square(-1000, -1000, 3000)};
    roof.elevations = sys::Point3d(0, 0, 2500);
    std::vector<ColumnZone> zones;
    std::int32_t length = 0;
    ComputeColumnCalcContext(column, zones, length);
    EXPECT_EQ(column.section.topMode, 2);
    // 2500 - 3000: the offset is measured from the floor's top, negative downwards.
    EXPECT_EQ(column.section.topOffset, -500);
    EXPECT_EQ(length, 2500);
    // The same column is computed again, so the mode and offset left by the first call have to be
    // undone.
    roof.elevations.reset();
    zones.clear();
    ComputeColumnCalcContext(column, zones, length);
    EXPECT_EQ(column.section.topMode, 0);
    EXPECT_EQ(column.section.topOffset, 0);
    EXPECT_EQ(length, 3000);
    column.topByRoofLine = 0;
    // The roof is back at 2500, so only the flag differs from the first call.
    roof.elevations = sys::Point3d(0, 0, 2500);
    zones.clear();
    ComputeColumnCalcContext(column, zones, length);
    EXPECT_EQ(length, 3000) << "the top does not follow the roof line";
}

} // namespace
} // namespace pellimor
