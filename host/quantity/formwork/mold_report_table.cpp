/*
 * Serves the rows of the formwork report to the grid on screen, to printing and to the workbook
 * export, which take their cell texts from the same method, CellText. An edited formula is written
 * straight into the floor data, its old text goes onto an undo stack, and the row's value is
 * evaluated again. Recompute then renews the partition subtotal and the summaries from the detail
 * rows and refreshes the form. The mode, concrete or formwork, decides the columns, so it must
 * match the rows that were filled in. Undo records hold row indexes and pointers to formulas, and
 * so are only good for the current rows.
 */
#include "host/quantity/formwork/mold_report_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "host/quantity/formwork/floor_mold_data.h"
#include "tolvek/sys/datagrid/grid_view_renderer.h"
#include "tolvek/sys/datagrid/text_buffer.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/ui/text/expression_evaluator.h"
#include "tolvek/ui/text/text_string.h"

namespace {

// Colours carry their opacity in the top byte, so kNoFill is fully transparent while the others
// are opaque.
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kNoFill = 0;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kMagenta = 0xFFFF00FF;
constexpr std::uint32_t kGhostWhite = 0xFFF8F8FF;
// Printing tests the low bit of these values to tell a centred cell from a left-aligned one.
constexpr int kLeftMiddle = 4;
constexpr int kCentred = 5;

// A quantity as the report shows it, rounded half away from zero at three decimals once, from
// the figure itself: 1.7775 is 1.778, and two equal members measured in different orders
// show alike. A whole figure is written without decimals; otherwise a summary writes all
// three ("2.750") and the other rows drop the trailing zeros ("2.75").
enum class Fraction { kAllThree, kTrimmed };

// The work is done on whole thousandths: 2.75 becomes 2750, then "2" and "750", giving "2.750" or,
// trimmed, "2.75".
std::wstring Quantity3(double value, Fraction fraction) {
    const double thousandths = sys::RoundHalfAway(value * 1000.0);
    // Written as a negated comparison so that NaN comes here too. Casting NaN, infinity or a huge
    // figure to long long below would be undefined.
    if (!(std::fabs(thousandths) < 1e15)) {
        if (fraction == Fraction::kAllThree) {
            wchar_t buffer[sys::kFormatNumberBufferSize];
            sys::FormatNumber(value, 3, buffer);
            return buffer;
        }
        ui::String text;
        text.AppendDouble(value, 3);
        return text;
    }
    const long long whole = std::llabs(static_cast<long long>(thousandths));
    // The sign comes from the thousandths, because the whole part of -0.25 is 0 and would lose it.
    // A figure that rounds to zero gets no minus.
    std::wstring text = (thousandths < 0 ? L"-" : L"") + std::to_wstring(whole / 1000);
    if (whole % 1000 == 0) return text;
    std::wstring digits = std::to_wstring(whole % 1000);
    // Leading zeros are put back: 1.005 leaves 5 after the division, which must read "005".
    digits.insert(0, 3 - digits.size(), L'0');
    // The loop stops by itself, because a remainder of zero has already returned and so one digit
    // is not '0'.
    if (fraction == Fraction::kTrimmed)
        while (digits.back() == L'0') digits.pop_back();
    return text + L"." + digits;
}

} // namespace

// The evaluator reports failure by returning the largest double, which is then left in value.
// Callers must check the result before using it.
bool MoldTableForm::MTable::Evaluate(const std::wstring& text, double& value) {
    const sys::ExpressionVariables none;
    value = sys::EvaluateExpression(none, text.c_str(), sys::ExpressionBuiltinFunction);
    return value != std::numeric_limits<double>::max();
}

// The undo records go with the rows, since their row indexes would point at other entries after a
// rebuild.
void MoldTableForm::MTable::Reset() {
    rows.clear();
    undo.clear();
}

int MoldTableForm::MTable::GetColumnCount() { return mode == kConcrete ? 4 : 3; }

int MoldTableForm::MTable::GetRowCount() { return static_cast<int>(rows.size()); }

// Both reports keep their widths in one array: the formwork columns at 0 to 2, the concrete ones
// at 3 to 6, so concrete column 2 is at index 5. A width set in one report leaves the other alone.
// Null for a column outside the current report.
int* MoldTableForm::MTable::WidthOf(int column) {
    if (column < 0 || column >= GetColumnCount()) return nullptr;
    return &columnWidths[(mode == kConcrete ? 3 : 0) + column];
}

int MoldTableForm::MTable::GetColumnWidth(int column) {
    if (column < 0) return 40;
    const int* width = WidthOf(column);
    return width ? *width : 0;
}

// A detail row is measured once and then remembered, with 0 meaning not measured yet. A text
// height of 50 gives 60, and one of 30 gives 36, raised to the minimum of 40. Whoever changes a
// formula must set cachedHeight back to 0.
int MoldTableForm::MTable::GetRowHeight(int row) {
    if (row < 0) return 30;
    if (row >= GetRowCount()) return 40;
    MoldReportRow& r = rows[static_cast<std::size_t>(row)];
    if (r.kind != kMoldRowDetail) return 40;
    if (r.cachedHeight == 0) {
        const float measured = owner ? owner->MeasureRowTextHeight(row) : 0.0f;
        r.cachedHeight = std::max(40, static_cast<int>(1.2f * measured));
    }
    return r.cachedHeight;
}

void MoldTableForm::MTable::SetColumnWidth(int column, int width) {
    if (int* w = WidthOf(column)) *w = width;
}

// Only detail rows keep a height of their own. It lasts until the row's formula is edited or
// undone.
void MoldTableForm::MTable::SetRowHeight(int row, int height) {
    if (row < 0 || row >= GetRowCount()) return;
    MoldReportRow& r = rows[static_cast<std::size_t>(row)];
    if (r.kind == kMoldRowDetail) r.cachedHeight = height;
}

// Tells by the kind of row alone, so supplementary rows pass as well; SetCellText turns those away
// because they have no stored formula.
bool MoldTableForm::MTable::IsEditable(int row) const {
    return row >= 0 && row < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(row)].kind == kMoldRowDetail;
}

int MoldTableForm::MTable::GetCellFlags(int column, int row) {
    return column == FormulaColumn() && IsEditable(row) ? 1 : 0x8001;
}

// Leaves out untouched when the cell is not merged, so the caller has to fill it with an empty
// range first. In the concrete report, with last = 3, a summary merges columns 1 to 3 and a
// heading columns 0 to 2, which keeps column 3 free for the subtotal.
void MoldTableForm::MTable::GetMergedRange(int column, int row, sys::DataGridView::Range* out) {
    if (!out || row < 0 || row >= GetRowCount()) return;
    const int last = GetColumnCount() - 1;
    const MoldReportRow& r = rows[static_cast<std::size_t>(row)];
    if (r.kind == kMoldRowSummary && column >= 1)
        *out = sys::DataGridView::MakeRange(1, row, last, 1);
    else if (r.kind == kMoldRowHeading && column >= 0 && column < last)
        *out = sys::DataGridView::MakeRange(0, row, last, 1);
}

// Partitions count from 1, so partition 1 is the first path. One without a path or a name is shown
// by its number, as "分区3".
std::wstring MoldTableForm::MTable::PartitionName(int partition) const {
    if (floor && partition >= 1 && static_cast<std::size_t>(partition) <= floor->Partitions().Paths().size()) {
        const std::wstring& name = floor->Partitions().Paths()[static_cast<std::size_t>(partition - 1)].name;
        if (!name.empty()) return name;
    }
    return L"分区" + std::to_wstring(partition);
}

// Built from the first cell of the first row, so an empty table gives an empty name. "A/B" becomes
// "A_B".
std::wstring MoldTableForm::MTable::DocumentName() {
    std::wstring name = CellText(0, 0);
    // It becomes a file name: a material named "A/B" must not turn it into a folder path.
    for (wchar_t& c : name)
        if (c < 0x20 || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos) c = L'_';
    return name;
}

// Index -1 stands for the grid's own headers: row -1 gives the column letters, column -1 the row
// numbers from 1, and their corner is empty. Any other index outside the table gives an empty
// text.
std::wstring MoldTableForm::MTable::CellText(int column, int row) {
    if (row == -1) {
        if (column < 0) return {};
        return std::wstring(1, static_cast<wchar_t>(L'A' + column));
    }
    if (column == -1) return std::to_wstring(row + 1);
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount()) return {};
    const MoldReportRow& r = rows[static_cast<std::size_t>(row)];
    switch (r.kind) {
    case kMoldRowSummary:
        if (column == 0) return r.name;
        if (column == 1) return Quantity3(r.value, Fraction::kAllThree);
        return {};
    case kMoldRowColumnTitle: {
        static const wchar_t* const kFormwork[] = {L"构件", L"计算式", L"工程量m2"};
        static const wchar_t* const kConcreteTitles[] = {L"构件", L"材料", L"计算式", L"工程量m3"};
        return mode == kConcrete ? kConcreteTitles[column] : kFormwork[column];
    }
    // Partition 0 marks the section of supplementary entries.
    case kMoldRowHeading:
        if (column == 0) return r.partition > 0 ? PartitionName(r.partition) : L"补充量";
        if (column == ValueColumn()) return Quantity3(r.value, Fraction::kTrimmed);
        return {};
    default:
        if (column == 0) return r.name;
        // A member's entry reads its formula through the pointer into the floor data, so an edit
        // shows at once. A supplementary row has no pointer and shows its own text.
        if (column == FormulaColumn()) return r.formula ? *r.formula : r.ownFormula;
        if (column == ValueColumn())
            return r.failed || r.value < 0 ? L"错误" : Quantity3(r.value, Fraction::kTrimmed);
        if (mode == kConcrete && column == 1) return r.material;
        return {};
    }
}

void MoldTableForm::MTable::GetCellText(int column, int row, sys::DataGridView::TextBuffer* out) {
    if (!out) return;
    const std::wstring text = CellText(column, row);
    out->Append(text.c_str(), static_cast<int>(text.size()));
}

void MoldTableForm::MTable::SetCellText(int column, int row, const std::wstring& text) {
    // Supplementary rows and the building totals cannot be changed.
    if (!floorData || column != FormulaColumn() || !IsEditable(row)) return;
    MoldReportRow& r = rows[static_cast<std::size_t>(row)];
    if (!r.formula) return;
    // The old text is saved before it is overwritten, together with the first visible row, so that
    // Undo can also bring the view back.
    undo.push_back(UndoRecord{*r.formula, r.formula, owner ? owner->GetFirstRow() : 0, row});
    *r.formula = text;
    floorData->modified = true;
    double value = 0;
    // A text that cannot be evaluated counts as 0.
    r.value = Evaluate(text, value) ? value : 0.0;
    r.failed = false;
    // The new text may wrap into another number of lines, so the height has to be measured again.
    r.cachedHeight = 0;
    Recompute(row);
}

// Sums afresh from the detail rows instead of adding a difference, so rounding errors do not build
// up over many edits. The row's value must already be set when this is called.
void MoldTableForm::MTable::Recompute(int row) {
    const int n = GetRowCount();
    if (row < 0 || row >= n) return;
    // The partition subtotal: the run of detail rows around the row, under its heading.
    if (rows[static_cast<std::size_t>(row)].kind == kMoldRowDetail) {
        // With a heading at row 5 and details at 6 to 9, an edit of row 7 finds first = 6 and last
        // = 9 and puts the sum into row 5. A run without a heading directly above it has no
        // subtotal.
        int first = row;
        while (first > 0 && rows[static_cast<std::size_t>(first - 1)].kind == kMoldRowDetail) --first;
        int last = row;
        while (last + 1 < n && rows[static_cast<std::size_t>(last + 1)].kind == kMoldRowDetail) ++last;
        if (first > 0 && rows[static_cast<std::size_t>(first - 1)].kind == kMoldRowHeading) {
            double sum = 0;
            for (int i = first; i <= last; ++i) sum += rows[static_cast<std::size_t>(i)].Counted();
            rows[static_cast<std::size_t>(first - 1)].value = sum;
        }
    }
    // The summary rows at the top, as a fresh build of the report would make them now.
    for (MoldReportRow& summary : rows) {
        // The summaries stand above the first detail row, so the search can end there.
        if (summary.kind == kMoldRowDetail) break;
        if (summary.kind != kMoldRowSummary) continue;
        double sum = 0;
        for (const MoldReportRow& r : rows) {
            if (r.kind != kMoldRowDetail) continue;
            // The order of the tests matters: a grand total takes every detail row, then the
            // concrete report matches by material. In the formwork report the null formula pointer
            // tells supplementary rows from members; the group alone would not, as both can carry
            // group 5.
            bool counts = false;
            if (summary.group == -1 || summary.name == L"总计")
                counts = true;
            else if (mode == kConcrete)
                counts = r.material == summary.name;
            else if (summary.name == L"补充量")
                counts = r.formula == nullptr;
            else
                counts = r.formula != nullptr && r.group == summary.group;
            if (counts) sum += r.Counted();
        }
        summary.value = sum;
    }
    if (owner) owner->Refresh();
}

void MoldTableForm::MTable::Undo() {
    if (undo.empty()) return;
    // Copied, because pop_back destroys the record in the stack.
    const UndoRecord record = undo.back();
    undo.pop_back();
    if (record.formula) *record.formula = record.oldText;
    // The text goes back through the pointer, while the value and height belong to the row and
    // have to be renewed here. Recompute ignores a row outside the table.
    if (record.row >= 0 && record.row < GetRowCount()) {
        MoldReportRow& r = rows[static_cast<std::size_t>(record.row)];
        double value = 0;
        r.value = Evaluate(record.oldText, value) ? value : 0.0;
        r.failed = false;
        r.cachedHeight = 0;
    }
    Recompute(record.row);
    // Scrolls back last, after the refresh, to where the view stood when the edit was made.
    if (owner) owner->SetFirstRow(record.topRow);
}

// Printing uses this too, to choose between wrapped and single-line cells.
int MoldTableForm::MTable::GetCellAlignment(int column, int row) {
    if (row < 0 || row >= GetRowCount()) return kCentred;
    const MoldReportRow& r = rows[static_cast<std::size_t>(row)];
    if (r.kind == kMoldRowDetail && column == FormulaColumn()) return kLeftMiddle;
    if (r.kind == kMoldRowSummary && column == 1) return kLeftMiddle;
    return kCentred;
}

// Null for the grid's own headers and for a row past the end. Headings use the normal font on
// screen, although printing sets them in bold.
IDWriteTextFormat* MoldTableForm::MTable::GetCellFont(int column, int row) {
    if (row < 0 || column < 0 || row >= GetRowCount()) return nullptr;
    const int kind = rows[static_cast<std::size_t>(row)].kind;
    return kind == kMoldRowColumnTitle || kind == kMoldRowSummary ? boldFont : normalFont;
}

// Only the subtotal in the last column of a heading is coloured; its name stays black.
std::uint32_t MoldTableForm::MTable::GetCellTextColor(int column, int row) {
    if (row > 0 && row < GetRowCount() && rows[static_cast<std::size_t>(row)].kind == kMoldRowHeading &&
        column == GetColumnCount() - 1)
        return kMagenta;
    return kBlack;
}

// Summaries and headings are filled across their whole width, and the red marks a detail row that
// failed or has no positive quantity.
std::uint32_t MoldTableForm::MTable::GetCellBackColor(int column, int row) {
    if (row < 0 || row >= GetRowCount() || column < 0) return kNoFill;
    const MoldReportRow& r = rows[static_cast<std::size_t>(row)];
    if (r.kind == kMoldRowSummary || r.kind == kMoldRowHeading) return kGhostWhite;
    // Column 2 is the value in the formwork report and the formula in the concrete one.
    if (r.kind == kMoldRowDetail && row > 0 && column == 2 && (r.failed || r.value <= 0)) return kRed;
    return kNoFill;
}

int MoldTableForm::MTable::GetTitleHeight() { return 80; }

void MoldTableForm::MTable::PaintTitle(sys::DataGridView::GridViewRenderer* renderer, float width, float height) {
    if (!renderer) return;
    // With the title height of 80, a title alone is centred at 40. With a notice it moves up to
    // about 27 and the notice is centred at 60, so the two do not overlap.
    const float titleAt = notice.empty() ? height / 2 : height / 3;
    renderer->SetColor(kBlack);
    if (!title.empty())
        renderer->DrawText(title.c_str(), static_cast<int>(title.size()), width / 2, titleAt, 0, titleFont,
                           sys::DataGridView::GridViewRenderer::kAnchorCentreX |
                               sys::DataGridView::GridViewRenderer::kAnchorCentreY);
    if (notice.empty()) return;
    renderer->SetColor(kRed);
    renderer->DrawText(notice.c_str(), static_cast<int>(notice.size()), width / 2, height * 3 / 4, 0, normalFont,
                       sys::DataGridView::GridViewRenderer::kAnchorCentreX |
                           sys::DataGridView::GridViewRenderer::kAnchorCentreY);
}
