// What a new column stands on: the column it covers on the floor below gives its bottom
// and marks it as standing on a column; with nothing below, its bottom stays and the
// foundation is assumed.
#include "plugins/pellimor/library/column_supports.h"

#include <gtest/gtest.h>

#include <memory>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kBelow = 0x610, kFloor = 0x611;

std::unique_ptr<CZhuGouJian> Column(double x, double y) {
    auto column = std::make_unique<CZhuGouJian>();
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    column->sectionOutlines.emplace_back(v, 4);
    column->placement = sys::Matrix44::Translation(x, y, 0);
    return column;
}

class ColumnSupportsTest : public ::testing::Test {
protected:
    ColumnSupportsTest() : project(L"/tmp") {
        auto& db = project.document.database;
        db.Store(kBelow, &below);
        db.Store(kFloor, &floor);
        db.buildings[0]->floors = {kBelow, kFloor};
        db.currentFloor = kFloor;
        floor.bottomElevation = 3000;
        standing = Column(1000, 0);
        standing->section.topOffset = -250;
        db.Store(0x701, standing.get());
        below.entities = {0x701};
    }
    testing::OpenProject project;
    testing::ProjectFloor below, floor;
    std::unique_ptr<CZhuGouJian> standing;
};

TEST_F(ColumnSupportsTest, AColumnOverTheColumnBelowStandsOnItAtItsTop) {
    const ColumnSupports supports(kFloor);
    const struct {
        double x;
        bool onColumn;
    } cases[] = {{1000, true}, {1300, true}, {5000, false}};
    for (const auto& c : cases) {
        std::unique_ptr<CZhuGouJian> placed = Column(c.x, 0);
        placed->section.bottomOffset = 40;
        supports.Settle(*placed);
        EXPECT_EQ(placed->section.bottomOffset, c.onColumn ? -250 : 40) << c.x;
        EXPECT_EQ(placed->section.footingThickness, c.onColumn ? kStandsOnColumn : -500) << c.x;
    }
}

TEST_F(ColumnSupportsTest, TheLowestFloorHasNothingBelow) {
    project.document.database.currentFloor = kBelow;
    const ColumnSupports supports(kBelow);
    std::unique_ptr<CZhuGouJian> placed = Column(1000, 0);
    supports.Settle(*placed);
    EXPECT_EQ(placed->section.bottomOffset, 0);
    EXPECT_EQ(placed->section.footingThickness, -500);
}

} // namespace
} // namespace pellimor
