// The in-place editors under injected input: a double click or a typed character starts the
// cell editor, keys and the clipboard edit its text, Enter, Tab, a press elsewhere and focus
// loss commit it (an unchanged text reports nothing), Esc drops it; read-only cells never
// edit; the title editor edits a tagged text of the title band.
#include "d2d_grid_fixture.h"

namespace d2dgridtest {
namespace {

class CellEditor : public D2DGridTest {
protected:
    Grid& ShowTable() {
        model_ = &Model(10, 5);
        model_->texts[{1, 1}] = L"abcdef";
        model_->flags[{3, 1}] = 0x8001; // read only
        model_->blocks = {Block(4, 2, 1, 2)};
        model_->texts[{1, 4}] = L"block";
        return Show(model_);
    }
    POINT Cell(int column, int row) { return CellCentre(column, row); }
    Grid::EditView& Editor() { return grid_->GetEditView(); }
    TableModel* model_ = nullptr;
};

TEST_F(CellEditor, TypingOnASelectedCellReplacesItsTextAndEnterCommits) {
    Grid& grid = ShowTable();
    Click(Cell(1, 1).x, Cell(1, 1).y);
    Type(L"42");
    ASSERT_TRUE(Editor().IsEditing());
    EXPECT_EQ(grid.ActiveView(), &Editor());
    EXPECT_EQ(Narrow(Editor().Text()), "42");
    EXPECT_EQ(Editor().CaretPosition(), 2);
    EXPECT_TRUE(Editor().CaretCreated());
    EXPECT_TRUE(model_->Take().empty());
    Key(VK_RETURN);
    EXPECT_FALSE(Editor().IsEditing());
    EXPECT_EQ(model_->Take(), std::vector<std::string>{"SetCellText 1 1 42"});
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(1, 2));
    EXPECT_EQ(grid.ActiveView(), nullptr);
    // No view is active now: typing starts nothing until a press on another cell.
    Type(L"9");
    EXPECT_FALSE(Editor().IsEditing());
    Click(Cell(2, 2).x, Cell(2, 2).y);
    Type(L"9");
    EXPECT_TRUE(Editor().IsEditing());
    Key(VK_TAB);
    EXPECT_EQ(model_->Take(), std::vector<std::string>{"SetCellText 2 2 9"});
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(3, 2));
}

TEST_F(CellEditor, ADoubleClickSelectsTheWholeTextAndKeysEditIt) {
    Grid& grid = ShowTable();
    DoubleClick(Cell(1, 1).x, Cell(1, 1).y);
    ASSERT_TRUE(Editor().IsEditing());
    EXPECT_EQ(Narrow(Editor().Text()), "abcdef");
    EXPECT_EQ(Editor().Anchor(), 0);
    EXPECT_EQ(Editor().CaretPosition(), 6);
    EXPECT_TRUE(Editor().WholeTextSelected());
    // The steps run in order on the one edit: each row gives the key (or typed character)
    // and the text, anchor and caret after it.
    struct Step {
        UINT key;
        wchar_t typed;
        const char* text;
        int anchor;
        int caret;
    };
    const Step steps[] = {
        {VK_RIGHT, 0, "abcdef", 6, 6},  // a selection collapses to its end
        {VK_RIGHT, 0, "abcdef", 6, 6},  // nothing past the end
        {VK_DELETE, 0, "abcdef", 6, 6}, // Delete at the end: nothing
        {VK_LEFT, 0, "abcdef", 5, 5},   {VK_LEFT, 0, "abcdef", 4, 4},
        {0, 8, "abcef", 3, 3}, // Backspace
        {VK_DELETE, 0, "abcf", 3, 3},   {0, L'X', "abcXf", 4, 4},
        {0, 13, "abcXf", 4, 4}, // carriage return: ignored
        {0, 1, "abcXf", 4, 4},  // other control characters: ignored
    };
    for (const Step& s : steps) {
        if (s.key)
            Key(s.key);
        else
            Type(std::wstring(1, s.typed));
        EXPECT_EQ(Narrow(Editor().Text()), s.text) << s.key << "/" << static_cast<int>(s.typed);
        EXPECT_EQ(Editor().Anchor(), s.anchor) << s.key << "/" << static_cast<int>(s.typed);
        EXPECT_EQ(Editor().CaretPosition(), s.caret) << s.key << "/" << static_cast<int>(s.typed);
    }
    // Up and Down do nothing while an editor is active.
    Key(VK_DOWN);
    EXPECT_TRUE(Editor().IsEditing());
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(1, 1));
    // Alt+Enter types a line break; the commit hands it on as "\n".
    PlatformInjectKey(VK_MENU, TRUE, 0, 0);
    Key(VK_RETURN);
    PlatformInjectKey(VK_MENU, FALSE, 0, 0);
    Pump();
    EXPECT_EQ(Narrow(Editor().Text()), "abcX\\nf");
    // A press on another cell commits and selects that cell.
    Click(Cell(2, 7).x, Cell(2, 7).y);
    EXPECT_FALSE(Editor().IsEditing());
    EXPECT_EQ(model_->Take(), std::vector<std::string>{"SetCellText 1 1 abcX\\nf"});
    EXPECT_EQ(Describe(grid.Selection()), Describe(Block(7, 1, 2, 1)));
}

TEST_F(CellEditor, DragsSelectFromAPressButNotRightAfterADoubleClick) {
    ShowTable();
    const POINT c = Cell(1, 1);
    // The double click's second press stays down while the mouse moves across the text.
    MoveTo(c.x, c.y);
    const DWORD t = NextPressTime();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, t);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, t);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, t);
    Pump();
    ASSERT_TRUE(Editor().IsEditing());
    MoveTo(c.x + 30, c.y);
    Release();
    EXPECT_EQ(Editor().Anchor(), 0);
    EXPECT_EQ(Editor().CaretPosition(), 6);
    // A new press places the caret; a drag from it selects.
    D2D1_RECT_F cell{};
    sys::HitBox hit;
    const float z = grid_->Zoom();
    const int atLeft =
        Editor().HitTest(static_cast<float>(c.x - 30) / z, static_cast<float>(c.y) / z, cell, hit);
    const int atRight =
        Editor().HitTest(static_cast<float>(c.x + 30) / z, static_cast<float>(c.y) / z, cell, hit);
    ASSERT_LT(atLeft, atRight);
    Press(c.x - 30, c.y);
    EXPECT_EQ(Editor().Anchor(), atLeft);
    EXPECT_EQ(Editor().CaretPosition(), atLeft);
    EXPECT_FALSE(Editor().WholeTextSelected());
    MoveTo(c.x + 30, c.y);
    Release();
    EXPECT_EQ(Editor().Anchor(), atLeft);
    EXPECT_EQ(Editor().CaretPosition(), atRight);
}

TEST_F(CellEditor, AnEmptiedCellShowsOnlyItsBackgroundWhileEdited) {
    ShowTable();
    DoubleClick(Cell(1, 1).x, Cell(1, 1).y);
    auto p = Paint();
    // Inside the cell (120..200 x 48..72, within the selection's frame): the edited text.
    const auto notWhite = [](std::uint32_t px) { return !Near(px, 0xFFFFFF, 2); };
    EXPECT_GT(Count(*p, 123, 51, 197, 69, notWhite), 20);
    Type(std::wstring(1, 8));
    ASSERT_EQ(Narrow(Editor().Text()), "");
    p = Paint();
    EXPECT_EQ(Count(*p, 123, 51, 197, 69, notWhite), 0);
    EXPECT_TRUE(Editor().CaretCreated());
    // Its neighbour still shows its text.
    EXPECT_GT(Count(*p, 203, 51, 277, 69, notWhite), 20);
}

TEST_F(CellEditor, EscDropsTheEditAndAnUnchangedTextReportsNothing) {
    Grid& grid = ShowTable();
    DoubleClick(Cell(1, 1).x, Cell(1, 1).y);
    Type(L"zzz");
    Key(VK_ESCAPE);
    EXPECT_FALSE(Editor().IsEditing());
    EXPECT_EQ(grid.ActiveView(), nullptr);
    EXPECT_FALSE(Editor().CaretCreated());
    EXPECT_TRUE(model_->Take().empty());
    DoubleClick(Cell(1, 1).x, Cell(1, 1).y);
    Key(VK_RETURN); // commits "abcdef" unchanged
    EXPECT_TRUE(model_->Take().empty());
    // Focus loss commits.
    DoubleClick(Cell(0, 3).x, Cell(0, 3).y);
    Type(L"q");
    SetFocus(host_);
    Pump();
    EXPECT_FALSE(Editor().IsEditing());
    EXPECT_EQ(model_->Take(), std::vector<std::string>{"SetCellText 0 3 q"});
}

TEST_F(CellEditor, ReadOnlyCellsNeverEditAndBlocksEditThroughTheirFirstCell) {
    Grid& grid = ShowTable();
    DoubleClick(Cell(3, 1).x, Cell(3, 1).y);
    EXPECT_FALSE(Editor().IsEditing());
    Type(L"5");
    EXPECT_FALSE(Editor().IsEditing());
    EXPECT_EQ(grid.ActiveView(), &grid.GetDataView());
    // The block of rows 4-5, columns 1-2, by a double click on its last cell.
    const POINT inBlock = {Cell(1, 4).x + 60, Cell(1, 4).y + 12};
    DoubleClick(inBlock.x, inBlock.y);
    ASSERT_TRUE(Editor().IsEditing());
    EXPECT_EQ(Describe(Editor().EditRange()), Describe(Block(4, 2, 1, 2)));
    EXPECT_EQ(Narrow(Editor().Text()), "block");
    Type(L"B");
    Key(VK_RETURN);
    EXPECT_EQ(model_->Take(), std::vector<std::string>{"SetCellText 1 4 B"});
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(1, 6)); // Enter leaves the block downwards
}

TEST_F(CellEditor, CutCopyAndPasteGoThroughTheAnsiClipboard) {
    ShowTable();
    DoubleClick(Cell(1, 1).x, Cell(1, 1).y);
    Key(VK_LEFT); // caret at 0, no selection
    Type(std::wstring(1, 3));
    std::wstring pasted = L"unchanged";
    // Ctrl+C without a selection copies nothing: the clipboard keeps what it had.
    grid_->CopyText(L"held", 4);
    Type(std::wstring(1, 3));
    pasted.clear();
    grid_->PasteText(pasted);
    EXPECT_EQ(Narrow(pasted), "held");
    // Select all by a double click inside the editor, cut, paste twice.
    DoubleClick(Cell(1, 1).x, Cell(1, 1).y);
    Type(std::wstring(1, 24));
    EXPECT_EQ(Narrow(Editor().Text()), "");
    Type(std::wstring(1, 22));
    Type(std::wstring(1, 22));
    EXPECT_EQ(Narrow(Editor().Text()), "abcdefabcdef");
    // A clipboard text with "\r\n" is inserted as it is; the commit turns breaks into "\n".
    grid_->CopyText(L"a\r\nb\rc", 6);
    Type(std::wstring(1, 22));
    EXPECT_EQ(Narrow(Editor().Text()), "abcdefabcdefa\\r\\nb\\rc");
    Key(VK_RETURN);
    EXPECT_EQ(model_->Take(), std::vector<std::string>{"SetCellText 1 1 abcdefabcdefa\\nb\\nc"});
    // A clipboard holding one character is entered as that character typed, over the whole
    // text "abcdef" selected: a Backspace or a Ctrl+X removes the selection (the cut puts it on
    // the clipboard), a Ctrl+C copies it, a Tab or another control character is ignored, and a
    // Ctrl+V does not paste itself again (it would without end).
    struct Pasted {
        wchar_t character;
        const char* text;      // the editor's text after the paste
        const wchar_t* clipboard; // the clipboard's text after it
    };
    const Pasted cases[] = {{8, "", L"\b"},       {24, "", L"abcdef"},    {3, "abcdef", L"abcdef"},
                            {9, "abcdef", L"\t"}, {1, "abcdef", L"\x01"}, {22, "abcdef", L"\x16"},
                            {L'x', "x", L"x"}};
    model_->texts[{2, 1}] = L"abcdef";
    for (const Pasted& c : cases) {
        DoubleClick(Cell(2, 1).x, Cell(2, 1).y);
        ASSERT_TRUE(Editor().WholeTextSelected());
        ASSERT_EQ(Narrow(Editor().Text()), "abcdef");
        grid_->CopyText(&c.character, 1);
        Type(std::wstring(1, 22));
        EXPECT_EQ(Narrow(Editor().Text()), c.text) << static_cast<int>(c.character);
        pasted.clear();
        grid_->PasteText(pasted);
        EXPECT_EQ(pasted, c.clipboard) << static_cast<int>(c.character);
        Key(VK_ESCAPE);
    }
    grid_->CopyText(L"a\r\nb\rc", 6);
    // A text the code page cannot hold is not copied.
    grid_->CopyText(L"x\uac00\u4e2d", 3); // a Hangul syllable has no GBK form
    pasted.clear();
    grid_->PasteText(pasted);
    EXPECT_EQ(Narrow(pasted), "a\\r\\nb\\rc");
}

TEST_F(CellEditor, ACutTheClipboardCannotTakeKeepsTheText) {
    ShowTable();
    model_->texts[{2, 1}] = L"x\uac00\u4e2d"; // a Hangul syllable has no GBK form
    grid_->CopyText(L"held", 4);
    DoubleClick(Cell(2, 1).x, Cell(2, 1).y);
    ASSERT_TRUE(Editor().WholeTextSelected());
    Type(std::wstring(1, 24));
    // Nothing went to the clipboard, so nothing leaves the cell: the text would be nowhere.
    EXPECT_EQ(Editor().Text(), L"x\uac00\u4e2d");
    std::wstring pasted;
    grid_->PasteText(pasted);
    EXPECT_EQ(Narrow(pasted), "held");
    Key(VK_RETURN);
    EXPECT_TRUE(model_->Take().empty()); // unchanged: nothing committed
}

TEST_F(CellEditor, TheTitleEditorEditsATaggedTextOfTheBand) {
    int tagA = 0;
    TableModel& m = Model(10, 5);
    m.titleHeight = 30;
    m.titleTexts = {{L"标题", 150, 15, 0, 5, &tagA, 0x000080}, {L"untagged", 300, 15, 0, 5, nullptr, 0}};
    Grid& grid = Show(&m);
    m.titleFont = grid.CreateTextFormat(L"宋体", 14, 0);
    grid.Refresh();
    DoubleClick(300, 15); // an untagged text starts nothing
    EXPECT_FALSE(grid.GetEditView2().IsEditing());
    DoubleClick(150, 15);
    ASSERT_TRUE(grid.GetEditView2().IsEditing());
    EXPECT_EQ(grid.ActiveView(), &grid.GetEditView2());
    Type(L"新");
    Key(VK_RETURN); // ignored by the title editor
    EXPECT_TRUE(grid.GetEditView2().IsEditing());
    const int wheelRow = grid.GetFirstRow();
    Wheel(150, 200, -WHEEL_DELTA); // the wheel does nothing while the title editor edits
    EXPECT_EQ(grid.GetFirstRow(), wheelRow);
    Click(300, 200); // a press outside commits and goes on to the cells
    EXPECT_FALSE(grid.GetEditView2().IsEditing());
    EXPECT_EQ(m.Take(), std::vector<std::string>{"SetTitleText ?"});
    EXPECT_EQ(m.titleTexts[0].text, L"新");
}

} // namespace
} // namespace d2dgridtest
