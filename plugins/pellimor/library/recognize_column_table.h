// STUB until the column table recognition lands on main (branch col76h builds this file):
// the library window's column-table mode. When that branch is merged, its header and source
// replace these two files whole.
#pragma once

namespace pellimor {

class Form_ZhuDaYang;

// The library window's column-table mode (the stub recognises nothing).
void RecognizeColumnTable(Form_ZhuDaYang& window);

} // namespace pellimor
