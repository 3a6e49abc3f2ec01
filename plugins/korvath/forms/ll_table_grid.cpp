/*
 * Turns a table of named beam notations into a two-column document and back. BuildGrid writes the
 * rows, ValidateCell checks one typed cell, and ApplyGrid replaces the table's rows with what the
 * document holds. CellText serves both building and validation, so an accepted text looks just as
 * a rebuilt grid would show it.
 */
#include "plugins/korvath/forms/ll_table_grid.h"

#include "plugins/korvath/forms/ui_beam_table.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "plugins/korvath/specs/notation_text.h"

namespace korvath {

namespace {

BeamKind KindOfName(const std::wstring& name)
{
    return ParseBeamKind(name.c_str(), static_cast<int>(name.size()));
}

} // namespace

std::wstring LLTableGrid::CellText(const notation::BeamNotation& notation, BeamKind kind)
{
    std::wstring text = notation.FormatWith(L" ", kind, false);
    NewlinesToSpaces(text);
    notation::StripUnknownText(text);
    return text;
}

int LLTableGrid::ValidateCell(std::wstring& text, int row, int column, int /*tableCode*/)
{
    // The name is taken as typed.
    if (column == 0) return static_cast<int>(text.size());
    notation::BeamNotation parsed;
    if (!notation::ParseBeamNotation(text, &parsed)) return 0;
    // The row's name names the beam; a name typed into the notation is not kept.
    parsed.SetName(nullptr);
    BeamKind kind = kBeamKindNone;
    // Document row 1 is table row 0. A row the table does not have yet keeps kBeamKindNone, and
    // testing row >= 1 first keeps the cast from wrapping a negative index.
    if (row >= 1 && static_cast<std::size_t>(row - 1) < table_.rows.size()) {
        kind = KindOfName(table_.rows[static_cast<std::size_t>(row - 1)].name);
    }
    text = CellText(parsed, kind);
    return static_cast<int>(text.size());
}

void LLTableGrid::BuildGrid(UIBeamTable& document, int command)
{
    if (command == kClear) {
        table_.rows.clear();
    } else if (command == kDefaults) {
        table_.ResetDefaults();
    } else if (command == kFirstBuild) {
        document.enabled = table_.enabled;
    }
    document.AppendColumn(L"名称\\配筋");
    for (LLRow& row : table_.rows) {
        const BeamKind kind = KindOfName(row.name);
        // The loop variable is a reference, so the kind is stored in the table's own notation as
        // well as used for the text.
        row.notation.SetKind(kind);
        const std::size_t r = document.AppendRow();
        document.cells[r][0] = row.name;
        document.cells[r][1] = CellText(row.notation, kind);
    }
    document.columnWidths = {80, 300};
}

void LLTableGrid::ApplyGrid(UIBeamTable& document)
{
    document.enabled = table_.enabled;
    table_.rows.clear();
    for (std::size_t r = 1; r < document.cells.size(); ++r) {
        const UIBeamTable::Row& cells = document.cells[r];
        notation::BeamNotation parsed;
        // A notation that does not parse is replaced by an empty one, so the row and its name
        // survive and later rows keep their order.
        if (cells.size() > 1 && !notation::ParseBeamNotation(cells[1], &parsed)) parsed = notation::BeamNotation();
        table_.rows.push_back(LLRow::Make(cells.empty() ? std::wstring() : cells[0], parsed));
    }
}

int LLTableGrid::GetCellTextFormat(int column, int row)
{
    // The notation reads from its start.
    return column == 1 && row >= 1 ? 4 : 5;
}

int LLTableGrid::GetCellKind(int /*column*/, int row, int /*tableCode*/)
{
    return row == 0 ? -1 : 1;
}

} // namespace korvath
