// TextTable: a table drawn as loose texts in an imported drawing, rebuilt from the texts'
// positions so that the beam tables can be filled from it. Rows and cells only point at the
// picks; the caller's list owns them and must outlive the table.
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/notation/cad_text_pick.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

struct TextCell {
    // The lines of the cell; after grouping, bottom line first.
    std::vector<const CadTextPick*> texts;
    sys::Bound2d box;
    int coordinate = 0;

    // Takes a text written in this cell's column, directly above or below one of its lines.
    bool TryAdd(const CadTextPick& pick);
    // The lines one after another, without separators, each at most 255 characters.
    std::size_t JoinText(std::wstring* out) const;
    std::wstring JoinedText() const;
};

struct TextRow {
    std::vector<TextCell> cells;
    unsigned char flags = 0;
    int coordinate = 0;

    static TextRow FromText(const CadTextPick& pick);
    void AddCell(const CadTextPick& pick);
    // One of the row's cells takes the text, or it starts a new cell when it lies on the
    // line of some text of the row.
    bool TryAdd(const CadTextPick& pick);
};

struct TextTable {
    std::vector<TextRow> rows;
};

// Rows top first for texts that read left to right, cells in writing order.
void GroupTextsIntoTable(const std::vector<CadTextPick>& picks, TextTable* table);

// The first cell whose text, past leading non-digits, starts with a number of at least 100;
// -1 for a row of fewer than two cells or when no cell does.
int FindHeaderColumn(const TextRow& row);

// A column heading that starts with no comparison gets "=" in front.
std::wstring PrefixComparison(std::wstring text);

// The first row holding a cell whose first text names side bars ("腰" or "侧"); `cell` is
// that cell's index and `perSide` tells whether the heading counts bars per side ("每侧").
const TextRow* FindSideBarRow(const TextTable& table, bool* perSide, std::size_t* cell);

} // namespace korvath
