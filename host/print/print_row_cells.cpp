/*
 * Turns print rows into text: PrintCellText answers for one cell, and MakeExchangeRows calls it
 * for each column to fill the exchange rows. Counts come from CountOf, which the cells, the bar
 * total and the weight share, so they agree for a row. The weight cell is merely read here; it
 * stays blank until SetMeasuredLength has stored a measured length.
 */
#include "host/print/print_row_cells.h"

#include <cstdint>

#include "host/print/member_print_order.h"
#include "host/print/print_row_texts.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/rebarrows/rebar_row.h"

namespace host::print {
namespace {

// The bars of one piece, as a count and a number of sets; sets of 0 or 1 both mean no multiplier.
struct CountAndSets {
    int count = 0;
    int sets = 1;
};

// A barCount of 1 or more is a total already added up while the rows were built, so it replaces
// the bar's own count and has no sets. A barCount of 0 means not counted yet, and the bar is asked
// for the partition.
CountAndSets CountOf(const PrintRow& row, const sys::PartitionObj* partition) {
    if (row.kind == PrintRowKind::StoredRow) return {row.storedRow ? row.storedRow->count : 0, 1};
    if (row.barCount >= 1) return {row.barCount, 1};
    if (!row.bar) return {};
    std::uint16_t sets = 0;
    const int count = row.bar->GetCountIn(&sets, partition);
    // The count is read as a signed 16-bit number: 65535 becomes -1, which PrintRowBarTotal then
    // reports as 0.
    return {static_cast<std::int16_t>(count), sets};
}

// The diameter carries a flag bit for half a millimetre beside the whole number, so it has to be
// masked off first: 6 with the flag set gives 6.5.
double DiameterMm(const sys::GradeDiameter& value) {
    const int whole = value.diameter & ~sys::GradeDiameter::kHalfBit;
    return whole + ((value.diameter & sys::GradeDiameter::kHalfBit) ? 0.5 : 0.0);
}

std::wstring HeaderText(const PrintRow& row) {
    if (!row.member) return {};
    std::wstring label;
    row.member->GetLabel(&label);
    std::wstring category;
    if (row.bar) row.bar->CategoryText(&category);
    const sys::ClassDescriptor* desc = row.member->GetClassDesc();
    const char* className = desc && desc->name ? desc->name : "";
    return MemberHeaderText(row.member->DisplayName(), SlabBarKindName(className), label, category,
                            row.pieceCount);
}

} // namespace

const wchar_t* PrintColumnHeader(int column) {
    static const wchar_t* const kHeaders[kPrintColumnCount] = {L"直径", L"简  图", L"料长", L"根*件",
                                                               L"总根数", L"重量", L"备注"};
    return column >= 0 && column < kPrintColumnCount ? kHeaders[column] : L"";
}

// A row without its stored row or bar gives a default-constructed value rather than failing.
sys::GradeDiameter PrintRowSpec(const PrintRow& row) {
    sys::GradeDiameter value;
    if (row.kind == PrintRowKind::StoredRow) {
        if (row.storedRow) value = row.storedRow->gradeDiameter;
    } else if (row.bar) {
        row.bar->GetGradeDiameter(&value);
    }
    return value;
}

// Layout and header rows leave before CountOf is called, so their bars are not counted. The sketch
// column 1 and any column out of range end in the default case as empty text.
std::wstring PrintCellText(const PrintRow& row, int column, const sys::PartitionObj* partition) {
    if (row.kind == PrintRowKind::Layout) return {};
    if (row.kind == PrintRowKind::MemberHeader) return column == 0 ? HeaderText(row) : std::wstring();
    const CountAndSets n = CountOf(row, partition);
    switch (column) {
    case 0: {
        wchar_t text[sys::GradeDiameter::kFormatCapacity] = {};
        PrintRowSpec(row).Format(text, true);
        return text;
    }
    case 2:
        return row.lengthText;
    case 3:
        return PiecesText(n.count, row.kind == PrintRowKind::StoredRow ? 1 : n.sets, row.pieceCount);
    case 4:
        if (row.kind == PrintRowKind::StoredRow) {
            wchar_t text[sys::kFormatNumberBufferSize];
            // The product is formed as a double because a stored count may be as large as an int
            // holds, and times the pieces it could overflow one.
            sys::FormatNumber(static_cast<double>(row.pieceCount) * n.count, 0, text);
            return text;
        }
        return TotalBarsText(n.count, n.sets, row.pieceCount);
    case 5:
        return row.weightText;
    case 6: {
        std::wstring text;
        if (row.kind == PrintRowKind::StoredRow) {
            // A stored row shows its own name as the remark, a bar row its bar's description;
            // merged stirrup rows leave the remark empty.
            if (row.storedRow) text = row.storedRow->name;
        } else if (row.kind == PrintRowKind::Bar && row.bar) {
            row.bar->AppendDescription(&text);
        }
        return text;
    }
    default:
        return {};
    }
}

int PrintRowBarTotal(const PrintRow& row, const sys::PartitionObj* partition) {
    const CountAndSets n = CountOf(row, partition);
    // Multiplied in 64 bits and then checked: 30 bars, 2 sets and 3 pieces give 180, while a total
    // that is negative or beyond an int gives 0.
    const long long total = static_cast<long long>(n.count) * (n.sets > 1 ? n.sets : 1) * row.pieceCount;
    return total > 0 && total <= INT32_MAX ? static_cast<int>(total) : 0;
}

void SetMeasuredLength(PrintRow& row, const std::wstring& lengthText, double lengthMm,
                       const sys::PartitionObj* partition) {
    row.lengthText = lengthText;
    // Returns before weightText is touched, so a weight stored earlier stays as it was.
    if (lengthMm == 0) return;
    const CountAndSets n = CountOf(row, partition);
    row.weightText = RowWeightText(DiameterMm(PrintRowSpec(row)), lengthMm, n.count, n.sets, row.pieceCount);
}

std::vector<ExchangeRow> MakeExchangeRows(const std::vector<PrintRow>& rows, const sys::PartitionObj* partition) {
    std::vector<ExchangeRow> out;
    out.reserve(rows.size());
    for (const PrintRow& row : rows) {
        ExchangeRow x;
        // Converted by number, so the two enums must keep their kinds in the same order.
        x.kind = static_cast<ExchangeRowKind>(static_cast<int>(row.kind));
        x.hasMember = row.member != nullptr;
        if (row.member) {
            if (const wchar_t* name = row.member->DisplayName()) x.displayName = name;
            const sys::ClassDescriptor* desc = row.member->GetClassDesc();
            x.className = desc && desc->name ? desc->name : "";
            x.slabBarName = SlabBarKindName(x.className.c_str());
            row.member->GetLabel(&x.label);
        }
        if (row.bar) row.bar->CategoryText(&x.categoryText);
        for (int column = 0; column < kPrintColumnCount; ++column)
            x.cells[column] = PrintCellText(row, column, partition);
        if (row.kind == PrintRowKind::Layout) {
            // LayoutDrawing makes the drawing on first use; an empty one leaves the layout fields
            // at their defaults.
            const sys::VectorImage2& drawing = LayoutDrawing(row);
            if (!drawing.IsEmpty()) {
                x.layoutWidth = drawing.Width();
                x.layoutHeight = drawing.Height();
                drawing.WriteBase64(x.layoutBase64);
            }
        } else if (row.kind == PrintRowKind::StoredRow) {
            if (row.storedRow && !row.storedRow->shape.empty()) {
                const sys::RebarRow* stored = row.storedRow;
                // The shape is described later, when the callback runs, and the callback holds
                // plain pointers: the stored row, or the bar and partition below, must outlive the
                // exchange rows.
                x.describeShape = [stored](sys::ZrRebarBase::Perform& visitor) {
                    visitor.FreeShape(stored->shape.data(), static_cast<int>(stored->shape.size()), 0, 0);
                };
            }
        } else if (row.bar && row.kind != PrintRowKind::MemberHeader && row.kind != PrintRowKind::Layout) {
            const sys::ZrRebarBase* bar = row.bar;
            x.describeShape = [bar, partition](sys::ZrRebarBase::Perform& visitor) {
                bar->DescribeShapeIn(&visitor, 200, 60, partition);
            };
        }
        out.push_back(std::move(x));
    }
    return out;
}

} // namespace host::print
