// One cell format of an xlsx workbook's style table: what the cellXfs entries are made of.
#pragma once

struct XlsxCellFormat {
    int font = 0;      // index into the fonts, 0 being the built-in default font
    int alignment = 0; // the alignment bits of XlsxCell
    int border = 0;    // index into the border sets, 0 being no border
    int fill = 0;      // index into the fills, 0 and 1 being the two built-in fills
};
