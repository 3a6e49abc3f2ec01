// The last-error code, one per thread as on Windows.
#include "platform/kernel/error.h"

namespace {
thread_local DWORD lastError = ERROR_SUCCESS;
}

extern "C" {

PLATFORM_API DWORD WINAPI GetLastError() { return lastError; }

PLATFORM_API void WINAPI SetLastError(DWORD code) { lastError = code; }
}
