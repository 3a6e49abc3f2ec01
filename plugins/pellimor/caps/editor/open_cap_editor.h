// Hands the column's editors to the columns, whose edit action (a double click) opens nothing
// until then; the module does it when it loads, and so does every test program that opens
// them through the column.
#pragma once

namespace pellimor {

void RegisterColumnEditors();

} // namespace pellimor
