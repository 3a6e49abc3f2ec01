// Golden images of the grid's painting: title band, corner, headers, cells, merged blocks,
// the selection overlay, the thumbs, the editors and the guide lines of a size drag. Each
// picture is the grid window's client area after a fresh paint.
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

} // namespace
} // namespace d2dgridtest
