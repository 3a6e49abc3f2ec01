#!/usr/bin/env python3
# Prints every non-empty cell of the first sheet that openpyxl reads from an xlsx file, one
# a line: "REF s HEX" for a text (its UTF-8 bytes in hexadecimal), "REF n VALUE" for a number
# (as a float's repr). An unreadable file ends with openpyxl's error on stderr.
import sys

import openpyxl


def main():
    book = openpyxl.load_workbook(sys.argv[1])
    sheet = book.worksheets[0]
    for row in sheet.iter_rows():
        for cell in row:
            value = cell.value
            if value is None:
                continue
            if isinstance(value, str):
                print("%s s %s" % (cell.coordinate, value.encode("utf-8", "surrogatepass").hex()))
            else:
                print("%s n %r" % (cell.coordinate, float(value)))


if __name__ == "__main__":
    main()
