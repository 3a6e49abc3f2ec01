// Events, waits and critical sections.
#pragma once

#include "platform/types.h"

#define INFINITE 0xFFFFFFFFu
#define MAXIMUM_WAIT_OBJECTS 64

#define WAIT_OBJECT_0 0x00000000u
#define WAIT_TIMEOUT 0x00000102u // 258
#define WAIT_FAILED 0xFFFFFFFFu

// Storage of a critical section, used only through the functions below. Big enough for
// the recursive mutex inside it (checked where it is built).
struct CRITICAL_SECTION {
    alignas(8) unsigned char opaque[48];
};
using LPCRITICAL_SECTION = CRITICAL_SECTION*;

extern "C" {
// A manual-reset event stays signalled until ResetEvent and releases every waiter; an
// auto-reset event releases exactly one waiter and is reset by that release. A name makes
// the event shared within the process: creating an existing name answers a new handle to
// the same event (its states given here ignored) with GetLastError() ERROR_ALREADY_EXISTS.
PLATFORM_API HANDLE WINAPI CreateEventW(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset,
                                        BOOL bInitialState, LPCWSTR lpName);
PLATFORM_API BOOL WINAPI SetEvent(HANDLE hEvent);
PLATFORM_API BOOL WINAPI ResetEvent(HANDLE hEvent);

// Waits on events and threads (a thread is signalled once it has ended). Answers
// WAIT_OBJECT_0 (+ index), WAIT_TIMEOUT, or WAIT_FAILED with GetLastError() set.
PLATFORM_API DWORD WINAPI WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
// bWaitAll: waits until all are signalled at once and then takes them together; else
// takes the signalled object of the lowest index. The same object twice in one wait-all
// is ERROR_INVALID_PARAMETER, as on Windows.
PLATFORM_API DWORD WINAPI WaitForMultipleObjects(DWORD nCount, const HANDLE* lpHandles, BOOL bWaitAll,
                                                 DWORD dwMilliseconds);

// Recursive: the owning thread may enter again and leaves as often as it entered.
PLATFORM_API void WINAPI InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
PLATFORM_API void WINAPI EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
PLATFORM_API BOOL WINAPI TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
PLATFORM_API void WINAPI LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
PLATFORM_API void WINAPI DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
}
