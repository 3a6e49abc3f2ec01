// The last steps of placing a column: its edge order on the plan, and one transaction per
// column added to the floor.
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/library/column_commit.h"

namespace pellimor {
namespace {

// Leaves the column with exactly one outline, whatever it held before. The edges are offset after
// the loop is built, so the tests read the points they expect from the edges and not from the
// corners passed in.
void SetSection(CZhuGouJian& column, const std::vector<sys::PolyVertex>& loop) {
    column.sectionOutlines.clear();
    column.sectionOutlines.emplace_back(loop.data(), static_cast<int>(loop.size()));
    column.sectionOutlines.front().OffsetEdges(40);
}

// The point is in the section's own coordinates; the column's placement is not applied.
sys::Point2d FirstEdgeStart(const CZhuGouJian& column) { return column.sectionOutlines.front().Edges().front()->Start(); }

// In the second case the left corner is 0.5 higher than the right one. By height alone the edge
// from (500, 0) would lead, but half a millimetre counts as level, so the smaller x decides and
// the edge from (0, 0.5) leads.
TEST(OrderSectionEdgesTest, TheLowestLeftEdgeLeadsAndLevelWithinAMillimetreMeansTheSmallerX) {
    struct Case {
        const char* name;
        std::vector<sys::PolyVertex> loop;
    };
    // Listed from the top right, so the lowest-left edge is the third.
    const Case cases[] = {
        {"square", {{500, 500}, {0, 500}, {0, 0}, {500, 0}}},
        {"left corner half a millimetre up", {{500, 500}, {0, 500}, {0, 0.5}, {500, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZhuGouJian column;
        SetSection(column, c.loop);
        // Taken before the ordering, since afterwards index 2 is a different edge.
        const sys::Point2d expected = column.sectionOutlines.front().Edges()[2]->Start();
        OrderSectionEdges(column);
        EXPECT_EQ(FirstEdgeStart(column), expected);
        // The order changes but no edge may be lost or doubled on the way.
        EXPECT_EQ(column.sectionOutlines.front().Edges().size(), 4U);
    }
}

// The loop already starts at its lowest-left corner, so without a placement nothing would move.
// Half a turn takes (500, 500) to (-500, -500), which makes the third edge the lowest-left one on
// the plan. The edges are compared as placed but stay stored in section coordinates, which is why
// the unturned start point is still expected.
TEST(OrderSectionEdgesTest, ThePlacementDecidesWhichEdgeIsLowestLeft) {
    CZhuGouJian column;
    SetSection(column, {{0, 0}, {500, 0}, {500, 500}, {0, 500}});
    const sys::Point2d topRight = column.sectionOutlines.front().Edges()[2]->Start();
    column.placement = sys::Matrix44::Rotation(0, 0, 1, std::numbers::pi);
    OrderSectionEdges(column);
    EXPECT_EQ(FirstEdgeStart(column), topRight) << "turned half round, the top right stands lowest-left";
    // A column without outlines has no first outline to order, and the call has to return without
    // reaching for one.
    CZhuGouJian empty;
    OrderSectionEdges(empty);
}

TEST(AddColumnToCurrentFloorTest, EachColumnInATransactionOfItsOwn) {
    constexpr std::uint64_t kFloor = 0x321;
    testing::OpenProject project(L"/tmp");
    testing::ProjectFloor floor;
    testing::InPlaceTransaction tx(project.document.database);
    // The floor is stored under its id and that id made current before the first add, because the
    // column goes to whatever floor the database names as current.
    project.document.database.Store(kFloor, &floor);
    project.document.database.currentFloor = kFloor;
    project.document.database.transaction = &tx;
    CZhuGouJian column;
    SetSection(column, {{0, 0}, {500, 0}, {500, 500}, {0, 500}});
    EXPECT_TRUE(AddColumnToCurrentFloor(project.document.database, column));
    // The same object is moved and added again. The second stored column must carry the new
    // placement, and each add must commit by itself, giving two commits for two columns.
    column.placement = sys::Matrix44::Translation(1000, 0, 0);
    EXPECT_TRUE(AddColumnToCurrentFloor(project.document.database, column));
    EXPECT_EQ(tx.commits, 2);
    ASSERT_EQ(tx.added.size(), 2U);
    EXPECT_NE(tx.added[0].get(), &column) << "the floor keeps copies";
    const auto* second = dynamic_cast<const CZhuGouJian*>(tx.added[1].get());
    ASSERT_NE(second, nullptr);
    // The x shift of a translation sits in the fourth row of the matrix.
    EXPECT_EQ(second->placement.m[3][0], 1000);
    // Zero stands for no current floor: the call reports false and the count of added columns
    // stays at two.
    project.document.database.currentFloor = 0;
    EXPECT_FALSE(AddColumnToCurrentFloor(project.document.database, column)) << "no floor: nothing stored";
    EXPECT_EQ(tx.added.size(), 2U);
}

} // namespace
} // namespace pellimor
