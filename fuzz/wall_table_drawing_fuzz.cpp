// Fuzz target: the reading of a wall table (剪力墙身表) drawn in an imported drawing, row by
// row: the cell texts right of a wall name filled into the row, and the level texts. Any
// texts give a row without a crash, and the same texts give the same row.
// fuzz-link: durvane_members
// fuzz-source: plugins/durvane/recognition/wall_table_from_drawing.cpp
//
// Input: the row's cell texts, one a line, "x y text" (drawing_texts_support.h); the first
// two texts are also read as the bottom and top levels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/drawing_texts_support.h"
#include "plugins/durvane/recognition/wall_table_from_drawing.h"

namespace {

durvane::WallTableRow Read(const std::vector<fuzz::DrawnText>& texts) {
    std::vector<durvane::DrawnTableCell> cells;
    for (const fuzz::DrawnText& t : texts) cells.push_back({t.text, {t.x, t.y}, {t.x, t.y}});
    durvane::WallTableRow row;
    if (!texts.empty()) durvane::SetBottomLevelFromText(row, texts[0].text);
    if (texts.size() > 1) durvane::SetTopLevelFromText(row, texts[1].text);
    durvane::FillRowFromCells(row, cells);
    return row;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 16)) return 0;
    const std::vector<fuzz::DrawnText> texts = fuzz::DrawnTexts(data, size);
    if (!(Read(texts) == Read(texts))) fuzz::Fail("wall_table_drawing_fuzz", "the same texts gave two rows");
    return 0;
}
