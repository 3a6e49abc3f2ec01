/*
 * Serves the grid's sizes and cell texts from a borrowed list of rows, and turns typed text back
 * into row fields. A negative row or column index means a header, which is handled before the list
 * is touched. The list is consulted at each call, while the row count given to the grid is a copy
 * taken at construction. The two can differ for a while, so both text methods check the row
 * against the list itself.
 */
#include "plugins/durvane/walltable/document_qbiao.h"

#include <cwchar>
#include <optional>
#include <string>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

namespace {

constexpr const wchar_t* kHeaders[8] = {L"墙名称", L"起标高", L"止标高", L"墙厚", L"排数", L"水平筋", L"立筋", L"拉结筋"};
constexpr int kRowHeight = 30;
constexpr int kRowHeaderWidth = 50;
// Text cells take up to this many characters with their terminator.
constexpr std::size_t kTextCapacity = 5536;

// No size is passed, so the buffer must have room for kTextCapacity characters. A text of 5536
// characters or more is cut to 5535, and the length returned leaves out the terminator.
int Copy(const std::wstring& text, wchar_t* buffer) {
    const std::size_t n = text.size() < kTextCapacity ? text.size() : kTextCapacity - 1;
    text.copy(buffer, n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

// A thickness below this is ignored; the rows number 2 to 9.
constexpr std::int32_t kThinnestWall = 100;
constexpr std::int32_t kFewestRows = 2, kMostRows = 9;

} // namespace

Document_QBiao::Document_QBiao(WallTableRows* rows) : rows_(rows) {
    rowCount = rows != nullptr ? static_cast<int>(rows->size()) : 0;
}

int Document_QBiao::GetColumnWidth(int column) {
    if (column < 0) return kRowHeaderWidth;
    return column < 8 ? columnWidths[static_cast<std::size_t>(column)] : 0;
}

int Document_QBiao::GetRowHeight(int) {
    return kRowHeight;
}

void Document_QBiao::SetColumnWidth(int column, int width) {
    if (column >= 0 && column < 8) columnWidths[static_cast<std::size_t>(column)] = width;
}

int Document_QBiao::GetCellKind(int, int) {
    return 1;
}

int Document_QBiao::GetCellTextFormat(int, int) {
    return 5;
}

int Document_QBiao::GetCellText(int column, int row, wchar_t* buffer) {
    if (buffer == nullptr) return 0;
    if (row < 0) return Copy(column >= 0 && column < 8 ? kHeaders[column] : L"", buffer);
    // Row numbers count from 1 and do not depend on the list, so row 0 shows "1" even when the
    // list is null.
    if (column < 0) return Copy(std::to_wstring(row + 1), buffer);
    if (rows_ == nullptr || static_cast<std::size_t>(row) >= rows_->size()) return Copy(L"", buffer);
    const WallTableRow& r = (*rows_)[static_cast<std::size_t>(row)];
    switch (column) {
    case 0: return Copy(r.name, buffer);
    case 1: return Copy(ElevationText(r.from), buffer);
    case 2: return Copy(ElevationText(r.to), buffer);
    case 3: return Copy(std::to_wstring(r.thickness), buffer);
    case 4: return Copy(std::to_wstring(r.rowCount), buffer);
    case 5: return Copy(FormatRebarLayers(r, true), buffer);
    case 6: return Copy(FormatRebarLayers(r, false), buffer);
    case 7: {
        wchar_t tie[sys::RebarTieSpec::kFormatCapacity] = {};
        r.tieSpec.Format(tie, true);
        return Copy(tie, buffer);
    }
    default: return Copy(L"", buffer);
    }
}

bool Document_QBiao::SetCellText(int column, int row, const wchar_t* text, int length) {
    if (row < 0) return true;
    if (rows_ == nullptr || row >= static_cast<int>(rows_->size()) || text == nullptr) return false;
    // A negative length means the text ends at its terminator.
    const std::wstring typed(text, length >= 0 ? static_cast<std::size_t>(length) : std::wcslen(text));
    WallTableRow& r = (*rows_)[static_cast<std::size_t>(row)];
    switch (column) {
    case 0:
        r.name = typed;
        return true;
    case 1:
    case 2: {
        // The flag tells which end is read: a text without a number, such as "abc", becomes 基础 in
        // column 1 and 顶 in column 2. Metres are cut to millimetres, so "3.0009" stores 3000.
        const std::optional<std::int32_t> level = ReadElevationText(column == 2, typed);
        if (!level) return false;
        (column == 1 ? r.from : r.to) = *level;
        return true;
    }
    case 3: {
        // The leading whole number; a thickness below 100 is ignored, the edit still accepted.
        const std::int32_t n = sys::ReadImeLeadingInt32(typed);
        if (n >= kThinnestWall) r.thickness = n;
        return true;
    }
    case 4: {
        const std::int32_t n = sys::ReadImeLeadingInt32(typed);
        if (n < kFewestRows || n > kMostRows) return false;
        // Only the count changes: specifications of rows beyond it stay in the array.
        r.rowCount = n;
        return true;
    }
    case 5:
        return ParseRebarLayers(r, true, typed);
    case 6:
        return ParseRebarLayers(r, false, typed);
    case 7: {
        // Parsed into a local first, so a refused text such as "C8@0x400" leaves the row's ties as
        // they were.
        sys::RebarTieSpec tie;
        sys::RebarTieSpec::Parse(typed.c_str(), tie);
        if (!tie.IsValid()) return false;
        r.tieSpec = tie;
        return true;
    }
    default:
        return false;
    }
}

} // namespace durvane
