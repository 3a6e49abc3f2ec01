// Locking one window's drawing while much of it changes.
#pragma once

#include "platform/types.h"

extern "C" {
// While a window is locked, the DCs of it and of its descendants (GetDC, GetDCEx without
// DCX_LOCKWINDOWUPDATE, GetWindowDC, BeginPaint) draw nothing; the area they could have
// drawn on is remembered and invalidated, with erasing and frames, when the lock ends
// (LockWindowUpdate(null)). One window at a time: locking another one fails while a lock
// stands. Destroying the locked window ends its lock.
PLATFORM_API BOOL WINAPI LockWindowUpdate(HWND hWndLock);
}
