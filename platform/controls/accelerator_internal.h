// Private header of the accelerator tables: the entries behind a handle.
#pragma once

#include <vector>

#include "platform/windows.h"

namespace platform::controls::accelerators {

// A copy of the table's entries; false (ERROR_INVALID_ACCEL_HANDLE) for a handle that is not
// a table.
bool Entries(HACCEL table, std::vector<ACCEL>* entries);

} // namespace platform::controls::accelerators
