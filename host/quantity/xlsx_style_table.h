// The fonts, cell formats, border sets and fills of an xlsx workbook. Index 0 of fonts,
// formats and borders is the built-in default, which the lists never hold; fills start at
// 2 after the two built-in fills.
#pragma once

#include <cstdint>
#include <vector>

#include "host/quantity/xlsx_cell_format.h"
#include "host/quantity/xlsx_font.h"

class XlsxStyleTable {
public:
    // The index of the font, added when no equal font is listed. The default font ("宋体"
    // with size, style and colour all 0) and names of 50 or more characters give 0.
    int FontIndex(const wchar_t* name, int size, int style, std::uint32_t colour);
    // The index of the cell format for a cell's font, alignment, border bits and fill
    // colour, adding the format, border set and fill that are not yet listed.
    int CellFormatIndex(int font, int alignment, int borderBits, std::uint32_t fillColour);

    const std::vector<XlsxFont>& Fonts() const { return fonts_; }
    const std::vector<XlsxCellFormat>& CellFormats() const { return formats_; }
    const std::vector<std::uint32_t>& Borders() const { return borders_; }
    const std::vector<std::uint32_t>& Fills() const { return fills_; }

private:
    std::vector<XlsxFont> fonts_;
    std::vector<XlsxCellFormat> formats_;
    std::vector<std::uint32_t> borders_;
    std::vector<std::uint32_t> fills_;
};
