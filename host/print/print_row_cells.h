#pragma once
// The cell texts of the printed rebar list's rows, which the on-screen table, the printed
// pages and the exchange document share (columns 0 直径 … 6 备注), the weight of a measured
// row, and the exchange document's rows made from the print rows.

#include <string>
#include <vector>

#include "host/print/print_rows.h"
#include "host/print/xml_draw.h"
#include "tolvek/sys/entity/grade_diameter.h"

namespace host::print {

inline constexpr int kPrintColumnCount = 7;

// The column header texts.
const wchar_t* PrintColumnHeader(int column);

// A row's grade and diameter: the stored row's, or its bar's.
sys::GradeDiameter PrintRowSpec(const PrintRow& row);

// The text of cell (column, row) of a row; a member header's text is in column 0, layout
// rows and the sketch column have none.
std::wstring PrintCellText(const PrintRow& row, int column, const sys::PartitionObj* partition);

// Every bar a row stands for: its count (times the sets above 1) times its pieces; a stored
// row's count times its pieces.
int PrintRowBarTotal(const PrintRow& row, const sys::PartitionObj* partition);

// Stores the cut-length text and the weight of a row whose sketch was measured with a total
// length of lengthMm (no weight for 0).
void SetMeasuredLength(PrintRow& row, const std::wstring& lengthText, double lengthMm,
                       const sys::PartitionObj* partition);

// The exchange document's rows of the print rows, with the cell texts above; the bar rows
// describe their shapes in the partition.
std::vector<ExchangeRow> MakeExchangeRows(const std::vector<PrintRow>& rows, const sys::PartitionObj* partition);

} // namespace host::print
