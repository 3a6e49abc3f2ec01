// "识别表格" on the raft panel's 下柱墩 page: a table of column piers drawn as texts of the
// imported drawing is read row by row; the panel lists the rows, and a row picked there
// becomes the pier template.
#pragma once

#include <functional>
#include <vector>

#include "plugins/nostrel/forms/pier_table_rows.h"

namespace sys {
class Editor;
}

namespace nostrel {

class ZrdZD;

void RecognisePierTable();
// Asks for the table's texts and reads them; the rows, top to bottom, go to deliver when
// there are any. The number of rows.
int ReadPierTable(sys::Editor& editor, const std::function<void(const std::vector<PierTableRow>&)>& deliver);
// The pier template from a recognised row: name, width (宽), length (长), depth, no slopes,
// the row's bars as its only bars (X, Y and the third notation).
void ApplyPierTableRow(const PierTableRow& row, ZrdZD& pier);

} // namespace nostrel
