/*
 * Rebuilds tables drawn as loose texts: the picks are grouped into rows and cells, and the rows
 * are read as notation into one of three rule tables. The coupling-beam import adds to its table
 * and needs no header row, while the side-bar and stirrup imports empty theirs once a header is
 * found and take their columns from it. In those two, a value belongs to the heading it overlaps,
 * not to its index in the row, so a row with gaps still fills the right columns.
 */
#include "plugins/korvath/recognition/beam_table_import.h"

#include <cstddef>
#include <limits>
#include <string>

#include "plugins/korvath/notation/beam_notation.h"
#include "plugins/korvath/recognition/text_table.h"
#include "plugins/korvath/rules/condition_text.h"
#include "plugins/korvath/rules/ll_table.h"
#include "plugins/korvath/rules/ring_table.h"
#include "plugins/korvath/rules/twist_table.h"
#include "plugins/korvath/specs/beam_kind_list.h"
#include "plugins/korvath/specs/notation_text.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace korvath {

namespace {

// The cell of `row` standing under header cell `header` (overlapping it along the writing
// direction); null when none does.
const TextCell* CellUnder(const TextRow& row, const TextCell& header)
{
    // Only the first text of a cell is compared, so each cell must hold at least one, and the
    // first cell that overlaps wins.
    for (const TextCell& cell : row.cells)
        if (header.texts.front()->OverlapsAlong(*cell.texts.front())) return &cell;
    return nullptr;
}

std::wstring HeadingText(const TextCell& cell)
{
    return PrefixComparison(NormalizeConditionText(cell.JoinedText()));
}

std::wstring NotationText(std::wstring text)
{
    NormalizeNotationText(text);
    return text;
}

// The header row and its first value column; false when the table has no header row.
bool FindHeader(const TextTable& table, std::size_t* headerRow, std::size_t* column)
{
    // The first row for which FindHeaderColumn gives 0 or more is taken; the imports that use it
    // read only the rows after it.
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const int c = FindHeaderColumn(table.rows[r]);
        if (c >= 0) {
            *headerRow = r;
            *column = static_cast<std::size_t>(c);
            return true;
        }
    }
    return false;
}

// The picked texts as a table of a header row and at least one row besides it; false when the
// texts make none.
bool TableWithHeader(const std::vector<CadTextPick>& picks, TextTable* texts, std::size_t* headerRow,
                     std::size_t* column)
{
    GroupTextsIntoTable(picks, texts);
    return texts->rows.size() >= 2 && FindHeader(*texts, headerRow, column);
}

// TableWithHeader for a table of rows and conditions, which are then emptied: the drawn header
// decides the columns, so rows of the old columns cannot stay. A table that the texts do not
// make leaves `table` as it was.
template <class Table>
bool StartTableImport(const std::vector<CadTextPick>& picks, Table* table, TextTable* texts, std::size_t* headerRow,
                      std::size_t* column)
{
    if (!TableWithHeader(picks, texts, headerRow, column)) return false;
    table->rows.clear();
    table->conditions.clear();
    return true;
}

} // namespace

void ImportLLTableFromTexts(const std::vector<CadTextPick>& picks, LL_Table* table)
{
    TextTable texts;
    GroupTextsIntoTable(picks, &texts);
    if (texts.rows.empty()) return;
    bool perSide = false;
    std::size_t sideBarCell = 0;
    const TextRow* sideBars = FindSideBarRow(texts, &perSide, &sideBarCell);
    const CadTextPick* sideBarHeading =
        sideBars != nullptr ? sideBars->cells[sideBarCell].texts.front() : nullptr;

    for (const TextRow& row : texts.rows) {
        std::wstring text;
        for (const TextCell& cell : row.cells) {
            const CadTextPick& first = *cell.texts.front();
            // Cells in the side-bar column get a leading G, the same mark the side-bar table
            // import puts before its values, since the column's heading is not part of the row's
            // text.
            if (sideBarHeading != nullptr && first.OverlapsAlong(*sideBarHeading)) text += L'G';
            text += first.text;
            text += L'\n';
        }
        notation::BeamNotation beam;
        // No row is singled out as a header; whatever does not parse as a beam is passed over.
        if (!notation::ParseBeamNotation(text, &beam)) continue;
        SideBarSpec bars;
        beam.GetSideBars(&bars);
        if (!bars.IsEmpty() && !bars.IsSpacingForm() && perSide) {
            // A count drawn per side is stored for both sides: 4 becomes 8. The product is formed
            // in int and capped at 65535, because 40000 doubled would wrap in the 16-bit field.
            const int doubled = 2 * static_cast<int>(bars.number);
            bars.number = static_cast<std::uint16_t>(
                doubled > std::numeric_limits<std::uint16_t>::max() ? std::numeric_limits<std::uint16_t>::max()
                                                                    : doubled);
            beam.SetSideBars(bars);
        }
        table->AddNotation(&beam);
    }
}

void ImportTwistTableFromTexts(const std::vector<CadTextPick>& picks, Twist_Table* table)
{
    TextTable texts;
    std::size_t h = 0;
    std::size_t c = 0;
    if (!StartTableImport(picks, table, &texts, &h, &c)) return;
    table->SetUseBeamHeight(false);
    // The two fixed headings stand in for the drawn cells left of column c, which are not copied.
    // With c = 2 and 5 header cells, the header gets 2 + 3 headings and each row 3 specs.
    table->header = {L"梁类型", L"梁宽/腹板高"};
    const TextRow& header = texts.rows[h];
    for (std::size_t j = c; j < header.cells.size(); ++j) table->header.push_back(HeadingText(header.cells[j]));

    for (std::size_t r = h + 1; r < texts.rows.size(); ++r) {
        const TextRow& row = texts.rows[r];
        TwistRow entry;
        for (std::size_t j = c; j < header.cells.size(); ++j) {
            std::wstring text = L"G";
            if (const TextCell* cell = CellUnder(row, header.cells[j])) text += cell->JoinedText();
            SideBarSpec spec;
            // A missing cell leaves a bare G, and the spec is pushed whether or not anything was
            // found, so that the specs stay lined up with the headings.
            FindSideBarSpec(NotationText(std::move(text)), &spec);
            entry.specs.push_back(spec);
        }
        table->AddCondition(PrefixComparison(row.cells.front().JoinedText()));
        table->AddRow(entry);
    }
}

void ImportRingTableFromTexts(const std::vector<CadTextPick>& picks, Ring_Table* table)
{
    TextTable texts;
    std::size_t h = 0;
    std::size_t c = 0;
    if (!StartTableImport(picks, table, &texts, &h, &c)) return;
    // The layout is the table's own setting, not read from the drawing. It fixes the leading
    // headings and, further down, whether rows carry a condition.
    switch (table->layout) {
    case kRingKindWidthHeight: table->header = {L"梁类型", L"梁宽/梁高"}; break;
    case kRingWidthHeight: table->header = {L"梁宽/梁高"}; break;
    case kRingKindWidth: table->header = {L"梁类型/梁宽"}; break;
    case kRingKindHeight: table->header = {L"梁类型/梁高"}; break;
    default: table->header.clear(); break;
    }
    const TextRow& header = texts.rows[h];
    for (std::size_t j = c; j < header.cells.size(); ++j) table->AddHeaderCell(HeadingText(header.cells[j]));
    const bool withConditions = table->layout == kRingKindWidthHeight || table->layout == kRingWidthHeight;

    for (std::size_t r = h + 1; r < texts.rows.size(); ++r) {
        const TextRow& row = texts.rows[r];
        RingRow entry;
        entry.kinds = ParseBeamKindList(row.cells.front().JoinedText());
        for (std::size_t j = c; j < header.cells.size(); ++j) {
            std::wstring text;
            // A drawn value gets the suffix (2) before it is read, so 8@200 is parsed as 8@200(2);
            // a missing cell stays empty instead of becoming a bare (2).
            if (const TextCell* cell = CellUnder(row, header.cells[j])) text = cell->JoinedText() + L"(2)";
            StirrupSpec spec;
            FindStirrupSpec(NotationText(std::move(text)), &spec);
            entry.specs.push_back(spec);
        }
        if (withConditions) {
            std::wstring condition;
            // The condition stands just left of the first value column: with c = 2 it is cells[1].
            // If c is 0 or the row is too short, an empty condition is still added, to keep step
            // with the rows.
            if (c >= 1 && c - 1 < row.cells.size()) condition = row.cells[c - 1].JoinedText();
            table->AddCondition(PrefixComparison(std::move(condition)));
        }
        table->AddRow(entry);
    }
}

} // namespace korvath
