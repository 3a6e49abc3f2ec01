// The pit's edge grips, the drag that moves an edge, and moving the whole pit.
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_catch.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace nostrel {
namespace {

class GripList final : public sys::GripArray {
public:
    std::vector<std::pair<sys::Point3d, int>> added;
    sys::GripRecord* AddGrip(const sys::Point3d& p, int index) override {
        added.push_back({p, index});
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        delete grip;
        return nullptr;
    }
};

ZrdCatch Pit() {
    ZrdCatch pit;
    pit.AppendVertices({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    pit.slopeAngle = 45;
    pit.slopeOffset = L"500";
    pit.depth = 1000;
    return pit;
}

std::vector<sys::Point2d> Points(const ZrdCatch& pit) {
    std::vector<sys::Point2d> points;
    pit.GetVertexPoints(&points);
    return points;
}

void ExpectPoints(const ZrdCatch& pit, const std::vector<sys::Point2d>& expected) {
    const std::vector<sys::Point2d> points = Points(pit);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(points[i].y, expected[i].y, 1e-9) << i;
    }
}

TEST(PitGrips, OneAtTheMiddleOfEachEdgeTheFirstOnTheClosingEdgeAndNoneWhileLocked) {
    ZrdCatch pit = Pit();
    GripList grips;
    pit.GetGrips(&grips);
    ASSERT_EQ(grips.added.size(), 4u);
    const std::pair<sys::Point2d, int> expected[] = {
        {{0, 500}, 1}, {{1000, 0}, 2}, {{2000, 500}, 3}, {{1000, 1000}, 4}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(grips.added[i].second, expected[i].second);
        EXPECT_DOUBLE_EQ(grips.added[i].first.x, expected[i].first.x) << i;
        EXPECT_DOUBLE_EQ(grips.added[i].first.y, expected[i].first.y) << i;
        EXPECT_DOUBLE_EQ(grips.added[i].first.z, 0) << i;
    }
    pit.SetLocked(true);
    GripList none;
    pit.GetGrips(&none);
    EXPECT_TRUE(none.added.empty());
}

TEST(PitGrips, ADraggedEdgeMovesAlongTheNextEdgeAndStops100BeforeTheOppositeOne) {
    ZrdCatch pit = Pit();
    sys::Grip right(sys::Point3d(2000, 500, 0), 3);
    // A drag sideways along the edge itself only moves the edge outwards by its x part.
    pit.MoveGrip(&right, {sys::Point3d(500, 70, 0), 1.0}, false, false);
    ExpectPoints(pit, {{0, 0}, {2500, 0}, {2500, 1000}, {0, 1000}});
    // Opening 2500 x 1000 after the drag is 2.5 m² (the pit's floor), with its slope foot
    // 500 outside on every side: layer 1 from -500 to 3000 in x.
    std::vector<ZrdCatch::Layer> layers;
    pit.BuildLayers(&layers, nullptr);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_NEAR(layers[1][2].x, 3000, 1e-6);
    sys::Grip moved(sys::Point3d(2500, 500, 0), 3);
    pit.MoveGrip(&moved, {sys::Point3d(-4000, 0, 0), 1.0}, false, true);
    ExpectPoints(pit, {{0, 0}, {100, 0}, {100, 1000}, {0, 1000}});
    // The bottom edge (grip 2) moves along the left edge, upwards: past the top it stops
    // 100 below it.
    sys::Grip bottom(sys::Point3d(50, 0, 0), 2);
    pit.MoveGrip(&bottom, {sys::Point3d(0, 5000, 0), 1.0}, false, true);
    ExpectPoints(pit, {{0, 900}, {100, 900}, {100, 1000}, {0, 1000}});
}

TEST(PitGrips, AMoveOrTurnTakesEveryVertexAndTheLayersFollow) {
    ZrdCatch pit = Pit();
    pit.EnsureLayers();
    pit.TransformBy(sys::Matrix44::Translation(1000, 2000, 0));
    ExpectPoints(pit, {{1000, 2000}, {3000, 2000}, {3000, 3000}, {1000, 3000}});
    std::vector<sys::Point2d> opening;
    pit.GetPlanOutline(&opening);
    ASSERT_EQ(opening.size(), 4u);
    EXPECT_NEAR(opening[0].x, 1000, 1e-9);
    EXPECT_NEAR(opening[0].y, 2000, 1e-9);
}

} // namespace
} // namespace nostrel
