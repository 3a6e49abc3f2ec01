// Threads: creation, exit codes and thread ids.
//
// There is no TerminateThread: a thread cannot be killed safely (it may hold a lock or an
// open transaction), so callers that must end a thread ask it to stop and wait for it.
#pragma once

#include "platform/types.h"

#define STILL_ACTIVE 259u

using LPTHREAD_START_ROUTINE = DWORD(WINAPI*)(LPVOID lpThreadParameter);

extern "C" {
// dwCreationFlags must be 0 (threads start at once). dwStackSize 0 is the default stack.
// The handle is signalled for the waits once the thread has ended, its per-thread data
// included. An exception that leaves the routine ends the process, as an unhandled one does
// on Windows: routines catch what they throw.
PLATFORM_API HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES lpThreadAttributes, SIZE_T dwStackSize,
                                        LPTHREAD_START_ROUTINE lpStartAddress, LPVOID lpParameter,
                                        DWORD dwCreationFlags, LPDWORD lpThreadId);
// STILL_ACTIVE while the thread runs, then the value its routine returned.
PLATFORM_API BOOL WINAPI GetExitCodeThread(HANDLE hThread, LPDWORD lpExitCode);
// Non-zero, unique in the process for its whole run; every thread has one, also those
// not created through CreateThread.
PLATFORM_API DWORD WINAPI GetCurrentThreadId();
// A pseudo-handle meaning "the calling thread", valid only on that thread; it need not be
// closed.
PLATFORM_API HANDLE WINAPI GetCurrentThread();
}
