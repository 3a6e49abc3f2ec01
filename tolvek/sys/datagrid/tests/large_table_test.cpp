// A table of 100 000 rows: painting asks only for the rows in view, the vertical thumb drags
// through the whole table, and the wheel scrolls three rows a notch and stops at both ends.
#include "d2d_grid_fixture.h"

namespace d2dgridtest {
namespace {

constexpr int kRows = 100000;

class LargeTable : public D2DGridTest {
protected:
    // 8 columns of 80 and rows of 24 in a 600 x 400 window: 15 rows fit below the header.
    Grid& ShowLarge() {
        model_ = &Model(kRows, 8);
        return Show(model_);
    }
    // The vertical thumb's centre, in client pixels.
    POINT ThumbCentre() {
        Grid::ScrollV& v = grid_->GetScrollV();
        return POINT{static_cast<LONG>(v.left + v.width / 2), static_cast<LONG>(v.top + v.height / 2)};
    }
    TableModel* model_ = nullptr;
};

TEST_F(LargeTable, APaintAsksOnlyForTheRowsInView) {
    Grid& grid = ShowLarge();
    grid.SetFirstRow(50000);
    model_->ResetAsked();
    grid.Refresh();
    ASSERT_FALSE(model_->askedRows.empty());
    EXPECT_EQ(*model_->askedRows.begin(), 50000);
    EXPECT_LE(*model_->askedRows.rbegin(), 50000 + 16);
    EXPECT_EQ(grid.LastPainted().row, 50000 + 15);
    EXPECT_EQ(grid.LastInView().row, 50000 + 14); // the 16th row runs past the bottom
    EXPECT_LT(model_->askedCount, 2000);
}

TEST_F(LargeTable, TheVerticalThumbIsShortestAndFollowsTheFirstRow) {
    Grid& grid = ShowLarge();
    grid.Refresh();
    Grid::ScrollV& v = grid.GetScrollV();
    EXPECT_FLOAT_EQ(v.width, 6);
    EXPECT_FLOAT_EQ(v.height, 65);
    EXPECT_FLOAT_EQ(v.left, 600 - 3 - 6);
    EXPECT_FLOAT_EQ(v.top, 3);
    grid.SetFirstRow(kRows - 1);
    EXPECT_FLOAT_EQ(v.top, 400 - 3 - 65);
}

// Pressing the thumb and moving it by d pixels shows the row that the thumb's place names:
// (top - 3) / (400 - 6 - 65) of the 99 999 rows after the first.
TEST_F(LargeTable, DraggingTheThumbScrollsThroughTheWholeTable) {
    Grid& grid = ShowLarge();
    grid.Refresh();
    const POINT start = ThumbCentre();
    struct Case {
        int moved;
        int firstRow;
    };
    const Case cases[] = {{100, 30394}, {329, kRows - 1}, {5000, kRows - 1}, {164, 49847}, {-500, 0}, {0, 0}};
    Press(start.x, start.y);
    EXPECT_EQ(grid.ActiveView(), &grid.GetScrollV());
    for (const Case& c : cases) {
        MoveTo(start.x, start.y + c.moved);
        EXPECT_EQ(grid.GetFirstRow(), c.firstRow) << "moved " << c.moved;
        // While dragged, the thumb follows the mouse, held inside its track.
        EXPECT_FLOAT_EQ(grid.GetScrollV().top, std::clamp(3.0f + static_cast<float>(c.moved), 3.0f, 332.0f));
    }
    MoveTo(start.x, start.y + 329);
    Release();
    EXPECT_EQ(grid.ActiveView(), nullptr);
    EXPECT_EQ(grid.GetFirstRow(), kRows - 1);
    // The last row shows at the top, and the rows painted end with it.
    EXPECT_EQ(grid.LastPainted().row, kRows - 1);
    auto picture = Paint();
    EXPECT_EQ(grid.RowAt(24 + 5), kRows - 1);
    EXPECT_EQ(grid.RowAt(24 + 30), -2);
}

TEST_F(LargeTable, TheWheelScrollsThreeRowsANotchAndStopsAtTheEnds) {
    Grid& grid = ShowLarge();
    const POINT centre = CellCentre(2, 3);
    Wheel(centre.x, centre.y, -WHEEL_DELTA);
    EXPECT_EQ(grid.GetFirstRow(), 3);
    Wheel(centre.x, centre.y, -WHEEL_DELTA);
    Wheel(centre.x, centre.y, -3 * WHEEL_DELTA); // one message, one step, whatever its size
    EXPECT_EQ(grid.GetFirstRow(), 9);
    Wheel(centre.x, centre.y, WHEEL_DELTA);
    EXPECT_EQ(grid.GetFirstRow(), 6);
    grid.SetFirstRow(kRows - 2);
    Wheel(centre.x, centre.y, -WHEEL_DELTA);
    EXPECT_EQ(grid.GetFirstRow(), kRows - 1);
    Wheel(centre.x, centre.y, -WHEEL_DELTA);
    EXPECT_EQ(grid.GetFirstRow(), kRows - 1);
    grid.SetFirstRow(1);
    Wheel(centre.x, centre.y, WHEEL_DELTA);
    EXPECT_EQ(grid.GetFirstRow(), 0);
    EXPECT_EQ(grid.FirstVisible().column, 0); // the wheel never scrolls columns
}

TEST_F(LargeTable, KeysWalkDownPastTheBottomAndTheViewFollows) {
    Grid& grid = ShowLarge();
    Click(CellCentre(1, 13).x, CellCentre(1, 13).y);
    ASSERT_EQ(grid.CurrentCell(), CellPos::At(1, 13));
    for (int i = 0; i < 4; ++i)
        Key(VK_DOWN);
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(1, 17));
    EXPECT_EQ(grid.LastInView().row, 17);
    EXPECT_EQ(grid.GetFirstRow(), 3);
}

} // namespace
} // namespace d2dgridtest
