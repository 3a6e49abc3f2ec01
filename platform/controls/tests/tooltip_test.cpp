// The tooltip control as tracking tips: the ribbon list's and the print sender's timed tip,
// and the toolbar's tip that follows the pointer.
#include "platform/controls/tests/list_fixture.h"

namespace {

using namespace lctest;

// Sends TTM_ messages straight to a tooltips_class32 window and judges the result by the window's
// visibility, rectangle and existence. Tests get a window from Tip and a tool record from Info,
// then pass that same record to the messages that follow, because its hwnd and uId name the tool
// to update, activate or delete. Placing a tip and showing it are separate messages, and a tool
// must have been added before activation can show anything.
class Tooltip : public ListControlTest {
protected:
    // A tip made as the tracking-tip helper makes it: topmost pop-up owned by `owner`.
    HWND Tip(HWND owner, DWORD extra = 0) {
        // With WS_POPUP and no WS_CHILD, the window argument sets an owner instead of a parent.
        // That is what GW_OWNER reads back, and why destroying the owner takes the tip along.
        HWND tip =
            CreateWindowExW(WS_EX_TOPMOST, L"tooltips_class32", nullptr, WS_POPUP | extra, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr);
        if (tip) made_.push_back(tip);
        return tip;
    }
    // The record holds only the pointer to `text`, so the string must outlive it; the callers pass
    // literals. The const_cast further down merely fits the field's type, and nothing may write
    // through it.
    static TTTOOLINFOW Info(HWND owner, LPCWSTR text) {
        TTTOOLINFOW ti{};
        ti.cbSize = sizeof ti;
        // TTF_IDISHWND makes uId a window handle, TTF_TRACK leaves showing and hiding to
        // TTM_TRACKACTIVATE, and TTF_ABSOLUTE puts the tip at exactly the given point.
        ti.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
        ti.hwnd = owner;
        ti.uId = reinterpret_cast<UINT_PTR>(owner);
        GetClientRect(owner, &ti.rect);
        ti.lpszText = const_cast<LPWSTR>(text);
        return ti;
    }
    static RECT Rect(HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        return r;
    }
};

TEST_F(Tooltip, RecordHasTheSizeCallersGive) {
    // The size is that of a 64-bit build: 4 + 4 + 8 + 8 + 16 + 8 + 8 + 8 + 8 = 72.
    EXPECT_EQ(sizeof(TTTOOLINFOW), 72u);
    EXPECT_EQ(TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE, 0xA1);
}

// Add, set again, position, activate: the tip shows at the point; deactivate and delete.
TEST_F(Tooltip, TrackingTipShowsAtThePoint) {
    HWND tip = Tip(parent_);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(GetWindow(tip, GW_OWNER), parent_);
    EXPECT_FALSE(IsWindowVisible(tip));
    TTTOOLINFOW ti = Info(parent_, L"拾取绘制");
    EXPECT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)), TRUE);
    // Setting a tool that is already there replaces its data, so the count below stays at 1.
    SendMessageW(tip, TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti));
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 1);
    SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(300, 200));
    EXPECT_FALSE(IsWindowVisible(tip)) << "not before tracking starts";
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    EXPECT_TRUE(IsWindowVisible(tip));
    RECT r = Rect(tip);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 200);
    EXPECT_GT(r.right - r.left, 20);
    EXPECT_GT(r.bottom - r.top, 10);
    EXPECT_EQ(GetActiveWindow(), parent_) << "a tip never takes the activation";

    // The toolbar's tip: new text, new place.
    const int width = r.right - r.left;
    ti.lpszText = const_cast<LPWSTR>(L"显示梁编号操作界面的提示");
    SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
    // Tracking is still on, so the new text and place take effect without another activation.
    SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(325, 225));
    r = Rect(tip);
    EXPECT_EQ(r.left, 325);
    EXPECT_EQ(r.top, 225);
    EXPECT_GT(r.right - r.left, width) << "the tip fits its text";

    SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&ti));
    EXPECT_FALSE(IsWindowVisible(tip));
    SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    EXPECT_EQ(SendMessageW(tip, TTM_GETTOOLCOUNT, 0, 0), 0);
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    EXPECT_FALSE(IsWindowVisible(tip)) << "no tool, no tip";
    EXPECT_TRUE(IsWindow(tip)) << "the window stays until its owner goes";
}

TEST_F(Tooltip, DeletingTheTrackedToolHidesTheTip) {
    HWND tip = Tip(parent_);
    TTTOOLINFOW ti = Info(parent_, L"tip");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    // Asserted first, since the check after the deletion would prove nothing on a tip that never
    // showed.
    ASSERT_TRUE(IsWindowVisible(tip));
    SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(Tooltip, EmptyTextShowsNoTip) {
    HWND tip = Tip(parent_);
    TTTOOLINFOW ti = Info(parent_, L"");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    EXPECT_FALSE(IsWindowVisible(tip));
}

TEST_F(Tooltip, StaysOnTheScreen) {
    HWND tip = Tip(parent_);
    TTTOOLINFOW ti = Info(parent_, L"at the corner");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // Two pixels from the corner there is no room for the tip, so it has to be moved left and up
    // to fit.
    SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(sw - 2, sh - 2));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    const RECT r = Rect(tip);
    EXPECT_LE(r.right, sw);
    EXPECT_LE(r.bottom, sh);
    // Guards against a tip that fits only because it was thrown far from the requested point.
    EXPECT_GT(r.left, sw - 200);
}

TEST_F(Tooltip, LineFeedsAndTheMaximumWidthMakeLines) {
    HWND tip = Tip(parent_, TTS_NOPREFIX | TTS_ALWAYSTIP);
    TTTOOLINFOW ti = Info(parent_, L"1：连续左键拾取跨点");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    const RECT one = Rect(tip);
    // The added second line is shorter than the first, so only the height may change.
    ti.lpszText = const_cast<LPWSTR>(L"1：连续左键拾取跨点\r\n2：起点终点");
    SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
    const RECT two = Rect(tip);
    // The factor is one and a half, not two, because the margins count once: with 16 pixel lines
    // and 4 pixels of margin, 20 grows to 36, which is over 30 but under 40.
    EXPECT_GT(two.bottom - two.top, (one.bottom - one.top) * 3 / 2);
    EXPECT_EQ(two.right - two.left, one.right - one.left) << "as wide as its longest line";
    // The message returns the previous limit, and -1 means there was none.
    EXPECT_EQ(SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, 60), -1);
    EXPECT_EQ(SendMessageW(tip, TTM_GETMAXTIPWIDTH, 0, 0), 60);
    // The text is unchanged; it is sent again so that the tip is measured under the new limit,
    // where lines wider than 60 wrap.
    SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
    const RECT narrow = Rect(tip);
    EXPECT_LT(narrow.right - narrow.left, two.right - two.left);
    EXPECT_GT(narrow.bottom - narrow.top, two.bottom - two.top);
}

TEST_F(Tooltip, GoesWithItsOwner) {
    // The test uses an owner of its own because it destroys it, which must not happen to the
    // shared parent_.
    HWND owner = Make(WS_POPUP | WS_VISIBLE, 50, 50, 100, 100);
    HWND tip = Tip(owner);
    TTTOOLINFOW ti = Info(owner, L"timed");
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(tip));
}

TEST_F(Tooltip, ShortRecordsAreRefused) {
    HWND tip = Tip(parent_);
    TTTOOLINFOW ti = Info(parent_, L"x");
    // Eight bytes cover only cbSize and uFlags, so the record ends before the fields that name the
    // tool.
    ti.cbSize = 8;
    EXPECT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)), FALSE);
    EXPECT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, 0), FALSE);
    // The V1 size ends after lpszText, the last field Info fills in, so this shorter record still
    // carries a whole tool.
    ti.cbSize = TTTOOLINFOW_V1_SIZE;
    EXPECT_EQ(SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti)), TRUE);
}

} // namespace
