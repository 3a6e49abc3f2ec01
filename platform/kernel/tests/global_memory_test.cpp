/*
 * Follows GlobalAlloc blocks from allocation to free: a movable block's handle differs from its
 * locked address, while a fixed block's handle equals it.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "platform/windows.h"

TEST(GlobalMemory, MovableBlockIsZeroedLockedAndFreed) {
    HGLOBAL h = GlobalAlloc(GHND | GMEM_SHARE, 10);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalSize(h), 10u);
    auto* p = static_cast<char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    EXPECT_NE(static_cast<void*>(p), h);
    EXPECT_EQ(std::memcmp(p, "\0\0\0\0\0\0\0\0\0\0", 10), 0);
    std::memcpy(p, "0123456789", 10);
    // This second lock raises the count to 2, so the unlocks below give TRUE (1 left), FALSE with
    // ERROR_SUCCESS (0 left), then FALSE with ERROR_NOT_LOCKED.
    EXPECT_EQ(GlobalLock(h), p); // the same address at every lock
    EXPECT_TRUE(GlobalUnlock(h));
    // A nonzero error set beforehand shows that the last unlock itself resets it to ERROR_SUCCESS.
    SetLastError(12345);
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_LOCKED));
    EXPECT_EQ(GlobalFree(h), nullptr);
    EXPECT_EQ(GlobalFree(h), h); // already freed
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
}

TEST(GlobalMemory, FixedBlockHandleIsItsAddress) {
    HGLOBAL h = GlobalAlloc(GPTR, 4);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalLock(h), h);
    EXPECT_EQ(GlobalSize(h), 4u);
    EXPECT_EQ(GlobalFree(h), nullptr);
    HGLOBAL empty = GlobalAlloc(GMEM_MOVEABLE, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(GlobalSize(empty), 0u);
    EXPECT_EQ(GlobalFree(empty), nullptr);
}
