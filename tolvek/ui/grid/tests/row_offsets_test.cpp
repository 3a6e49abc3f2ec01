// The rows' tops of the table grid: tops, heights and the row a thumb position lands on
// answer what a walk from row 0 answers, over empty rows, rows a model answers below 0 and
// positions outside the table; the tops count as read only for the row count they were read
// for and until they are forgotten.
#include <gtest/gtest.h>

#include <vector>

#include "tolvek/ui/grid/row_offsets.h"

namespace {

ui::RowOffsets Read(const std::vector<int>& heights) {
    ui::RowOffsets tops;
    tops.Build(static_cast<int>(heights.size()),
               [&heights](int row) { return heights[static_cast<std::size_t>(row)]; });
    return tops;
}

// The first row whose end reaches the position, walking from row 0; -1 when none does.
int WalkToReaching(const std::vector<int>& heights, long long position) {
    long long end = 0;
    for (std::size_t r = 0; r < heights.size(); ++r) {
        end += heights[r];
        if (end >= position) return static_cast<int>(r);
    }
    return -1;
}

TEST(RowOffsetsTest, AnswersWhatAWalkFromTheFirstRowAnswers) {
    struct Case {
        const char* name;
        std::vector<int> heights;
    };
    const Case cases[] = {
        {"no rows", {}},
        {"one row", {22}},
        {"different heights", {20, 30, 40, 50, 20, 30}},
        {"empty rows at the start, inside and at the end", {0, 0, 22, 0, 0, 30, 10, 0}},
        {"only empty rows", {0, 0, 0}},
        {"a height below 0", {20, 30, -45, 40, 10}},
        {"heights below 0 that fall under 0", {10, -30, 25, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ui::RowOffsets tops = Read(c.heights);
        const int rows = static_cast<int>(c.heights.size());
        ASSERT_EQ(tops.Rows(), rows);
        long long sum = 0;
        for (int r = 0; r < rows; ++r) {
            EXPECT_EQ(tops.Top(r), sum) << r;
            EXPECT_EQ(tops.Height(r), c.heights[static_cast<std::size_t>(r)]) << r;
            sum += c.heights[static_cast<std::size_t>(r)];
        }
        EXPECT_EQ(tops.Total(), sum);
        // Rows outside the table: tops held to the table, heights 0.
        EXPECT_EQ(tops.Top(-1), 0);
        EXPECT_EQ(tops.Top(rows), sum);
        EXPECT_EQ(tops.Top(rows + 5), sum);
        EXPECT_EQ(tops.Height(-1), 0);
        EXPECT_EQ(tops.Height(rows), 0);
        for (long long position = -60; position <= sum + 60; ++position)
            EXPECT_EQ(tops.RowReaching(position), WalkToReaching(c.heights, position)) << position;
    }
}

TEST(RowOffsetsTest, TheTopsHoldForTheirRowCountUntilForgotten) {
    ui::RowOffsets tops;
    EXPECT_FALSE(tops.IsValidFor(0)); // never read
    tops = Read({20, 30, 40});
    EXPECT_TRUE(tops.IsValidFor(3));
    EXPECT_FALSE(tops.IsValidFor(2));
    EXPECT_FALSE(tops.IsValidFor(4));
    tops.Invalidate();
    EXPECT_FALSE(tops.IsValidFor(3));
    // Read again with other heights: nothing of the first reading is left.
    tops.Build(2, [](int row) { return row == 0 ? 5 : 7; });
    EXPECT_TRUE(tops.IsValidFor(2));
    EXPECT_EQ(tops.Top(1), 5);
    EXPECT_EQ(tops.Total(), 12);
    EXPECT_EQ(tops.RowReaching(6), 1);
    EXPECT_EQ(tops.RowReaching(13), -1);
}

// Sums beyond the range of int stay exact.
TEST(RowOffsetsTest, TopsOfAVeryTallTableDoNotOverflow) {
    ui::RowOffsets tops;
    constexpr int kRows = 5;
    constexpr int kHeight = 2000000000;
    tops.Build(kRows, [](int) { return kHeight; });
    EXPECT_EQ(tops.Total(), 5LL * kHeight);
    EXPECT_EQ(tops.Top(4), 4LL * kHeight);
    EXPECT_EQ(tops.RowReaching(4LL * kHeight + 1), 4);
    EXPECT_EQ(tops.RowReaching(4LL * kHeight), 3);
}

} // namespace
