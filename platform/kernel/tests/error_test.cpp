/*
 * Checks that a new thread starts with no last error and that setting one there leaves this
 * thread's value alone.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/windows.h"

TEST(LastError, IsKeptPerThread) {
    SetLastError(ERROR_DISK_FULL);
    DWORD seen = 0;
    std::thread([&] {
        seen = GetLastError();
        SetLastError(ERROR_ACCESS_DENIED);
    }).join();
    EXPECT_EQ(seen, static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_DISK_FULL));
}
