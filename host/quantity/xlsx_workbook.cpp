// An xlsx workbook held in memory.

#include "host/quantity/xlsx_workbook.h"

XlsxWorkbook::~XlsxWorkbook() = default;

int XlsxWorkbook::AddFont(const wchar_t* name, int size, int style, std::uint32_t colour) {
    if (colour != 0 && (colour & 0xFF000000u) == 0) colour |= 0xFF000000u;
    if (colour == 0xFF000000u) colour = 0;
    return styles_.FontIndex(name, size, style & 0xF, colour);
}

XlsxSheet* XlsxWorkbook::AddSheet(std::uint32_t columns, std::uint32_t rows) {
    sheets_.push_back(std::make_unique<XlsxSheet>(*this, columns, rows));
    return sheets_.back().get();
}

int XlsxWorkbook::SharedStringIndex(const wchar_t* text) {
    const std::wstring_view wanted(text ? text : L"");
    // An export of tens of thousands of distinct texts asks once per cell.
    if (const auto at = stringIndex_.find(wanted); at != stringIndex_.end()) return at->second;
    const int index = static_cast<int>(strings_.size());
    strings_.emplace_back(wanted);
    stringIndex_.emplace(strings_.back(), index);
    return index;
}
