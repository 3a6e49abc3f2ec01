// The steps that the grids of the beam tables whose rows hold a condition and a list of specs
// (the stirrup table and the side-bar table) take alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/korvath/forms/ui_beam_table.h"

namespace korvath {

// Keeps a condition typed into data row `row` (1 and on) as that row's condition.
inline void StoreRowCondition(std::vector<std::wstring>& conditions, int row, const std::wstring& text)
{
    const std::size_t index = static_cast<std::size_t>(row - 1);
    if (conditions.size() <= index) conditions.resize(index + 1);
    conditions[index] = text;
}

// The condition of table row i; empty where the table holds none.
inline std::wstring RowCondition(const std::vector<std::wstring>& conditions, std::size_t i)
{
    return i < conditions.size() ? conditions[i] : std::wstring();
}

// The specs written into the cells from `first` on; an empty spec leaves its cell as it is.
template <class Spec>
void WriteSpecCells(const std::vector<Spec>& specs, UIBeamTable::Row& cells, std::size_t first)
{
    for (std::size_t k = first; k < cells.size(); ++k) {
        const std::size_t spec = k - first;
        if (spec < specs.size() && !specs[spec].IsEmpty()) cells[k] = specs[spec].Format();
    }
}

// Each cell from `first` on read as a spec by `find`; a cell that does not read gives an
// empty spec, so that the specs keep their columns.
template <class Spec>
void ReadSpecCells(const UIBeamTable::Row& cells, std::size_t first, std::vector<Spec>& specs,
                   bool (*find)(std::wstring_view, Spec*))
{
    for (std::size_t k = first; k < cells.size(); ++k) {
        Spec spec;
        find(cells[k], &spec);
        specs.push_back(spec);
    }
}

// Empties the table for its rebuild from the document and takes the document's header row;
// false when the document has no rows at all.
template <class Table>
bool BeginApplyGrid(UIBeamTable& document, Table& table)
{
    document.enabled = table.enabled;
    table.rows.clear();
    table.header.clear();
    table.conditions.clear();
    if (document.cells.empty()) return false;
    table.header = document.cells[0];
    return true;
}

} // namespace korvath
