// An xlsx workbook held in memory: shared strings, styles and sheets. Exports fill one on
// their own stack and write it with SaveXlsxWorkbook.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/quantity/xlsx_sheet.h"
#include "host/quantity/xlsx_style_table.h"

class XlsxWorkbook {
public:
    XlsxWorkbook() = default;
    ~XlsxWorkbook();
    // Sheets keep a reference to their workbook, so a workbook stays where it was made.
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // The font index to pass to the cell setters. Colour is ARGB; a colour without alpha is
    // made opaque, and opaque black is the theme's text colour 0.
    int AddFont(const wchar_t* name, int size, int style, std::uint32_t colour);
    // A new sheet of that size, owned by the workbook.
    XlsxSheet* AddSheet(std::uint32_t columns, std::uint32_t rows);
    // The position of the text in the shared strings (exact, case matters), added when absent.
    int SharedStringIndex(const wchar_t* text);

    const std::vector<std::wstring>& SharedStrings() const { return strings_; }
    XlsxStyleTable& Styles() { return styles_; }
    const XlsxStyleTable& Styles() const { return styles_; }
    const std::vector<std::unique_ptr<XlsxSheet>>& Sheets() const { return sheets_; }

private:
    std::vector<std::wstring> strings_;
    // Looked up by the caller's text itself: no key is made for a text already there.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>{}(text); }
    };
    std::unordered_map<std::wstring, int, TextHash, std::equal_to<>> stringIndex_; // position in strings_
    XlsxStyleTable styles_;
    std::vector<std::unique_ptr<XlsxSheet>> sheets_;
};
