/*
 * Carries stirrup rows between table_ and an editable grid whose leading columns follow the
 * layout: conditions, beam kinds, or kinds then conditions. BuildGrid fills the document from
 * table_, after a clear or defaults command has changed table_ itself. ValidateCell rewrites a
 * typed cell in its standard form, and ApplyGrid reads the cells back into rows and conditions,
 * two lists matched by index.
 */
#include "plugins/korvath/forms/ring_table_grid.h"

#include "plugins/korvath/forms/spec_table_grid.h"
#include "plugins/korvath/forms/ui_beam_table.h"
#include "plugins/korvath/specs/beam_kind_list.h"
#include "plugins/korvath/specs/notation_text.h"

namespace korvath {

// Returns the length of the text it rewrote in place, or 0 when the spec does not read or the cell
// has no check; an empty result also gives 0.
int RingTableGrid::ValidateCell(std::wstring& text, int row, int column, int)
{
    const RingLayout layout = table_.layout;
    if (column >= static_cast<int>(FirstSpecColumn())) {
        // A spec typed without legs has two.
        StirrupSpec spec;
        if (!FindStirrupSpec(text + L"(2)", &spec)) return 0;
        text = spec.Format();
        NewlinesToSpaces(text);
        return static_cast<int>(text.size());
    }
    if (column == 0 && layout != kRingWidthHeight) {
        text = FormatBeamKindList(ParseBeamKindList(text));
        return static_cast<int>(text.size());
    }
    if (column == 1 && layout == kRingKindWidthHeight && row >= 1) {
        // A condition goes into table_ at once, without waiting for ApplyGrid.
        StoreRowCondition(table_.conditions, row, text);
        return static_cast<int>(text.size());
    }
    return 0;
}

void RingTableGrid::BuildGrid(UIBeamTable& document, int command)
{
    const RingLayout layout = table_.layout;
    if (command == kClear) {
        table_.rows.clear();
        table_.conditions.clear();
        // Only the leading headers survive a clear: with kinds and conditions a five-cell header
        // shrinks to two, otherwise to one.
        const std::size_t leading = layout == kRingKindWidthHeight ? 2 : 1;
        if (table_.header.size() > leading) table_.header.resize(leading);
    } else if (command == kDefaults) {
        table_.rows.clear();
        table_.conditions.clear();
        table_.ResetDefaults(layout);
    } else if (command == kFirstBuild) {
        document.newColumnWidth = 110;
        document.enabled = table_.enabled;
        document.extraColumn = layout != kRingKind;
        document.validateKeyColumn = layout != kRingWidthHeight;
    }
    UIBeamTable::Row header;
    for (const std::wstring& cell : table_.header) header.push_back(cell.empty() ? L"无" : cell);
    // Pushed ahead of the data rows, as ApplyGrid starts reading at row 1.
    document.cells.push_back(header);
    const std::size_t specStart = FirstSpecColumn();
    for (std::size_t i = 0; i < table_.rows.size(); ++i) {
        const RingRow& row = table_.rows[i];
        const std::size_t r = document.AppendRow();
        UIBeamTable::Row& cells = document.cells[r];
        const std::wstring condition = RowCondition(table_.conditions, i);
        if (!cells.empty()) cells[0] = layout == kRingWidthHeight ? condition : FormatBeamKindList(row.kinds);
        if (layout == kRingKindWidthHeight && cells.size() > 1) cells[1] = condition;
        WriteSpecCells(row.specs, cells, specStart);
    }
    // Four columns get 90, 120, 110, 110 when the first holds kinds, and 120, 110, 110, 110
    // otherwise.
    document.columnWidths.clear();
    if (layout != kRingWidthHeight) document.columnWidths.push_back(90);
    if (document.columnWidths.size() < header.size()) document.columnWidths.push_back(120);
    while (document.columnWidths.size() < header.size()) document.columnWidths.push_back(110);
    // Trims the 90 pushed above when the header is empty.
    document.columnWidths.resize(header.size());
}

void RingTableGrid::ApplyGrid(UIBeamTable& document)
{
    const RingLayout layout = table_.layout;
    if (!BeginApplyGrid(document, table_)) return;
    const std::size_t specStart = FirstSpecColumn();
    for (std::size_t r = 1; r < document.cells.size(); ++r) {
        const UIBeamTable::Row& cells = document.cells[r];
        // A row shorter than the header reads as empty text in its missing cells.
        auto cell = [&cells](std::size_t k) { return k < cells.size() ? cells[k] : std::wstring(); };
        RingRow row;
        if (layout == kRingWidthHeight) {
            table_.conditions.push_back(cell(0));
        } else {
            row.kinds = ParseBeamKindList(cell(0));
            // The kinds-only layout still adds an empty condition, so both lists stay in step.
            table_.conditions.push_back(layout == kRingKindWidthHeight ? cell(1) : std::wstring());
        }
        ReadSpecCells(cells, specStart, row.specs, FindStirrupSpec);
        table_.rows.push_back(row);
    }
}

int RingTableGrid::GetCellKind(int column, int row, int)
{
    if (row == 0 && (column == 0 || (column == 1 && table_.layout == kRingKindWidthHeight))) return -1;
    return 1;
}

} // namespace korvath
