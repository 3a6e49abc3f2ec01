// Test hook of the file layer: makes file operations fail the way a full disk, a
// read-only folder or a failing device would, so that every writer above it can be
// tested for honest failure reports. Not used by the program itself.
#pragma once

#include "platform/types.h"

#define PLATFORM_FAULT_CREATE 0x1u // CreateFileW with write access fails
#define PLATFORM_FAULT_WRITE 0x2u  // WriteFile writes at most the remaining budget, then fails
#define PLATFORM_FAULT_FLUSH 0x4u  // FlushFileBuffers (and the flush inside CloseHandle) fails
#define PLATFORM_FAULT_MOVE 0x8u   // MoveFileExW / CopyFileW fail
#define PLATFORM_FAULT_READ 0x10u  // ReadFile fails after the remaining budget
#define PLATFORM_FAULT_SYNC_FOLDER 0x20u // the folder sync of a write-through move fails

extern "C" {
// From now on the operations in `ops` fail with `error` (e.g. ERROR_DISK_FULL,
// ERROR_ACCESS_DENIED). For writes and reads, `budget` bytes (summed over all files)
// still succeed first, so a write that crosses the budget is short and answers FALSE.
// Process-wide; ops 0 removes every fault.
PLATFORM_API void PlatformSetFileFault(DWORD ops, DWORD error, ULONGLONG budget);
}
