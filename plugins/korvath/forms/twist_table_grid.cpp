/*
 * Translates a side-bar table into a document's cells and back. BuildGrid writes titles, types,
 * conditions and specs into the cells, ValidateCell rewrites a typed text before it is stored, and
 * ApplyGrid reads all the cells into the table again. Hiding the type column moves the condition
 * from column 1 to 0 and the first value from 2 to 1, so these three methods must agree on that
 * offset.
 */
#include "plugins/korvath/forms/twist_table_grid.h"

#include "plugins/korvath/forms/spec_table_grid.h"
#include "plugins/korvath/forms/ui_beam_table.h"
#include "plugins/korvath/specs/notation_text.h"
#include "tolvek/ui/widgets/list_box.h"

namespace korvath {

namespace {

bool ShowsTypeColumn(int tableCode)
{
    return tableCode != kTableCouplingSideBars;
}

// The names must stay equal to those ApplyGrid compares and FillDropDown offers; a name that
// ApplyGrid does not know turns the row into one for all beams.
const wchar_t* TypeName(int type)
{
    if (type == TwistRow::kFrameBeams) return L"框架梁";
    if (type == TwistRow::kNonFrameBeams) return L"非框架梁";
    return L"全部梁";
}

} // namespace

int TwistTableGrid::ValidateCell(std::wstring& text, int row, int column, int tableCode)
{
    const int conditionColumn = ShowsTypeColumn(tableCode) ? 1 : 0;
    if (column > conditionColumn) {
        // A spec typed without its letter counts as construction bars.
        SideBarSpec spec;
        if (!FindSideBarSpec(L"G" + text, &spec)) {
            text.clear();
            return 0;
        }
        text = spec.Format();
        NewlinesToSpaces(text);
        return static_cast<int>(text.size());
    }
    if (column == conditionColumn && row >= 1) {
        StoreRowCondition(table_.conditions, row, text);
        return static_cast<int>(text.size());
    }
    text.clear();
    return 0;
}

// Expects document.cells to be empty, since the header is appended and has to become row 0, which
// AppendRow then uses as its measure.
void TwistTableGrid::BuildGrid(UIBeamTable& document, int command)
{
    const bool typeColumn = ShowsTypeColumn(document.TableCode());
    if (command == kClear) {
        table_.rows.clear();
        table_.conditions.clear();
        // The width-condition column stays for every table, also where the type column is
        // hidden, so that a cleared grid keeps a column to type into.
        if (table_.header.size() > 2) table_.header.resize(2);
    } else if (command == kDefaults) {
        table_.rows.clear();
        table_.ResetDefaults();
    } else if (command == kFirstBuild) {
        // Set on the first build only; clearing and restoring defaults leave these settings as
        // they are.
        document.newColumnWidth = 70;
        document.enabled = table_.enabled;
        document.extraColumn = true;
    }
    UIBeamTable::Row header;
    for (std::size_t i = typeColumn ? 0 : 1; i < table_.header.size(); ++i) {
        // An untitled column shows 无, so RemoveEmptyRowsAndColumns does not take it for one
        // without a title.
        header.push_back(table_.header[i].empty() ? L"无" : table_.header[i]);
    }
    document.cells.push_back(header);
    const std::size_t valueStart = typeColumn ? 2 : 1;
    for (std::size_t i = 0; i < table_.rows.size(); ++i) {
        const TwistRow& row = table_.rows[i];
        const std::size_t r = document.AppendRow();
        UIBeamTable::Row& cells = document.cells[r];
        const std::wstring condition = RowCondition(table_.conditions, i);
        if (typeColumn) {
            if (!cells.empty()) cells[0] = TypeName(row.beamType);
            if (cells.size() > 1) cells[1] = condition;
        } else if (!cells.empty()) {
            cells[0] = condition;
        }
        WriteSpecCells(row.specs, cells, valueStart);
    }
    document.columnWidths.clear();
    for (std::size_t k = 0; k < header.size(); ++k) {
        document.columnWidths.push_back(typeColumn && k == 0 ? 70 : (k == valueStart - 1 ? 85 : 70));
    }
}

void TwistTableGrid::ApplyGrid(UIBeamTable& document)
{
    const bool typeColumn = ShowsTypeColumn(document.TableCode());
    if (!BeginApplyGrid(document, table_)) return;
    // BuildGrid skips header[0] for this table, so without the type title put back the next build
    // would skip the condition title instead.
    if (!typeColumn) table_.header.insert(table_.header.begin(), L"梁类型");
    const std::size_t valueStart = typeColumn ? 2 : 1;
    for (std::size_t r = 1; r < document.cells.size(); ++r) {
        const UIBeamTable::Row& cells = document.cells[r];
        auto cell = [&cells](std::size_t k) { return k < cells.size() ? cells[k] : std::wstring(); };
        TwistRow row;
        if (typeColumn) {
            const std::wstring type = cell(0);
            // An empty or unknown name, as in a freshly inserted row, means all beams.
            row.beamType = type == L"框架梁" ? TwistRow::kFrameBeams
                           : type == L"非框架梁" ? TwistRow::kNonFrameBeams
                                                 : TwistRow::kAllBeams;
            // Pushed for each row, even when empty, because conditions are matched to rows by
            // index.
            table_.conditions.push_back(cell(1));
        } else {
            table_.conditions.push_back(cell(0));
        }
        ReadSpecCells(cells, valueStart, row.specs, FindSideBarSpec);
        table_.rows.push_back(row);
    }
}

void TwistTableGrid::FillDropDown(int column, int row, ui::ListBox* list)
{
    if (list != nullptr && column == 0 && row >= 1) list->AddLines(L"全部梁\n框架梁\n非框架梁");
}

int TwistTableGrid::GetCellKind(int column, int row, int tableCode)
{
    // Tested first, as the corner would otherwise be given the type column's -4.
    if (column == 0 && row == 0) return -1;
    if (ShowsTypeColumn(tableCode) && column == 0) return -4;
    return 1;
}

} // namespace korvath
