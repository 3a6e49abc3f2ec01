#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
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

TEST(ZjpbtLayout, ALongPickMergesEachStackIntoItsFirstInPickOrder) {
    // Forty bar lines of three layouts taken in turn (tops 3000, 3100, 3200): each layout's
    // lines gather on its first, lines 0, 1 and 2, their ids and positions in pick order.
    std::vector<ZjpbtSegmentList> lists;
    for (int c = 0; c < 40; ++c) {
        const int layout = c % 3;
        lists.push_back({Piece(0, 3000 + 100 * layout, 3000, static_cast<std::uint64_t>(c), c),
                         Piece(3000 + 100 * layout, 6000, 6000, static_cast<std::uint64_t>(100 + c), c)});
    }
    MergeEqualStacks(lists);
    ASSERT_EQ(lists.size(), 3u);
    for (int layout = 0; layout < 3; ++layout) {
        const ZjpbtSegmentList& stack = lists[static_cast<std::size_t>(layout)];
        ASSERT_EQ(stack.size(), 2u);
        EXPECT_EQ(stack[0].top, 3000 + 100 * layout);
        // Lines layout, layout + 3, ... below 40: 14 for the first layout, 13 for the others.
        const std::size_t lines = layout == 0 ? 14 : 13;
        ASSERT_EQ(stack[0].columnIds.size(), lines);
        ASSERT_EQ(stack[1].sectionPositions.size(), lines);
        for (std::size_t k = 0; k < lines; ++k) {
            const int line = layout + 3 * static_cast<int>(k);
            EXPECT_EQ(stack[0].columnIds[k], static_cast<std::uint64_t>(line));
            EXPECT_EQ(stack[1].columnIds[k], static_cast<std::uint64_t>(100 + line));
            EXPECT_EQ(stack[1].sectionPositions[k].x, line);
        }
    }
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
}

// A number typed on a stack is the whole number at the start of the text, or after its "=", 0
// when there is none, nothing said: "abc" is a lap of 0, "=12x" a length of 12 for every stack,
// a negative lap as typed. Two stacks of two pieces (0-3000 under a column top of 3000, 3000-6000
// under 6000), the upper piece's lap 500, the lower piece's top hook 200.
TEST(ZjpbtLayout, ATypedNumberIsTheWholeNumberTheTextBeginsWith) {
    testing::OpenProject project(L"/tmp");
    const struct {
        int tag;
        const wchar_t* text;
        // Stack 0: the lower piece's top, the upper piece's bottom, top and lap, the lower
        // piece's top hook; stack 1: the lower piece's top, the upper piece's top.
        std::int32_t top0, bottom1, top1, lap1, hook0, otherTop0, otherTop1;
    } cases[] = {
        {100 + kZjpbtLap, L"abc", 3000, 3000, 6000, 0, 200, 3000, 6000},
        {100 + kZjpbtLap, L"-500", 3000, 3000, 6000, -500, 200, 3000, 6000},
        {100 + kZjpbtLap, L"600.9", 3000, 3000, 6000, 600, 200, 3000, 6000},
        {100 + kZjpbtLength, L"=12x", 3000, 3000, 2512, 500, 200, 3000, 2512},
        {100 + kZjpbtLength, L"2800", 3000, 3000, 5300, 500, 200, 3000, 6000},
        {kZjpbtTopExtension, L" 150mm", 3150, 3150, 6000, 500, 200, 3000, 6000},
        {kZjpbtTopExtension, L"=-200", 2800, 2800, 6000, 500, 200, 2800, 6000},
        {kZjpbtTopHook, L"abc", 3000, 3000, 6000, 500, 0, 3000, 6000},
        {kZjpbtTopHook, L"-2147483648", 3000, 3000, 6000, 500, -2147483647, 3000, 6000},
        {kZjpbtTopHook, L"99999999999", 3000, 3000, 6000, 500, 2147483647, 3000, 6000},
    };
    for (const auto& c : cases) {
        const std::string name = ::testing::PrintToString(c.text);
        project.app.prompts.clear();
        std::vector<ZjpbtSegmentList> stacks{{Piece(0, 3000, 3000, 1), Piece(3000, 6000, 6000, 2)},
                                             {Piece(0, 3000, 3000, 1), Piece(3000, 6000, 6000, 2)}};
        stacks[0][1].lapLength = stacks[1][1].lapLength = 500;
        stacks[0][0].topHook = 200;
        EXPECT_TRUE(ApplyZjpbtEdit(stacks, 0, c.tag, c.text, nullptr)) << name;
        EXPECT_EQ(stacks[0][0].top, c.top0) << name;
        EXPECT_EQ(stacks[0][1].bottom, c.bottom1) << name;
        EXPECT_EQ(stacks[0][1].top, c.top1) << name;
        EXPECT_EQ(stacks[0][1].lapLength, c.lap1) << name;
        EXPECT_EQ(stacks[0][0].topHook, c.hook0) << name;
        EXPECT_EQ(stacks[1][0].top, c.otherTop0) << name;
        EXPECT_EQ(stacks[1][1].top, c.otherTop1) << name;
        EXPECT_EQ(project.app.prompts, std::vector<std::wstring>{}) << name;
    }
}

// A top beyond what a level holds moves no piece: the column top of 2000000000 and an extension
// of 2000000000 would reach 4000000000.
TEST(ZjpbtLayout, ATopBeyondALevelMovesNothing) {
    testing::OpenProject project(L"/tmp");
    std::vector<ZjpbtSegmentList> stacks{{Piece(0, 2000000000, 2000000000, 1)}};
    ApplyZjpbtEdit(stacks, 0, kZjpbtTopExtension, L"2000000000");
    EXPECT_EQ(stacks[0][0].top, 2000000000);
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

// A column is placed by the last top it is named with, however often a piece names it and
// whatever lies between; the pick is long enough for the pass to ask for stacks ahead of it.
TEST(ZjpbtLayout, EachColumnIsRewrittenByTheLastTopItIsNamedWith) {
    const auto named = [](std::int32_t ct, std::vector<std::uint64_t> ids) {
        Zjpbt_Segment s = Piece(0, ct, ct, 0);
        s.columnIds = std::move(ids);
        s.sectionPositions.assign(s.columnIds.size(), sys::Point2d{0, 0});
        return s;
    };
    std::vector<ZjpbtSegmentList> lists;
    // Ids 100.. stand at tops 100 000 + id, above every column of the cases below.
    for (std::uint64_t c = 0; c < 20; ++c)
        lists.push_back({named(static_cast<std::int32_t>(100000 + 100 + c), {100 + c})});
    // 7 named thrice at 3 000, then once at 1 000: 1 000.
    lists.push_back({named(3000, {7, 7, 7})});
    // 3 and 8 in one piece at 5 000, 3 again after 8; then 8 twice at 2 000: 3 at 5 000, 8 at 2 000.
    lists.push_back({named(5000, {3, 8, 3}), named(4000, {9})});
    for (std::uint64_t c = 20; c < 40; ++c)
        lists.push_back({named(static_cast<std::int32_t>(100000 + 100 + c), {100 + c})});
    lists.push_back({named(1000, {7}), named(2000, {8, 8})});
    // 9 at 4 000 first, then at 6 000 with 5 around it: 5 and 9 at 6 000, 5 before 9.
    lists.push_back({named(6000, {9, 5, 9, 9})});
    // No room past the last stack: a look past it reads outside the array.
    lists.shrink_to_fit();
    std::vector<std::uint64_t> expected = {7, 8, 3, 5, 9};
    for (std::uint64_t c = 0; c < 40; ++c)
        expected.push_back(100 + c);
    EXPECT_EQ(WriteBackOrder(lists), expected);
}

TEST(ZjpbtLayout, ALongFloorNameIsCutToItsRoom) {
    EXPECT_EQ(ZjpbtFloorLabel(std::wstring(30, L'层')).size(), 19u);
    EXPECT_EQ(ZjpbtFloorLabel(L"3层"), L"3层");
}

} // namespace
} // namespace pellimor
