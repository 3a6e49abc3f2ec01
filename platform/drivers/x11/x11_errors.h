// The X error handler of the process: errors are counted and the last one kept, never fatal.
// Internal to platform/drivers/x11.
#pragma once

namespace platform::drivers::x11 {

// Installs the handler (once; later calls do nothing).
void InstallErrorHandler();
// Errors seen since the process started.
unsigned long ErrorCount();
// The error code and the major opcode of the request that failed last (0 before any).
int LastErrorCode();
int LastErrorRequest();

} // namespace platform::drivers::x11
