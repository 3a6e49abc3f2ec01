// The progress bar: range, position, step and the running marquee of the progress dialog.
#include "platform/controls/tests/list_fixture.h"

namespace {

using namespace lctest;

class Progress : public ListControlTest {
protected:
    HWND Bar(DWORD style = 0) { return Control(L"msctls_progress32", style, 10, 10, 200, 18, 1005); }
    static LRESULT Pos(HWND bar) { return SendMessageW(bar, PBM_GETPOS, 0, 0); }
    // How many pixels of the bar's middle row are in the bar colour.
    static int Filled(HWND bar) {
        const Printed p(bar);
        return p.CountInRow(p.Height() / 2, GetSysColor(COLOR_HIGHLIGHT));
    }
};

// Each message and what it answers and leaves; positions never leave the range.
TEST_F(Progress, MessageTable) {
    struct Case {
        const char* name;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT answer;
        LRESULT posAfter;
    };
    // Run in order on one bar.
    const Case cases[] = {
        {"default position", PBM_GETPOS, 0, 0, 0, 0},
        {"set a position", PBM_SETPOS, 40, 0, 0, 40},
        {"past the end clamps", PBM_SETPOS, 150, 0, 40, 100},
        {"below the start clamps", PBM_SETPOS, static_cast<WPARAM>(-5), 0, 100, 0},
        {"a step of 10 by default", PBM_STEPIT, 0, 0, 0, 10},
        {"delta", PBM_DELTAPOS, 25, 0, 10, 35},
        {"delta past the end clamps", PBM_DELTAPOS, 500, 0, 35, 100},
        {"new range answers the old one", PBM_SETRANGE, 0, MAKELPARAM(0, 20), MAKELRESULT(0, 100), 20},
        {"32-bit range", PBM_SETRANGE32, 5, 50, MAKELRESULT(0, 20), 20},
        {"range moves the position in", PBM_SETRANGE32, static_cast<WPARAM>(-10), 10, MAKELRESULT(5, 50), 10},
        {"step answers the old one", PBM_SETSTEP, 3, 0, 10, 10},
        {"low end of the range", PBM_GETRANGE, TRUE, 0, -10, 10},
        {"high end of the range", PBM_GETRANGE, FALSE, 0, 10, 10},
        {"past the end starts over", PBM_STEPIT, 0, 0, 10, -7},
    };
    HWND bar = Bar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SendMessageW(bar, c.msg, c.wParam, c.lParam), c.answer);
        EXPECT_EQ(Pos(bar), c.posAfter);
    }
    PBRANGE range{};
    SendMessageW(bar, PBM_GETRANGE, 0, reinterpret_cast<LPARAM>(&range));
    EXPECT_EQ(range.iLow, -10);
    EXPECT_EQ(range.iHigh, 10);
    EXPECT_EQ(Take(WM_COMMAND).size(), 0u);
}

// The calculation batch: a range of n with a step of 1 ends full after n ticks.
TEST_F(Progress, RangeOfNAndNStepsEndsFull) {
    HWND bar = Bar();
    SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 7));
    SendMessageW(bar, PBM_SETSTEP, 1, 0);
    EXPECT_EQ(Filled(bar), 0);
    for (int i = 0; i < 7; ++i)
        SendMessageW(bar, PBM_STEPIT, 0, 0);
    EXPECT_EQ(Pos(bar), 7);
    RECT c{};
    GetClientRect(bar, &c);
    const int inner = c.right - 4;
    EXPECT_GE(Filled(bar), inner * 8 / 10) << "chunks reach the end";
    SendMessageW(bar, PBM_SETPOS, 3, 0);
    EXPECT_LT(Filled(bar), inner / 2 + 12);
    SendMessageW(bar, PBM_SETRANGE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(Filled(bar), 0) << "an empty range draws nothing and divides by nothing";
}

TEST_F(Progress, SmoothBarFillsInProportion) {
    HWND bar = Bar(PBS_SMOOTH);
    SendMessageW(bar, PBM_SETPOS, 50, 0);
    EXPECT_EQ(Filled(bar), (200 - 4) / 2);
    SendMessageW(bar, PBM_SETPOS, 100, 0);
    EXPECT_EQ(Filled(bar), 200 - 4);
}

// The progress dialog's running bar: the style becomes a marquee, which a timer moves; it
// never shows the position.
TEST_F(Progress, MarqueeRunsOnItsTimer) {
    HWND bar = Bar();
    SendMessageW(bar, PBM_SETPOS, 100, 0);
    SetWindowLongW(bar, GWL_STYLE, WS_CHILD | WS_VISIBLE | PBS_MARQUEE);
    EXPECT_EQ(SendMessageW(bar, PBM_SETMARQUEE, TRUE, 10), TRUE);
    const int first = Filled(bar);
    EXPECT_LT(first, 200 / 2) << "not the full bar of the position";
    // The block moves: its first filled column changes from tick to tick.
    auto leftmost = [&] {
        const Printed p(bar);
        for (int x = 0; x < p.Width(); ++x)
            if (p.At(x, p.Height() / 2) == GetSysColor(COLOR_HIGHLIGHT)) return x;
        return -1;
    };
    const int before = leftmost();
    int moved = 0;
    EXPECT_TRUE(wmtest::PumpUntil([&] {
        const int now = leftmost();
        if (now != before) ++moved;
        return moved > 0;
    }));
    EXPECT_LT(Filled(bar), 200 / 2);
    // Stopping the marquee stops the timer; so does dropping the style.
    SendMessageW(bar, PBM_SETMARQUEE, FALSE, 0);
    wmtest::Pump();
    const int stopped = leftmost();
    Sleep(40);
    wmtest::Pump();
    EXPECT_EQ(leftmost(), stopped);
    SendMessageW(bar, PBM_SETMARQUEE, TRUE, 0);
    SetWindowLongW(bar, GWL_STYLE, WS_CHILD | WS_VISIBLE);
    EXPECT_GE(Filled(bar), (200 - 4) * 8 / 10) << "a plain bar shows its position again";
}

} // namespace
