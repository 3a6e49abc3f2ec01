// A ramp's bar ends anchored into the column module's own column (not a stand-in): the
// column's answer to key 1007 is where the line crosses its faces, so a deep column takes the
// end straight by lae, a shallow one 25 before its far face with a leg, and a leaning one
// where its faces lean to at the end's level.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/ramp/ramp_anchorage.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace haldric {
namespace {

class RampIntoColumn : public ::testing::Test {
protected:
    korvath::testing::HostFixture host;
    pellimor::CZhuGouJian column;
    const sys::GradeDiameter c12{3, 12};

    void SetUp() override {
        host.floor.bottomElevation = 3000;
        host.document.laeFactor = 35; // lae = 35 x 12 = 420
        column.section.name = L"KZ1";
        column.SetBlockHandle(10);
        host.database.AddObject(&column);
        host.floor.AppendEntity(&column);
    }
    // A column from x = -1000 - depth to -1000 (y 0 to 1000), 3000 high from the floor's bottom.
    void Shape(double depth) {
        const sys::PolyVertex outline[] = {{0, 0}, {depth, 0}, {depth, 1000}, {0, 1000}};
        column.sectionOutlines = {pellimor::BianKuang_Base(outline, 4)};
        column.placement = sys::Matrix44::Translation(-1000 - depth, 0, 0);
    }
    // The end 1800 above the floor's bottom at x = -1010, its bar running along -x into the column.
    void Anchor(double& x, int& leg) {
        const std::vector<RampVertex> ends = {RampVertex{sys::PolyVertex(-1010, 500), 1800}};
        std::vector<RampVertex> moved;
        std::vector<int> legs;
        AnchorEndsAlongOwnDirections(ends, {sys::Point3d(-1, 0, 0)}, {&column}, c12, moved, legs);
        ASSERT_EQ(moved.size(), 1u);
        ASSERT_EQ(legs.size(), 1u);
        x = moved[0].vertex.point.x;
        leg = legs[0];
        EXPECT_EQ(moved[0].z, 1800) << "a level bar stays level";
    }
};

TEST_F(RampIntoColumn, ADeepColumnTakesTheEndStraightByLae) {
    // 1000 deep, more than lae + 25 = 445: the end goes lae past the near face at -1000.
    Shape(1000);
    double x = 0;
    int leg = -1;
    Anchor(x, leg);
    EXPECT_NEAR(x, -1000 - 420, 1e-6);
    EXPECT_EQ(leg, 0);
}

TEST_F(RampIntoColumn, AShallowColumnTakesTheEnd25BeforeItsFarFaceWithALegOf15d) {
    // 300 deep: the far face at -1300, the end 25 before it; the leg 15 x 12 = 180.
    Shape(300);
    double x = 0;
    int leg = -1;
    Anchor(x, leg);
    EXPECT_NEAR(x, -1300 + 25, 1e-6);
    EXPECT_EQ(leg, 180);
}

TEST_F(RampIntoColumn, ALeaningColumnsFacesAreCrossedWhereTheyLeanTo) {
    // 300 deep, its top 300 further along -x over its 3000: at 1800 up its faces stand
    // 300 x 1800 / 3000 = 180 further on, the far face at -1480, the end 25 before it.
    Shape(300);
    column.tiltDirection = sys::Point2d(-1, 0);
    column.tiltOffset = 300;
    double x = 0;
    int leg = -1;
    Anchor(x, leg);
    EXPECT_NEAR(x, -1480 + 25, 1e-6);
    EXPECT_EQ(leg, 180);
}

} // namespace
} // namespace haldric
