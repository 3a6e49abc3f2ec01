// REROOF on the current floor: bottom slabs split again under the roofs, beams below the roofs
// shaped under them, and with no roof the slabs flat and the beams as they were.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"
#include "plugins/korvath/beamcalc/refresh_roof_elevations.h"
#include "plugins/korvath/roof/zrd_roof.h"
#include "plugins/korvath/roof/zrd_roof_di_jin.h"
#include "plugins/korvath/roof/zrd_roof_jig.h"

namespace korvath {
namespace {

std::vector<sys::Point2d> RefreshRoofElevationsRectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A slab whose faces are out of date: one face high above the floor.
ZrdRoofDiJin StaleSlab() {
    SlopedFace stale;
    stale.normal = sys::Point3d(0, 0, 1);
    for (const sys::Point2d& p : RefreshRoofElevationsRectangle(0, -1000, 12000, 1000))
        stale.polygon.emplace_back(p.x, p.y, 9999);
    ZrdRoofDiJin slab(RoofSlabBarSet{}, RefreshRoofElevationsRectangle(0, -1000, 12000, 1000), {stale});
    slab.SetBlockHandle(10);
    return slab;
}

struct RoofedFloor : testing::CalcBeamFixture {
    ZrdRoofDiJin slab = StaleSlab();
    ZrdRoof roof;

    RoofedFloor() {
        AddSpan(0, 12000);
        host.database.AddObject(&slab);
        host.floor.entities.push_back(slab.Handle());
        host.database.AddObject(beam.get());
        host.floor.entities.push_back(beam->Handle());
        ClearFloorCalcCaches();
    }
    ~RoofedFloor() { ClearFloorCalcCaches(); }
    // A roof over the west half, rising from 600 above the floor top at x 0 to 1200 at 6000.
    void AddRoof() {
        roof.SetBlockHandle(10);
        ZrdRoof::ZrdRoofJig jig(roof);
        for (const sys::Point3d& c : std::vector<sys::Point3d>{{0, -1000, 600}, {6000, -1000, 1200},
                                                               {6000, 1000, 1200}, {0, 1000, 600}})
            jig.AddPoint({c.x, c.y}, static_cast<int>(c.z));
        ASSERT_TRUE(jig.Finish());
        host.database.AddObject(&roof);
        host.floor.entities.push_back(roof.Handle());
    }
};

TEST(RefreshRoofElevations, WithoutRoofsTheSlabsTurnFlatAndTheBeamsStay) {
    RoofedFloor floor;
    const std::uint8_t shape = floor.beam->shapeMode;
    RefreshRoofElevations();
    ASSERT_EQ(floor.slab.faces.size(), 1u);
    for (const sys::Point3d& p : floor.slab.faces[0].polygon)
        EXPECT_EQ(p.z, testing::CalcBeamFixture::kStorey) << "the floor's top in the floor frame";
    EXPECT_EQ(floor.beam->shapeMode, shape);
    EXPECT_EQ(floor.beam->shapeMode & ZrdFoucs::kShapeTopProfile, 0);
    EXPECT_TRUE(floor.host.app.prompts.empty() || floor.host.app.prompts.back().empty())
        << "the prompt is cleared at the end";
}

TEST(RefreshRoofElevations, UnderARoofTheSlabSplitsAndTheBeamFollowsIt) {
    RoofedFloor floor;
    floor.AddRoof();
    floor.slab.SetSolidDirty(false);
    RefreshRoofElevations();
    ASSERT_EQ(floor.slab.faces.size(), 2u);
    EXPECT_TRUE(floor.slab.IsSolidDirty()) << "its body is built again from the new faces";
    for (const sys::Point3d& p : floor.slab.faces[0].polygon)
        EXPECT_NEAR(p.z, 3300 + 600 + 0.1 * p.x, 1e-6) << "on the roof plane";
    EXPECT_NE(floor.beam->shapeMode & ZrdFoucs::kShapeTopProfile, 0) << "the beam follows the roof";
    EXPECT_EQ(ModuleFloorCalcCaches().roofCount, 1);
    EXPECT_EQ(ModuleFloorCalcCaches().roofTop, 3300 + 1200) << "the highest corner, absolute";
}

} // namespace
} // namespace korvath
