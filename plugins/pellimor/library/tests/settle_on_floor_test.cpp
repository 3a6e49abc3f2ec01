// Settling a new column on its floor: an overlapping column is refused and left as it was;
// a settled one has its bottom, its first section edge and its bars' stubs set.
#include "plugins/pellimor/library/settle_on_floor.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/clipper_paths.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kSettleOnFloorFloor = 0x611;

// Section coordinates stay within 0 to 500 wherever the column stands; x and y enter only through
// the placement. Edge and bar checks can thus use the same numbers for every column.
std::unique_ptr<CZhuGouJian> Square(double x, double y) {
    auto column = std::make_unique<CZhuGouJian>();
    // Listed from the top right, so that the lowest-left edge is the third.
    const sys::PolyVertex v[] = {{500, 500}, {0, 500}, {0, 0}, {500, 0}};
    column->sectionOutlines.emplace_back(v, 4);
    column->sectionOutlines.front().OffsetEdges(40);
    // The top right bar comes first, so a reordered list shows at index 0: 460 before settling, 40
    // after.
    for (const sys::Point2d& p : std::vector<sys::Point2d>{{460, 460}, {40, 460}, {40, 40}, {460, 40}})
        column->sectionBarDots.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), false,
                                            sys::GradeDiameter(3, 25));
    column->placement = sys::Matrix44::Translation(x, y, 0);
    return column;
}

// The floor starts with one column covering 0 to 500 both ways. The fixture owns it and the
// database only refers to it.
class SettleOnFloorTest : public ::testing::Test {
protected:
    SettleOnFloorTest() : project(L"/tmp") {
        project.app.paths = &paths;
        auto& db = project.document.database;
        db.Store(kSettleOnFloorFloor, &floor);
        db.buildings[0]->floors = {kSettleOnFloorFloor};
        db.currentFloor = kSettleOnFloorFloor;
        stored = Square(0, 0);
        db.Store(0x701, stored.get());
        floor.entities = {0x701};
    }
    testing::OpenProject project;
    testing::ClipperPaths paths;
    testing::ProjectFloor floor;
    std::unique_ptr<CZhuGouJian> stored;
};

// Shifted by 250, the new column covers 250 to 750 and overlaps half of the standing one. True
// from SettleOnFloor means refused.
TEST_F(SettleOnFloorTest, AnOverlappingColumnIsRefusedUnchanged) {
    const FloorSettling settling(kSettleOnFloorFloor, true);
    std::unique_ptr<CZhuGouJian> placed = Square(250, 0);
    // A value set by hand, so a bottom written before the overlap was noticed would show.
    placed->section.bottomOffset = 40;
    EXPECT_TRUE(settling.SettleOnFloor(*placed));
    EXPECT_EQ(placed->section.bottomOffset, 40);
    EXPECT_EQ(placed->section.footingThickness, -500);
    EXPECT_EQ(placed->sectionBarDots[0].Position().x, 460.0) << "the bars keep their order";
    // A freshly built square serves as the reference for the untouched edge order.
    EXPECT_EQ(placed->sectionOutlines.front().Edges().front()->Start().y,
              Square(0, 0)->sectionOutlines.front().Edges().front()->Start().y);
}

TEST_F(SettleOnFloorTest, ASettledColumnGetsItsEdgeOrderAndTheChosenFirstStub) {
    for (const bool high : {true, false}) {
        SCOPED_TRACE(high);
        // A new settling for each pass starts without the columns noted in the pass before;
        // otherwise the second column at 2000 would be refused.
        FloorSettling settling(kSettleOnFloorFloor, high);
        std::unique_ptr<CZhuGouJian> placed = Square(2000, 0);
        EXPECT_FALSE(settling.SettleOnFloor(*placed));
        const sys::Point2d first = placed->sectionOutlines.front().Edges().front()->Start();
        // Half the side length is enough to tell the lowest-left corner from the other three
        // without fixing the exact offset of the edge.
        EXPECT_LT(first.x, 250.0);
        EXPECT_LT(first.y, 250.0);
        ASSERT_EQ(placed->sectionBarDots.size(), 4U);
        EXPECT_EQ(placed->sectionBarDots[0].Position().x, 40.0);
        EXPECT_EQ(placed->sectionBarDots[0].Position().y, 40.0);
        EXPECT_EQ(placed->sectionBarDots[0].IsHighStub(), high);
        EXPECT_EQ(placed->sectionBarDots[1].IsHighStub(), !high);
        EXPECT_EQ(placed->section.footingThickness, -500);
        // A column placed in the run counts for the next one.
        settling.Placed(*placed);
        // Covers 2100 to 2600 against 2000 to 2500. The floor itself still lists only the column
        // at the origin, so the refusal can come only from the one noted by Placed.
        std::unique_ptr<CZhuGouJian> next = Square(2100, 0);
        EXPECT_TRUE(settling.SettleOnFloor(*next));
    }
}

} // namespace
} // namespace pellimor
