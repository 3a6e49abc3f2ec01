// One row of an xlsx sheet: its cells and its height.
#pragma once

#include <vector>

#include "host/quantity/xlsx_cell.h"

struct XlsxRow {
    std::vector<XlsxCell> cells; // one per column of the sheet
    unsigned height = 0;         // tenths of a point; 0 is the sheet's default height
};
