// The state behind PlatformSetFileFault, as the file functions consult it. Internal.
#pragma once

#include "platform/types.h"

namespace platform {

// True when `op` (one PLATFORM_FAULT_* bit) is set to fail outright; *error is the code.
bool FileFaultFails(DWORD op, DWORD* error);

// For PLATFORM_FAULT_WRITE / _READ: how many of `wanted` bytes may still go through
// (all of them when the fault is off). The budget is taken from the shared allowance;
// when fewer than `wanted` are allowed, *error is the code to fail with after them.
DWORD FileFaultAllowance(DWORD op, DWORD wanted, DWORD* error);

} // namespace platform
