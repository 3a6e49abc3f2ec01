// ui::DataGridView::Range: spans of two positions, bounds, emptiness and the union with a
// merged block.
#include <gtest/gtest.h>

#include <climits>

#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/grid/tests/grid_fixture.h"

namespace {

using gridtest::Block;
using gridtest::Describe;
using Range = ui::DataGridView::Range;
using CellPos = ui::DataGridView::CellPos;

// Describe writes first row+row count, then first column+column count. CellPos takes its row
// first, so rows 2 to 5 and columns 3 to 1 give "2+4,1+3": both ends count.
TEST(GridRange, SpanHoldsBothPositionsWhicheverComesFirst) {
    EXPECT_EQ(Describe(Range::Span(CellPos{2, 3}, CellPos{5, 1})), "2+4,1+3");
    EXPECT_EQ(Describe(Range::Span(CellPos{5, 1}, CellPos{2, 3})), "2+4,1+3");
    EXPECT_EQ(Describe(Range::Span(CellPos{4, 4}, CellPos{4, 4})), "4+1,4+1");
}

TEST(GridRange, BoundsContainsAndEmptiness) {
    const Range r = Block(2, 3, 1, 2); // rows 2-4, columns 1-2
    EXPECT_EQ(r.LastRow(), 4);
    EXPECT_EQ(r.LastColumn(), 2);
    // Contains takes the column first, unlike Block and CellPos; (2, 4) is the last column and
    // last row, both inside.
    EXPECT_TRUE(r.Contains(1, 2));
    EXPECT_TRUE(r.Contains(2, 4));
    EXPECT_FALSE(r.Contains(3, 4));
    EXPECT_FALSE(r.Contains(1, 5));
    EXPECT_FALSE(r.IsEmpty());
    EXPECT_TRUE(Block(0, 0, 0, 1).IsEmpty());
    // A negative count is as empty as a zero one.
    EXPECT_TRUE(Block(0, 1, 0, -1).IsEmpty());
    // Clearing a copy leaves r intact for the Equals checks below.
    Range cleared = r;
    cleared.Clear();
    EXPECT_EQ(Describe(cleared), "-1+0,-1+0");
    EXPECT_TRUE(r.Equals(Block(2, 3, 1, 2)));
    EXPECT_FALSE(r.Equals(Block(2, 3, 1, 3)));
}

TEST(GridRange, ExtendGrowsToTheUnionOnlyWhenItChanges) {
    struct Case {
        const char* name;
        Range block; // column, row, counts given from it
        bool grows;
        const char* after;
    };
    // Block lists rows before columns: "below and right" is rows 4-6, columns 2-4, so its union
    // with rows 2-4, columns 1-2 is rows 2-6, columns 1-4, "2+5,1+4". Blocks with a zero or
    // negative count add nothing, however far out they lie.
    const Case cases[] = {
        {"inside", Block(3, 1, 2, 1), false, "2+3,1+2"},
        {"equal", Block(2, 3, 1, 2), false, "2+3,1+2"},
        {"below and right", Block(4, 3, 2, 3), true, "2+5,1+4"},
        {"above and left", Block(0, 2, 0, 1), true, "0+5,0+3"},
        {"zero rows", Block(9, 0, 9, 1), false, "2+3,1+2"},
        {"negative columns", Block(9, 1, 9, -2), false, "2+3,1+2"},
    };
    for (const Case& c : cases) {
        // A fresh range per case keeps one union from leaking into the next.
        Range r = Block(2, 3, 1, 2);
        EXPECT_EQ(r.Extend(c.block.firstColumn, c.block.firstRow, c.block.columnCount, c.block.rowCount),
                  c.grows)
            << c.name;
        EXPECT_EQ(Describe(r), c.after) << c.name;
    }
}

TEST(GridRange, HugeCountsFromAModelStayWithinInt) {
    // First row plus count less one would exceed int here, so the last row is held at INT_MAX.
    const Range r = Block(INT_MAX - 1, INT_MAX, 0, 1);
    EXPECT_EQ(r.LastRow(), INT_MAX);
    Range grown = Block(0, 1, 0, 1);
    EXPECT_TRUE(grown.Extend(0, 10, 1, INT_MAX));
    EXPECT_EQ(grown.firstRow, 0);
    // The union starts at row 0 and its count can be at most INT_MAX, which makes INT_MAX - 1 the
    // last row.
    EXPECT_EQ(grown.LastRow(), INT_MAX - 1);
}

} // namespace
