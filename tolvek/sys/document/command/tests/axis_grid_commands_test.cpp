// The axis grid commands through the document with injected input, in a view of 50 mm per
// pixel: a standard grid placed at a pick, a line offset or moved by a typed distance on the
// cursor's side or by a pick, the bounds of a typed distance, and a move that the grid
// refuses, which undo takes back.
#include <cmath>
#include <string>

#include "tolvek/sys/builtin/zr_axis_grid.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/command/tests/edit_fixture.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_point.h"

namespace {

using namespace edittest;
using sys::Point2d;

constexpr double kGridScale = 50.0;

POINT GridPixel(double x, double y) {
    return POINT{static_cast<LONG>(std::lround(kWidth / 2 + x / kGridScale)),
                 static_cast<LONG>(std::lround(kHeight / 2 - y / kGridScale))};
}

class AxisGridCommands : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        document_->View()->scale = kGridScale;
    }
    void ClickGrid(double x, double y, UINT button = VK_LBUTTON) {
        const POINT p = GridPixel(x, y);
        Click(p.x, p.y, button);
        ASSERT_TRUE(WaitForPresses(++presses_));
    }
    void MoveOver(double x, double y) {
        const POINT p = GridPixel(x, y);
        MoveTo(p.x, p.y);
        ASSERT_TRUE(doctest::PumpUntil([&] {
            POINT at{};
            GetCursorPos(&at);
            return at.x == p.x && at.y == p.y;
        }));
    }
    // A grid of 6 by 3 lines with its origin at (-8000, -3000): vertical lines 1 to 6 at
    // x = -8000, -5000, ..., horizontal lines A to C at y = -3000, 0, 3000.
    std::uint64_t AddGrid() {
        sys::ZrAxisGrid grid(Point2d(-8000, -3000), 0.0, 6, 3);
        return AddObject(grid);
    }
    // Runs the command on line 2 (x = -5000), answering the position prompt with the text
    // typed while the cursor is over (sideX, -1500).
    void OffsetLineTwo(const char* command, const std::wstring& typed, double sideX) {
        document_->RunCommandByName(command);
        sys::Tool_GetEntity* tool = WaitFor<sys::Tool_GetEntity>();
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->PromptText(), L"选择轴网");
        ClickGrid(-5000, -1500);
        sys::Tool_GetPoint* point = WaitFor<sys::Tool_GetPoint>();
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(std::wstring(point->PromptText()), L"指定位置(可输入距离)");
        MoveOver(sideX, -1500);
        Type(typed);
        ASSERT_TRUE(WaitIdle());
    }
    // The x of the vertical line labelled so, or NAN.
    double LineX(const sys::ZrAxisGrid& grid, const wchar_t* label) {
        for (int i = 0; i < static_cast<int>(grid.Lines().size()); ++i) {
            if (grid.LineLabel(i) != label) continue;
            Point2d a, b;
            double bulge = 0;
            if (grid.GetLine(i, a, b, bulge) == 1 && a.x == b.x) return a.x;
        }
        return NAN;
    }
    void EraseDirect(std::uint64_t handle) {
        sys::Transaction* t = document_->GetInDatabase()->BeginTransaction();
        t->GetObject(handle, true)->SetErased();
        t->Commit();
    }
    int CountLabel(const sys::ZrAxisGrid& grid, const wchar_t* label) {
        int n = 0;
        for (int i = 0; i < static_cast<int>(grid.Lines().size()); ++i)
            n += grid.LineLabel(i) == label ? 1 : 0;
        return n;
    }
};

TEST_F(AxisGridCommands, InputPlacesAStandardGridAtThePick) {
    document_->RunCommandByName("AxisGridInput");
    sys::Tool_GetPoint* tool = WaitFor<sys::Tool_GetPoint>();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(std::wstring(tool->PromptText()), L"指定插入点");
    ClickGrid(-5000, -2500);
    ASSERT_TRUE(WaitIdle());
    const auto listed = Listed();
    ASSERT_EQ(listed.size(), 1u);
    const auto* grid = Stored<sys::ZrAxisGrid>(listed[0]);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Origin().x, -5000.0);
    EXPECT_EQ(grid->Origin().y, -2500.0);
    EXPECT_EQ(grid->Lines().size(), 9u);
}

// Anything but a pick at "指定插入点" ends the command without a grid, typed coordinates too;
// nothing is said.
TEST_F(AxisGridCommands, ATypedTextAtTheInsertionPointEndsTheCommand) {
    for (const wchar_t* typed : {L"0,0", L"abc", L"3000"}) {
        const std::size_t said = App().Prompts().size();
        document_->RunCommandByName("AxisGridInput");
        ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
        MoveOver(-5000, -2500);
        Type(typed);
        ASSERT_TRUE(WaitIdle());
        EXPECT_TRUE(Listed().empty()) << std::wstring(typed).size();
        EXPECT_EQ(App().Prompts().size(), said);
    }
}

// The typed distance is its decimal value cut to an integer, used when it lies above 0 and
// below 20000 either way, on the cursor's side (a negative one on the other side). Line 2 lies
// at x = -5000, its normal pointing to -x; the cursor is over (sideX, -1500).
TEST_F(AxisGridCommands, OffsetAndMoveByATypedDistanceOnTheCursorsSide) {
    struct Case {
        const char* command;
        std::wstring typed;
        double sideX;
        double expectedX; // NAN: nothing added
        bool removes;
    };
    const Case cases[] = {
        {"AxisGridOffset", L"1500", -6000, -6500, false},   // the side of -x
        {"AxisGridOffset", L"1500.7", -4000, -3500, false}, // cut to 1500
        {"AxisGridOffset", L"1500ab", -4000, -3500, false}, // the number at the start
        {"AxisGridOffset", L"19999", -4000, 14999, false},  // -5000 + 19999
        // A negative distance lies away from the cursor's side: -5000 - 1500.
        {"AxisGridOffset", L"-1500", -4000, -6500, false},
        {"AxisGridMove", L"-19999", -6000, 14999, true}, // -5000 + 19999
        // Typed coordinates are no point here: "-3500,-1500" is the distance -3500, away from
        // the cursor's side at -6000, so the line goes to -5000 + 3500.
        {"AxisGridOffset", L"-3500,-1500", -6000, -1500, false},
        {"AxisGridMove", L"1500", -4000, -3500, true},
    };
    for (const Case& c : cases) {
        const std::uint64_t handle = AddGrid();
        OffsetLineTwo(c.command, c.typed, c.sideX);
        const auto* grid = Stored<sys::ZrAxisGrid>(handle);
        ASSERT_NE(grid, nullptr);
        const std::size_t expectedLines = 9 + (std::isnan(c.expectedX) ? 0 : 1) - (c.removes ? 1 : 0);
        EXPECT_EQ(grid->Lines().size(), expectedLines)
            << c.command << " " << std::string(c.typed.begin(), c.typed.end());
        if (!std::isnan(c.expectedX)) {
            EXPECT_EQ(CountLabel(*grid, L"2"), c.removes ? 1 : 2)
                << "the new line takes the picked one's label";
            bool found = false;
            for (int i = 0; i < static_cast<int>(grid->Lines().size()); ++i) {
                Point2d a, b;
                double bulge = 0;
                if (grid->LineLabel(i) == L"2" && grid->GetLine(i, a, b, bulge) == 1 && a.x == c.expectedX)
                    found = true;
            }
            EXPECT_TRUE(found) << c.command << " " << std::string(c.typed.begin(), c.typed.end());
        }
        EraseDirect(handle); // the next case starts with one grid again
    }
}

// A typed distance of 20000 or more either way, of nothing, or no number ends the command
// without a word: the grid keeps its lines, and a move removes nothing.
TEST_F(AxisGridCommands, ATypedDistanceOutOfRangeOrNoNumberChangesNothing) {
    struct Case {
        const char* command;
        std::wstring typed;
    };
    const Case cases[] = {
        {"AxisGridOffset", L"20000"}, {"AxisGridOffset", L"-20000"},     {"AxisGridOffset", L"0"},
        {"AxisGridOffset", L"0.9"},   {"AxisGridOffset", L"abc"},        {"AxisGridOffset", L""},
        {"AxisGridOffset", L"1e999"}, {"AxisGridOffset", L"3000000000"}, {"AxisGridMove", L"30000"},
        {"AxisGridMove", L"abc"},
    };
    for (const Case& c : cases) {
        const std::uint64_t handle = AddGrid();
        const std::size_t said = App().Prompts().size();
        OffsetLineTwo(c.command, c.typed, -4000);
        const auto* grid = Stored<sys::ZrAxisGrid>(handle);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->Lines().size(), 9u) << c.command << " " << std::string(c.typed.begin(), c.typed.end());
        EXPECT_EQ(LineX(*grid, L"2"), -5000.0) << c.command;
        EXPECT_EQ(App().Prompts().size(), said) << c.command;
        EraseDirect(handle);
    }
}

TEST_F(AxisGridCommands, AMoveTheGridRefusesRemovesTheLineAndUndoBringsItBack) {
    const std::uint64_t handle = AddGrid();
    const std::size_t chain = Stored<sys::ZrAxisGrid>(handle)->Dimensions().size();
    // Line 2 moved 3000 towards line 1 would lie on it: refused, the old line is gone.
    OffsetLineTwo("AxisGridMove", L"3000", -6000);
    const auto* grid = Stored<sys::ZrAxisGrid>(handle);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Lines().size(), 8u);
    EXPECT_EQ(CountLabel(*grid, L"2"), 0);
    // Its dimensions go with it once the grid is stored: the spans 1-2 and 2-3 along the top
    // and along the bottom become one 1-3 each, two segments fewer, not a chain that still
    // stops at line 2.
    EXPECT_EQ(grid->Dimensions().size(), chain - 2);
    ASSERT_TRUE(document_->Undo());
    grid = Stored<sys::ZrAxisGrid>(handle);
    EXPECT_EQ(grid->Lines().size(), 9u);
    EXPECT_EQ(LineX(*grid, L"2"), -5000.0);
}

TEST_F(AxisGridCommands, APickSetsTheDistance) {
    const std::uint64_t handle = AddGrid();
    document_->RunCommandByName("AxisGridOffset");
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    ClickGrid(-5000, -1500);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    ClickGrid(-3000, -1500);
    ASSERT_TRUE(WaitIdle());
    const auto* grid = Stored<sys::ZrAxisGrid>(handle);
    EXPECT_EQ(grid->Lines().size(), 10u);
    EXPECT_EQ(CountLabel(*grid, L"2"), 2);
}

TEST_F(AxisGridCommands, APickOnTheLineItselfOrACancelChangesNothing) {
    const std::uint64_t handle = AddGrid();
    for (const UINT button : {static_cast<UINT>(VK_LBUTTON), static_cast<UINT>(VK_RBUTTON)}) {
        document_->RunCommandByName("AxisGridMove");
        ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
        ClickGrid(-5000, -1500);
        ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
        ClickGrid(-5000, 1500, button);
        ASSERT_TRUE(WaitIdle());
        const auto* grid = Stored<sys::ZrAxisGrid>(handle);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->Lines().size(), 9u) << button;
        EXPECT_EQ(LineX(*grid, L"2"), -5000.0) << button;
    }
}

} // namespace
