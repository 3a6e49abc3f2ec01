// The sketch value editor of the table grid (null driver): a press on an editable value opens
// it with its text selected and typing replaces it; Enter, Tab, a press elsewhere and the
// loss of focus commit a changed text only; Tab walks the values by tag and on to the next
// cell; rotated values; labels that are not editable; a cell scrolled out of view.
#include <gtest/gtest.h>

#include "tolvek/ui/grid/data_view.h"
#include "tolvek/ui/grid/tests/grid_fixture.h"
#include "tolvek/ui/grid/text_box_view.h"

namespace {

using gridtest::Capture;
using gridtest::Near;
using gridtest::Pump;
using gridtest::TableModel;

class GridSketchTest : public gridtest::GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        model_.widths.assign(3, 120);
        model_.heights.assign(30, 40);
        for (int row : {1, 3})
            model_.kinds[{1, row}] = 2;
        model_.kinds[{2, 1}] = 2;
        model_.sketches[{1, 1}] = {
            {L"3600", 60, 12, 0, 5, 256}, {L"250", 60, 30, 0, 5, 257}, {L"L1", 15, 20, 0, 5, 0x201}};
        model_.sketches[{2, 1}] = {{L"900", 60, 20, 0, 5, 256}};
        model_.sketches[{1, 3}] = {{L"12345", 60, 20, 90, 5, 256}};
    }
    // Screen point of a sketch position (cell units) in a cell of the first rows.
    POINT At(int column, int row, float x, float y) const {
        return POINT{40 + 120 * column + static_cast<int>(x), 24 + 40 * row + static_cast<int>(y)};
    }
    void Press(POINT p) { Click(grid_.Hwnd(), p.x, p.y); }
    bool Open() const { return grid_.GetActiveView() == &editor(); }
    const ui::DataGridView::TextBoxView& editor() const {
        return const_cast<ui::DataGridView&>(grid_).GetTextBoxView();
    }
    std::vector<std::string> Values() const { return model_.Entries("SetSketchValue"); }

    TableModel model_{30, 3};
    ui::DataGridView grid_;
};

TEST_F(GridSketchTest, APressSelectsTheValueTypingReplacesItAndEnterCommits) {
    ShowGrid(grid_, &model_, 500, 300);
    Press(At(1, 1, 60, 12));
    ASSERT_TRUE(Open());
    EXPECT_EQ(editor().text, L"3600");
    EXPECT_EQ(editor().tag, 256);
    EXPECT_EQ(editor().anchor, 0);
    EXPECT_EQ(editor().caret, 4);
    EXPECT_TRUE(editor().visible);

    // The value under the editor is left out of the cell's own painting: no navy text there,
    // the editor's red text instead.
    auto picture = Capture(grid_.Hwnd());
    const POINT c = At(1, 1, 60, 12);
    EXPECT_EQ(picture->Count(c.x - 20, c.y - 8, c.x + 20, c.y + 8,
                             [](std::uint32_t p) { return Near(p, 0x000080, 40); }),
              0);
    EXPECT_GT(picture->Count(c.x - 20, c.y - 8, c.x + 20, c.y + 8,
                             [](std::uint32_t p) { return Near(p, 0xFF0000, 60); }),
              10);

    Type(L"5");
    EXPECT_EQ(editor().text, L"5");
    EXPECT_EQ(editor().caret, 1);
    Key(VK_RETURN);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Values(), (std::vector<std::string>{"SetSketchValue 5 1 1 256"}));
    EXPECT_EQ(grid_.GetCurrentCell(), (ui::DataGridView::CellPos{1, 1})); // Enter went to the editor

    // Opened again and closed by Enter without a change: nothing is sent.
    model_.Take();
    Press(At(1, 1, 60, 30));
    ASSERT_TRUE(Open());
    EXPECT_EQ(editor().text, L"250");
    Key(VK_RETURN);
    EXPECT_TRUE(Values().empty());
}

TEST_F(GridSketchTest, TheKeysEditTheValue) {
    ShowGrid(grid_, &model_, 500, 300);
    Press(At(1, 1, 60, 12));
    ASSERT_TRUE(Open());
    struct Step {
        UINT key;
        wchar_t character; // typed instead of a key when not 0
        const wchar_t* text;
        int caret;
    };
    const Step steps[] = {
        {VK_LEFT, 0, L"3600", 0}, {VK_RIGHT, 0, L"3600", 1}, {VK_DELETE, 0, L"300", 1},
        {0, L'\b', L"00", 0},     {0, L'\b', L"00", 0},      {VK_RIGHT, 0, L"00", 1},
        {0, L'.', L"0.0", 2},     {VK_RIGHT, 0, L"0.0", 3},  {VK_RIGHT, 0, L"0.0", 3},
    };
    for (const Step& s : steps) {
        if (s.character != 0)
            Type(std::wstring(1, s.character));
        else
            Key(s.key);
        EXPECT_EQ(editor().text, s.text) << s.key << " " << static_cast<int>(s.character);
        EXPECT_EQ(editor().caret, s.caret) << s.key << " " << static_cast<int>(s.character);
        EXPECT_EQ(editor().anchor, s.caret);
    }
    // A tab or line-feed character is not the editor's.
    auto& view = grid_.GetTextBoxView();
    EXPECT_FALSE(view.OnChar(L'\t'));
    EXPECT_FALSE(view.OnChar(L'\n'));
    EXPECT_EQ(editor().text, L"0.0");
    Key(VK_RETURN);
    EXPECT_EQ(Values(), (std::vector<std::string>{"SetSketchValue 0.0 1 1 256"}));
}

TEST_F(GridSketchTest, TabWalksTheValuesByTagAndOnToTheNextCell) {
    ShowGrid(grid_, &model_, 500, 300);
    Press(At(1, 1, 60, 12));
    ASSERT_TRUE(Open());
    Type(L"1");
    Key(VK_TAB);
    ASSERT_TRUE(Open());
    EXPECT_EQ(editor().text, L"250");
    EXPECT_EQ(editor().tag, 257);
    EXPECT_EQ(editor().anchor, 0);
    EXPECT_EQ(editor().caret, 3);
    EXPECT_EQ(Values(), (std::vector<std::string>{"SetSketchValue 1 1 1 256"}));

    // Past the last value: the next cell, whose value tagged 256 opens.
    Type(L"2");
    Key(VK_TAB);
    EXPECT_EQ(Values(), (std::vector<std::string>{"SetSketchValue 1 1 1 256", "SetSketchValue 2 1 1 257"}));
    EXPECT_EQ(grid_.GetCurrentCell(), (ui::DataGridView::CellPos{1, 2}));
    ASSERT_TRUE(Open());
    EXPECT_EQ(editor().column, 2);
    EXPECT_EQ(editor().text, L"900");
}

TEST_F(GridSketchTest, LabelsAndEmptyPlacesDoNotOpenAndRotatedValuesAreHitWhereTheyAreDrawn) {
    ShowGrid(grid_, &model_, 500, 300);
    Press(At(1, 1, 15, 20)); // the label "L1": tag 0x201 lacks 0x100
    EXPECT_FALSE(Open());
    EXPECT_EQ(grid_.GetActiveView(), static_cast<ui::DataGridView::ViewObject*>(&grid_.GetDataView()));
    Press(At(1, 1, 110, 36)); // nothing there
    EXPECT_FALSE(Open());

    // "12345" turned 90 degrees about (60, 20): its fourth character lies 15 below.
    Press(At(1, 3, 60, 35));
    ASSERT_TRUE(Open());
    EXPECT_EQ(editor().text, L"12345");
    EXPECT_EQ(editor().angle, 90);
    // A press inside the open value moves the caret; the value stays open.
    Press(At(1, 3, 60, 35));
    EXPECT_TRUE(Open());
    EXPECT_GT(editor().caret, 1);
    EXPECT_LT(editor().caret, 5);
    EXPECT_EQ(editor().anchor, editor().caret);
    // Where the text would lie unturned there is nothing of it.
    Press(At(1, 3, 75, 20));
    EXPECT_FALSE(Open());
    EXPECT_TRUE(Values().empty());
}

TEST_F(GridSketchTest, APressElsewhereOrTheLossOfFocusCommitsButNotWhileTheCellIsOutOfView) {
    ShowGrid(grid_, &model_, 500, 300);
    Press(At(1, 1, 60, 12));
    Type(L"7");
    Press(At(0, 4, 60, 20));
    EXPECT_FALSE(Open());
    EXPECT_EQ(Values(), (std::vector<std::string>{"SetSketchValue 7 1 1 256"}));

    model_.Take();
    Press(At(1, 1, 60, 12));
    Type(L"8");
    SetFocus(host_.Hwnd());
    Pump();
    EXPECT_FALSE(Open());
    EXPECT_EQ(Values(), (std::vector<std::string>{"SetSketchValue 8 1 1 256"}));

    // Scrolled so that the edited cell is not painted: a press elsewhere goes to the cells and
    // commits nothing.
    model_.Take();
    Press(At(1, 1, 60, 12));
    Type(L"9");
    for (int i = 0; i < 2; ++i)
        SendMessageW(grid_.Hwnd(), WM_VSCROLL, SB_LINEDOWN,
                     reinterpret_cast<LPARAM>(grid_.VerticalBar().Hwnd()));
    UpdateWindow(grid_.Hwnd());
    ASSERT_FALSE(editor().visible);
    Press(At(0, 3, 60, 20));
    EXPECT_TRUE(Values().empty());
    EXPECT_EQ(grid_.GetCurrentCell(), (ui::DataGridView::CellPos{5, 0}));
}

} // namespace
