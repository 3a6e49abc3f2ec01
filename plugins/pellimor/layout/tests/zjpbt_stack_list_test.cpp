#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/layout/zjpbt_stack_list.h"

namespace pellimor {
namespace {

Zjpbt_Segment Piece(std::int32_t bottom, std::int32_t top, std::int32_t ct, std::uint64_t id, double x = 0) {
    Zjpbt_Segment s;
    s.bar = sys::GradeDiameter(3, 25);
    s.bottom = bottom;
    s.top = top;
    s.columnBottom = bottom;
    s.columnTop = ct;
    s.columnIds = {id};
    s.sectionPositions = {sys::Point2d{x, 0}};
    return s;
}

TEST(ZjpbtLayout, StoredBottomHookCountsOnlyBetween50And5000) {
    const struct {
        int code, hook;
    } cases[] = {{30, 0}, {6000, 0}, {49, 0}, {50, 50}, {5000, 5000}, {5001, 0}, {-100, 0}};
    for (const auto& c : cases) EXPECT_EQ(BottomHookFromCode(c.code), c.hook) << c.code;
}

TEST(ZjpbtLayout, ShownLengthRoundsToTheUnit) {
    Zjpbt_Segment s = Piece(0, 3004, 3000, 1);
    EXPECT_EQ(ZjpbtShownLength(s, 10, 4), 3000);
    s.top = 3006;
    EXPECT_EQ(ZjpbtShownLength(s, 10, 4), 3010);
    s.top = 3000;
    s.lapLength = 806; // the lap belongs to the drawn length
    EXPECT_EQ(ZjpbtShownLength(s, 10, 4), 3810);
}

TEST(ZjpbtLayout, EqualStacksMergeAndTheFirstKeepsItsPlace) {
    // Four corner bars equal floor for floor, and one different line between them.
    std::vector<ZjpbtSegmentList> lists;
    for (int c = 0; c < 4; ++c) {
        lists.push_back({Piece(0, 3000, 3000, 7, c * 100), Piece(3000, 6000, 6000, 8, c * 100)});
        if (c == 1) lists.push_back({Piece(0, 3500, 3000, 7, 999)});
    }
    MergeEqualStacks(lists);
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(lists[0].size(), 2u);
    EXPECT_EQ(lists[0][0].columnIds.size(), 4u);
    EXPECT_EQ(lists[0][1].sectionPositions.size(), 4u);
    EXPECT_EQ(lists[0][1].sectionPositions[3].x, 300);
    EXPECT_EQ(lists[1][0].top, 3500);
    EXPECT_EQ(LongestStack(lists), 0);
    EXPECT_EQ(StackX(0), 100);
    EXPECT_EQ(StackX(2), 900);
}

TEST(ZjpbtLayout, ListsOfDifferentLengthOrLayoutStayApart) {
    Zjpbt_Segment dowel = Piece(0, 0, 0, 7);
    dowel.dowel = true;
    std::vector<ZjpbtSegmentList> lists{{Piece(0, 3000, 3000, 7)}, {dowel}, {Piece(0, 3000, 3000, 7), Piece(3000, 6000, 6000, 8)}};
    lists[1][0].top = 3000;
    lists[1][0].columnTop = 3000;
    MergeEqualStacks(lists);
    EXPECT_EQ(lists.size(), 3u);
    EXPECT_EQ(LongestStack(lists), 2);
    EXPECT_EQ(LongestStack({}), -1);
}

TEST(ZjpbtLayout, ApplyToAllChangesTheMatchingPieceOfEveryStack) {
    std::vector<ZjpbtSegmentList> stacks{
        {Piece(0, 3000, 3000, 1), Piece(3000, 6000, 6000, 2)},
        {Piece(0, 3000, 3000, 1), Piece(3000, 6000, 6000, 2)},
        {Piece(0, 3000, 2900, 1), Piece(3000, 6000, 6000, 2)}, // same top, other column top
    };
    std::vector<std::size_t> touched;
    EXPECT_TRUE(ApplyZjpbtEdit(stacks, 0, 0 * 100 + kZjpbtTopExtension, L"=1200",
                               [&](std::size_t i) { touched.push_back(i); }));
    EXPECT_EQ(stacks[0][0].top, 4200);
    EXPECT_EQ(stacks[0][1].bottom, 4200);
    EXPECT_EQ(stacks[1][0].top, 4200);
    EXPECT_EQ(stacks[1][1].bottom, 4200);
    EXPECT_EQ(stacks[2][0].top, 3000);
    EXPECT_EQ(touched, (std::vector<std::size_t>{0, 1}));
    // A plain edit reaches only its own stack.
    ApplyZjpbtEdit(stacks, 2, kZjpbtTopExtension, L"100");
    EXPECT_EQ(stacks[2][0].top, 3000);
    EXPECT_EQ(stacks[1][0].top, 4200);
}

TEST(ZjpbtLayout, LengthEditsLeaveTheLapOutOfTheBar) {
    std::vector<ZjpbtSegmentList> stacks{{Piece(0, 3000, 3000, 1), Piece(3000, 6000, 6000, 2)},
                                         {Piece(0, 3000, 3000, 1), Piece(3000, 6000, 6000, 2)}};
    stacks[0][1].lapLength = 500;
    stacks[1][1].lapLength = 500;
    ApplyZjpbtEdit(stacks, 0, 100 + kZjpbtLength, L"=2800");
    EXPECT_EQ(stacks[0][1].top, 5300);
    EXPECT_EQ(stacks[1][1].top, 5300);
    ApplyZjpbtEdit(stacks, 0, 0 + kZjpbtLength, L"2000");
    EXPECT_EQ(stacks[0][0].top, 2000);
    EXPECT_EQ(stacks[0][1].bottom, 2000);
    EXPECT_EQ(stacks[1][0].top, 3000);
    ApplyZjpbtEdit(stacks, 0, 100 + kZjpbtLap, L"abc"); // no number reads as 0
    EXPECT_EQ(stacks[0][1].lapLength, 0);
}

TEST(ZjpbtLayout, HookEditsTurnOnANegativeEntry) {
    const struct {
        int stored;
        const wchar_t* typed;
        int top;
    } cases[] = {{200, L"-150", -150}, {-200, L"150", -150}, {-200, L"-150", 150}, {200, L"0", 0}};
    for (const auto& c : cases) {
        std::vector<ZjpbtSegmentList> stacks{{Piece(0, 3000, 3000, 1)}};
        stacks[0][0].topHook = c.stored;
        stacks[0][0].bottomHook = c.stored;
        ApplyZjpbtEdit(stacks, 0, kZjpbtTopHook, c.typed);
        ApplyZjpbtEdit(stacks, 0, kZjpbtBottomHook, c.typed);
        EXPECT_EQ(stacks[0][0].topHook, c.top) << c.stored;
        EXPECT_EQ(stacks[0][0].bottomHook, c.top) << c.stored;
    }
    std::vector<ZjpbtSegmentList> stacks{{Piece(0, 3000, 3000, 1)}};
    EXPECT_FALSE(ApplyZjpbtEdit(stacks, 0, 300 + kZjpbtTopHook, L"5")); // no such piece
    EXPECT_FALSE(ApplyZjpbtEdit(stacks, 0, 9, L"5"));
}

TEST(ZjpbtLayout, ColumnsAreRewrittenFromTheLowestUpAndEqualTopsByAscendingId) {
    std::vector<ZjpbtSegmentList> lists{{Piece(3000, 6000, 6000, 9), Piece(0, 3000, 3000, 4)},
                                        {Piece(0, 3000, 3000, 5), Piece(0, 3000, 3000, 2)}};
    EXPECT_EQ(WriteBackOrder(lists), (std::vector<std::uint64_t>{2, 4, 5, 9}));
}

TEST(ZjpbtLayout, ALongFloorNameIsCutToItsRoom) {
    EXPECT_EQ(ZjpbtFloorLabel(std::wstring(30, L'层')).size(), 19u);
    EXPECT_EQ(ZjpbtFloorLabel(L"3层"), L"3层");
}

} // namespace
} // namespace pellimor
