// Golden images of the grid's painting: title band, corner, headers, cells, merged blocks,
// the selection overlay, the thumbs, the editors and the guide lines of a size drag. Each
// picture is the grid window's client area after a fresh paint.
#include <functional>

#include "d2d_grid_fixture.h"

namespace d2dgridtest {
namespace {

class PaintGolden : public D2DGridTest {
protected:
    // A table that shows every kind of region: a title band with three texts, coloured and
    // aligned cells, a merged block, a read-only cell, an unpainted cell, a painted cell and a
    // drop-down cell.
    void Fill(TableModel& m) {
        m.titleHeight = 30;
        m.titleTexts = {{L"模板工程量", 300, 15, 0, 5, &tagA, 0x000080},
                        {L"第1页", 590, 26, 0, 10, &tagB, 0x404040},
                        {L"注", 12, 15, 0, 4, nullptr, 0x808080}};
        m.widths = {60, 90, 70, 100, 80, 80, 80, 80};
        m.columns = 8;
        m.texts[{1, 1}] = L"左上";
        m.alignments[{1, 1}] = 0;
        m.texts[{2, 1}] = L"右下";
        m.alignments[{2, 1}] = 10;
        m.backs[{3, 1}] = 0xE0FFE0;
        m.textColours[{3, 1}] = 0xC00000;
        m.texts[{3, 1}] = L"一段很长的文字会在格子里折行显示";
        m.blocks.push_back(Block(3, 2, 1, 2));
        m.texts[{1, 3}] = L"合并";
        m.backs[{1, 3}] = 0xFFF0C0;
        m.flags[{4, 2}] = 0;
        m.flags[{5, 2}] = 8;
        m.flags[{0, 5}] = 0x8001;
        m.flags[{2, 6}] = 3;
        m.heights[4] = 40;
    }
    int tagA = 0, tagB = 0;
};

TEST_F(PaintGolden, TableWithTitleMergedBlockAndThumbs) {
    TableModel& m = Model(40, 8);
    Fill(m);
    Show(&m);
    ExpectGolden("table");
}

// Each case brings the grid into one state through injected input, then compares a picture.
TEST_F(PaintGolden, StatesReachedByInput) {
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    const Case cases[] = {
        // A whole column: its header golden, every row header pale yellow, the current cell
        // untinted inside the tinted column.
        {"column_selected", [this] { Click(40 + 60 + 90 + 35, 30 + 12); }},
        // The drop-down cell as the current cell shows its glyph and only the frame.
        {"dropdown_current", [this] { Click(CellCentre(2, 6).x, CellCentre(2, 6).y); }},
        // A drag across part of the merged block selects the whole block and beyond.
        {"drag_over_block",
         [this] {
             const POINT a = CellCentre(0, 2), b = CellCentre(1, 3);
             Drag({a, b});
         }},
        // The cell editor over a long text, with part of it selected.
        {"cell_editor",
         [this] {
             const POINT c = CellCentre(3, 1);
             DoubleClick(c.x, c.y);
             // A press in the editor places the caret; the drag selects from there.
             Press(265, 84);
             MoveTo(330, 84);
         }},
        // The title editor: a red frame round the edited text.
        {"title_editor", [this] { DoubleClick(300, 15); }},
        // The guide lines of a width drag, the header not yet changed.
        {"width_drag",
         [this] {
             Drag({{40 + 60 + 90 - 2, 30 + 12}, {40 + 60 + 90 + 48, 30 + 12}}, false);
         }},
        // Scrolled so that only the merged block's lower row shows: its text keeps its place
        // relative to the block and is cut; the title band has gone with row 0.
        {"scrolled_block", [this] { grid_->SetFirstRow(4); }},
        // Ctrl+wheel twice: everything 1.2 times larger, the thumbs keep their pixel sizes.
        {"zoomed",
         [this] {
             Wheel(300, 200, WHEEL_DELTA, true);
             Wheel(300, 200, WHEEL_DELTA, true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableModel& m = Model(40, 8);
        Fill(m);
        Show(&m);
        m.titleFont = grid_->CreateTextFormat(L"宋体", 14, 0);
        grid_->Refresh();
        c.act();
        ExpectGolden(c.name);
        if (grid_->ActiveView() == &grid_->GetAdjustmentWidth()) Key(VK_ESCAPE);
        Release();
        DestroyWindow(gridWindow_);
        gridWindow_ = nullptr;
        grid_.reset();
    }
}

} // namespace
} // namespace d2dgridtest
