// The property grid's rows on a real window (null driver): categories with collapsible
// children, the expander box under injected clicks, the splitter drag, and scrolling by the
// bar and the wheel.
#include <cmath>

#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/propgrid/tests/propgrid_fixture.h"

namespace {

using pgtest::Click;
using pgtest::MoveTo;
using pgtest::PropertyGridTest;
using pgtest::Pump;
using pgtest::TestProperty;

class PropertyGridRowsTest : public PropertyGridTest {
protected:
    // The centre of a row's expander box (the row at the given place from the top).
    POINT ExpanderCentre(int shownPlace, int depth) {
        const float scale = ui::UiScale();
        const int r = grid_.RowHeight();
        const int e = static_cast<int>(11 * scale);
        const int left = r + 1 + static_cast<int>(25 * scale) * depth + static_cast<int>(6 * scale);
        const int top = shownPlace * r + (r - e) / 2;
        return POINT{left + e / 2, top + e / 2};
    }
    int RowTop(int row) {
        RECT cell{};
        return grid_.GetRowRect(row, &cell) < 0 ? -1 : static_cast<int>(cell.top);
    }
};

TEST_F(PropertyGridRowsTest, CategoriesHoldTheirChildrenDepthFirst) {
    TestProperty general(L"General", L"", TestProperty::kTitle);
    TestProperty name(L"Name", L"KL1", TestProperty::kText);
    TestProperty grade(L"Grade", L"C30", TestProperty::kList);
    TestProperty rebar(L"Rebar", L"", TestProperty::kTitle);
    TestProperty top(L"Top", L"2C25", TestProperty::kText);
    TestProperty bottom(L"Bottom", L"3C25", TestProperty::kText);
    TestProperty stirrup(L"Stirrup", L"A8@100", TestProperty::kText);
    general.children = {&name, &grade};
    rebar.children = {&top, &bottom};
    bottom.children = {&stirrup};
    rebar.collapsed = true;
    ShowGrid({&general, &rebar});

    const int r = grid_.RowHeight();
    ASSERT_GT(r, 0);
    EXPECT_EQ(r, static_cast<int>(grid_.TextHeight() * 1.8));
    ASSERT_EQ(grid_.RowCount(), 7);
    const TestProperty* order[] = {&general, &name, &grade, &rebar, &top, &bottom, &stirrup};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(grid_.RowProperty(i), order[i]) << i;
    EXPECT_TRUE(grid_.IsRowCollapsed(3));

    // Rows under the collapsed category have no place; the rest follow one another.
    const int expectedTops[] = {0, r, 2 * r, 3 * r, -1, -1, -1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(RowTop(i), expectedTops[i]) << i;
    bool onExpander = true;
    EXPECT_EQ(grid_.RowAt(5, 3 * r + r / 2, &onExpander, nullptr), 3);
    EXPECT_FALSE(onExpander);
    EXPECT_EQ(grid_.RowAt(5, 4 * r + 1, nullptr, nullptr), -1);

    // A click on the box opens the category and selects it; a title row gets no editor.
    const POINT box = ExpanderCentre(3, 0);
    EXPECT_EQ(grid_.RowAt(box.x, box.y, &onExpander, nullptr), 3);
    EXPECT_TRUE(onExpander);
    Click(grid_.Hwnd(), box.x, box.y);
    EXPECT_FALSE(grid_.IsRowCollapsed(3));
    const int openTops[] = {0, r, 2 * r, 3 * r, 4 * r, 5 * r, 6 * r};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(RowTop(i), openTops[i]) << i;
    EXPECT_EQ(grid_.SelectedRow(), 3);
    EXPECT_FALSE(Shown(grid_.EditBox()));
    EXPECT_FALSE(Shown(grid_.ValueButton()));
    EXPECT_EQ(r_.Take(), (std::vector<std::string>{"selected Rebar"}));

    // Collapsing a child's parent hides the grandchild only.
    const POINT childBox = ExpanderCentre(5, 1);
    Click(grid_.Hwnd(), childBox.x, childBox.y);
    EXPECT_TRUE(grid_.IsRowCollapsed(5));
    EXPECT_EQ(RowTop(6), -1);
    EXPECT_EQ(grid_.SelectedRow(), 5);
}

TEST_F(PropertyGridRowsTest, CollapsingTheParentOfTheSelectedChildSelectsTheParent) {
    TestProperty beam(L"Beam", L"KL1", TestProperty::kText);
    TestProperty grade(L"Grade", L"C30", TestProperty::kList);
    grade.choices = {L"C25", L"C30"};
    beam.children = {&grade};
    ShowGrid({&beam});

    ClickValue(1);
    ASSERT_EQ(grid_.SelectedRow(), 1);
    EXPECT_TRUE(Shown(grid_.ValueButton()));
    EXPECT_FALSE(Shown(grid_.EditBox()));

    const POINT box = ExpanderCentre(0, 0);
    Click(grid_.Hwnd(), box.x, box.y);
    EXPECT_TRUE(grid_.IsRowCollapsed(0));
    EXPECT_EQ(grid_.SelectedRow(), 0);
    EXPECT_FALSE(Shown(grid_.ValueButton()));
    ASSERT_TRUE(Shown(grid_.EditBox()));
    EXPECT_EQ(Text(grid_.EditBox().Hwnd()), L"KL1");
    EXPECT_EQ(r_.Take(), (std::vector<std::string>{"selected Grade", "selected Beam"}));
}

TEST_F(PropertyGridRowsTest, SplitterDragStopsAtTwoRowsFromTheLeftAndAtTheButtonColumn) {
    TestProperty a(L"A", L"1", TestProperty::kText);
    TestProperty b(L"B", L"2", TestProperty::kText);
    ShowGrid({&a, &b}, 400, 300);
    const int r = grid_.RowHeight();
    const int x0 = r + 1;
    EXPECT_EQ(grid_.SplitterX(), x0 + (400 - x0) * 50 / 100);
    // A width at which the far-left share, r / (R - r - 1) * 100, lies just above 6: a
    // splitter stopped one pixel further left would give 5.
    const int right = r + 1 + r * 1000 / 61;
    grid_.SetBounds(10, 10, right, 300);
    pgtest::Pump();
    EXPECT_EQ(grid_.SplitterX(), x0 + (right - x0) * 50 / 100);

    // Pressing next to the splitter starts the drag and puts the pointer onto it.
    const int s = grid_.SplitterX();
    MoveTo(grid_.Hwnd(), s + 1, 5);
    Pump();
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_SIZEWE));
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Pump();
    POINT pointer{};
    GetCursorPos(&pointer);
    ScreenToClient(grid_.Hwnd(), &pointer);
    EXPECT_EQ(pointer.x, s);

    MoveTo(grid_.Hwnd(), 0, 5);
    Pump();
    const int farLeft = static_cast<int>(static_cast<float>(r) / static_cast<float>(right - r - 1) * 100.0f);
    EXPECT_EQ(farLeft, 6);
    EXPECT_EQ(grid_.SplitterShare(), farLeft);

    MoveTo(grid_.Hwnd(), right - 1, 5);
    Pump();
    const int widest = right - r;
    EXPECT_EQ(grid_.SplitterShare(),
              static_cast<int>(static_cast<float>(widest - r - 1) / static_cast<float>(widest - 1) * 100.0f));
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();

    // After the release, moves change nothing.
    const int share = grid_.SplitterShare();
    MoveTo(grid_.Hwnd(), 150, 5);
    Pump();
    EXPECT_EQ(grid_.SplitterShare(), share);
}

TEST_F(PropertyGridRowsTest, ScrollBarRangeWheelAndScrolledPastTheEnd) {
    std::vector<std::unique_ptr<TestProperty>> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back(std::make_unique<TestProperty>(L"Row" + std::to_wstring(i), std::to_wstring(i),
                                                      TestProperty::kText));
    grid_.SetFont(L"宋体", 9);
    grid_.SetBounds(10, 10, 300, 300);
    for (auto& p : rows)
        grid_.AddProperty(p.get());
    Show({&grid_});
    const int r = grid_.RowHeight();
    ASSERT_GT(r, 0);
    ASSERT_GT(30 * r, 300);

    // Thirty rows in 300 pixels: a 16 pixel bar at the right with range 0 .. 30r, page 300.
    ui::VScrollBar& bar = grid_.VerticalBar();
    ASSERT_TRUE(Shown(bar));
    RECT barRect{};
    GetWindowRect(bar.Hwnd(), &barRect);
    POINT corner{barRect.left, barRect.top};
    ScreenToClient(grid_.Hwnd(), &corner);
    EXPECT_EQ(corner.x, 300 - 16);
    EXPECT_EQ(barRect.right - barRect.left, 16);
    EXPECT_EQ(barRect.bottom - barRect.top, 300);
    SCROLLINFO info{};
    info.fMask = SIF_ALL;
    bar.GetInfo(&info);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 30 * r);
    EXPECT_EQ(info.nPage, 300u);
    EXPECT_EQ(info.nPos, 0);
    // The value column ends at the bar.
    const int x0 = r + 1;
    EXPECT_EQ(grid_.SplitterX(), x0 + (300 - 16 - x0) * 50 / 100);

    // A wheel notch down shows one row more at the bottom; the selected row's editor goes
    // with its row out of view.
    Click(grid_.Hwnd(), 50, 5);
    ASSERT_EQ(grid_.SelectedRow(), 0);
    ASSERT_TRUE(Shown(grid_.EditBox()));
    PlatformInjectMouseWheel(-120, 0);
    Pump();
    EXPECT_EQ(grid_.FirstShownRow(), 1);
    bar.GetInfo(&info);
    EXPECT_EQ(info.nPos, r);
    EXPECT_EQ(grid_.RowAt(50, 1, nullptr, nullptr), 1);
    EXPECT_FALSE(Shown(grid_.EditBox()));
    PlatformInjectMouseWheel(120, 0);
    Pump();
    EXPECT_EQ(grid_.FirstShownRow(), 0);

    // Further notches stop at the end: position total - page, the rows scrolled out rounded up.
    for (int i = 0; i < 40; ++i)
        PlatformInjectMouseWheel(-120, 0);
    Pump();
    const int last = 30 * r - 300;
    bar.GetInfo(&info);
    EXPECT_EQ(info.nPos, last);
    EXPECT_EQ(grid_.FirstShownRow(), (last + r - 1) / r);

    // A taller window, scrolled to the end, keeps the last row at the bottom.
    const int taller = 300 + r / 2;
    grid_.SetBounds(10, 10, 300, taller);
    Pump();
    EXPECT_EQ(grid_.FirstShownRow(), (30 * r - taller) / r);
    bar.GetInfo(&info);
    EXPECT_EQ(info.nPos, 30 * r - taller);
    EXPECT_EQ(info.nPage, static_cast<UINT>(taller));

    // Room for every row: no bar, nothing scrolled, the value column reaches the edge.
    grid_.SetBounds(10, 10, 300, 30 * r + 4);
    Pump();
    EXPECT_FALSE(Shown(bar));
    EXPECT_EQ(grid_.FirstShownRow(), 0);
    EXPECT_EQ(grid_.SplitterX(), x0 + (300 - x0) * 50 / 100);
}

} // namespace
