// Global memory blocks (GlobalAlloc and friends), as the clipboard takes them.
#pragma once

#include "platform/types.h"

#define GMEM_FIXED 0x0000u
#define GMEM_MOVEABLE 0x0002u
#define GMEM_ZEROINIT 0x0040u
#define GMEM_SHARE 0x2000u
#define GMEM_DDESHARE 0x2000u
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)

extern "C" {
// A block of dwBytes bytes, always zero-filled. A fixed block's handle is its address; a
// movable block's handle is not, and GlobalLock gives the address. Null on failure.
PLATFORM_API HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes);
// The block's address; for a movable block the lock count goes up. Null for an unknown handle.
PLATFORM_API LPVOID WINAPI GlobalLock(HGLOBAL hMem);
// Counts the lock down: TRUE while the block stays locked; FALSE with ERROR_SUCCESS when the
// count reached 0 (or for a fixed block), with ERROR_NOT_LOCKED when it was not locked.
PLATFORM_API BOOL WINAPI GlobalUnlock(HGLOBAL hMem);
// The size asked for at allocation; 0 for an unknown handle.
PLATFORM_API SIZE_T WINAPI GlobalSize(HGLOBAL hMem);
// Null on success; the handle itself when it is unknown or belongs to the clipboard.
PLATFORM_API HGLOBAL WINAPI GlobalFree(HGLOBAL hMem);
}
