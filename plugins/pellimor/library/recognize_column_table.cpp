// STUB until the column table recognition lands on main (branch col76h builds this file).
#include "plugins/pellimor/library/recognize_column_table.h"

namespace pellimor {

void RecognizeColumnTable(Form_ZhuDaYang&) {}

} // namespace pellimor
