// Sleep and the tick counts, on the monotonic clock.
#include "platform/kernel/timing.h"

#include <chrono>
#include <thread>
#include <time.h>

#include "platform/kernel/sync.h"

extern "C" {

// Sleeps through the standard library and derives both tick counts from one monotonic clock
// reading.
PLATFORM_API void WINAPI Sleep(DWORD dwMilliseconds) {
    if (dwMilliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    // Never returns; taken as a number, INFINITE would end after some 49.7 days.
    if (dwMilliseconds == INFINITE) {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(24));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds));
}

PLATFORM_API ULONGLONG WINAPI GetTickCount64() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 12 s and 345678901 ns give 12000 + 345 = 12345.
    return static_cast<ULONGLONG>(now.tv_sec) * 1000u + static_cast<ULONGLONG>(now.tv_nsec) / 1000000u;
}

PLATFORM_API DWORD WINAPI GetTickCount() {
    // Keeps the low 32 bits.
    return static_cast<DWORD>(GetTickCount64());
}
}
