// Tracking tips: refused without an owner, shown at the point, and with a lifetime hidden
// once, the timer gone after it fired.
#include <gtest/gtest.h>

#include "host/frame/tracking_tool_tip.h"
#include "platform/controls/commctrl.h"
#include "platform/wm/inject.h"

namespace {

// Owner is a real visible window because ShowTrackingTip checks its handle with IsWindow; the null
// driver is set before that window is made.
class TrackingTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        owner_ = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_TRUE(owner_);
    }
    void TearDown() override { DestroyWindow(owner_); }
    // Pumps until done holds, at most `bound` milliseconds.
    template <class Done>
    bool PumpUntil(Done done, ULONGLONG bound) {
        // A tip's timer runs its routine from DispatchMessageW, so the lifetime can only end while
        // this loop pumps. done is tested before the time, so a condition that holds at once
        // succeeds even with a bound of 0.
        const ULONGLONG start = GetTickCount64();
        while (!done()) {
            if (GetTickCount64() - start > bound) return false;
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
            // Yields between rounds, so waiting for the timer does not keep a processor busy.
            Sleep(10);
        }
        return true;
    }
    HWND owner_ = nullptr;
};

TEST_F(TrackingTipTest, NeedsAnOwnerWindow) {
    EXPECT_EQ(ShowTrackingTip(nullptr, L"x", 0, 0, 0, 0), nullptr);
    // A destroyed window leaves a handle that is not null, which takes the IsWindow half of the
    // check instead of the null half.
    HWND gone = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    EXPECT_EQ(ShowTrackingTip(gone, L"x", 0, 0, 0, 0), nullptr);
}

TEST_F(TrackingTipTest, ShowsAtThePointAndStaysWithoutLifetime) {
    static const wchar_t text[] = L"正在发送钢筋表";
    HWND tip = ShowTrackingTip(owner_, text, 300, 200, 0, 0);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(IsWindowVisible(tip));
    EXPECT_TRUE(GetWindowLongW(tip, GWL_EXSTYLE) & WS_EX_TOPMOST);
    RECT r{};
    GetWindowRect(tip, &r);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 200);
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    // KillTimer fails for a timer that does not exist, and the tip's handle is the identifier the
    // timer would have.
    EXPECT_FALSE(KillTimer(owner_, reinterpret_cast<UINT_PTR>(tip))) << "no timer without a lifetime";
    DestroyWindow(tip);
}

TEST_F(TrackingTipTest, ALifetimeHidesTheTipOnce) {
    static const wchar_t text[] = L"发送完成";
    HWND tip = ShowTrackingTip(owner_, text, 10, 10, 2000, 0);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(IsWindowVisible(tip));
    // The bound of 5000 leaves 3000 milliseconds of slack over the lifetime of 2000.
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(tip); }, 5000));
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 0) << "the tool is deleted";
    EXPECT_TRUE(IsWindow(tip)) << "the hidden tip stays until its owner goes";
    EXPECT_FALSE(KillTimer(owner_, reinterpret_cast<UINT_PTR>(tip))) << "the timer is stopped";
}

} // namespace
