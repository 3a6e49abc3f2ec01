// The warning a failed write of one of the module's table files gives, with the file's path;
// nothing for a file that was written and read back equal.
#pragma once

#include "plugins/durvane/common/checked_save.h"

namespace durvane {

void ReportTableSave(SaveOutcome outcome, const wchar_t* file);

} // namespace durvane
