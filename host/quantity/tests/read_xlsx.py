#!/usr/bin/env python3
# Prints what openpyxl reads from an xlsx file: per sheet its name and dimensions, then per
# non-empty cell "REF kind value" (with its font when not the plain 9 points, its colour when
# one is given in RGB, its alignment when not left), merged ranges, column widths and row
# heights.
import sys

import openpyxl


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    for sheet in book.worksheets:
        print("sheet %s %s" % (sheet.title, sheet.dimensions))
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                print("%s %s %r" % (cell.coordinate, type(cell.value).__name__, cell.value))
                font = cell.font
                if font.b or font.i or font.sz != 9:
                    print("%s font %s %s b=%s i=%s" % (cell.coordinate, font.name, font.sz, bool(font.b), bool(font.i)))
                if font.color is not None and font.color.type == "rgb":
                    print("%s colour %s" % (cell.coordinate, font.color.rgb))
                if cell.alignment.horizontal not in (None, "left"):
                    print("%s align %s" % (cell.coordinate, cell.alignment.horizontal))
        for merged in sheet.merged_cells.ranges:
            print("merged %s" % merged.coord)
        for letter, dim in sorted(sheet.column_dimensions.items()):
            if dim.customWidth:
                print("width %s %s" % (letter, dim.width))
        for index, dim in sorted(sheet.row_dimensions.items()):
            if dim.ht is not None:
                print("height %d %s" % (index, dim.ht))


if __name__ == "__main__":
    main()
