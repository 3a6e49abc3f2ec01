// Test hook of the file layer: makes file operations fail the way a full disk, a
// read-only folder, a failing device or a crash would, so that every reader and writer
// above it can be tested for honest failure reports. Not used by the program itself.
#pragma once

#include "platform/types.h"

#define PLATFORM_FAULT_CREATE 0x1u       // CreateFileW with write access fails
#define PLATFORM_FAULT_WRITE 0x2u        // WriteFile writes at most the remaining budget, then fails
#define PLATFORM_FAULT_FLUSH 0x4u        // FlushFileBuffers (and the flush inside CloseHandle) fails
#define PLATFORM_FAULT_MOVE 0x8u         // MoveFileExW / CopyFileW fail
#define PLATFORM_FAULT_READ 0x10u        // ReadFile fails after the remaining budget
#define PLATFORM_FAULT_SYNC_FOLDER 0x20u // the folder sync of a write-through move fails
#define PLATFORM_FAULT_OPEN_READ 0x40u   // CreateFileW with read but no write access fails
#define PLATFORM_FAULT_DELETE 0x80u      // DeleteFileW fails

extern "C" {
// From now on the operations in `ops` fail with `error` (e.g. ERROR_DISK_FULL,
// ERROR_ACCESS_DENIED, ERROR_READ_FAULT for a device that answers EIO). For writes and
// reads, `budget` bytes (summed over all files) still succeed first, so a write that
// crosses the budget is short and answers FALSE. Process-wide; ops 0 removes every fault
// (the step plan below too).
PLATFORM_API void PlatformSetFileFault(DWORD ops, DWORD error, ULONGLONG budget);

// A plan by steps: from now on every call of an operation in `ops` is one step, numbered
// from 0. A step whose bit is set in `failing` (steps 0 to 63) fails with `error`; with
// `kill` the process is instead killed with SIGKILL at that step, before the operation
// takes effect, as a crash or a power cut would leave the files. Steps beyond 63 succeed.
// Runs beside PlatformSetFileFault's fault; ops 0 ends the plan.
PLATFORM_API void PlatformSetFileFaultSteps(DWORD ops, DWORD error, ULONGLONG failing, BOOL kill);
// The steps counted since the plan was set, so that a test can walk every step of an
// operation: run it once with no failing step to learn how many it takes.
PLATFORM_API ULONGLONG PlatformFileFaultStepCount(void);
}
