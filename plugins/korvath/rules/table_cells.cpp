/*
 * Joins cells into one text with "|" between them and splits such a text again. Nothing escapes
 * the mark, so a cell that itself holds "|" reads back as two.
 */
#include "plugins/korvath/rules/table_cells.h"

namespace korvath {

std::wstring JoinCells(const std::vector<std::wstring>& cells)
{
    std::wstring text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i != 0) text += L'|';
        text += cells[i];
    }
    return text;
}

std::wstring JoinCellsWithin(std::wstring first, const std::vector<std::wstring>& cells, std::size_t scanLimit)
{
    if (first.size() > scanLimit) first.resize(scanLimit);
    for (const std::wstring& cell : cells) {
        // Stops at the first cell that does not fit, even if a later, shorter one would, so no
        // cell goes missing from the middle.
        if (first.size() + 1 + cell.size() > scanLimit) break;
        first += L'|';
        first += cell;
    }
    return first;
}

std::vector<std::wstring> SplitCells(std::wstring_view text, std::size_t scanLimit, bool dropEmpty)
{
    if (text.size() > scanLimit) text = text.substr(0, scanLimit);
    std::vector<std::wstring> cells;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find(L'|', start);
        const std::wstring_view part = text.substr(start, bar == std::wstring_view::npos ? text.size() - start : bar - start);
        if (!part.empty() || !dropEmpty) cells.emplace_back(part);
        // Tested after the push, so "a|" gives "a" and an empty cell.
        if (bar == std::wstring_view::npos) break;
        start = bar + 1;
    }
    return cells;
}

} // namespace korvath
