// Sleeping and the millisecond tick counts.
#pragma once

#include "platform/types.h"

extern "C" {
// Sleep(0) gives up the rest of the time slice.
PLATFORM_API void WINAPI Sleep(DWORD dwMilliseconds);
// Milliseconds on a monotonic clock from an arbitrary start; the 32-bit count wraps after
// 49.7 days, so intervals are taken as unsigned differences.
PLATFORM_API DWORD WINAPI GetTickCount();
PLATFORM_API ULONGLONG WINAPI GetTickCount64();
}
