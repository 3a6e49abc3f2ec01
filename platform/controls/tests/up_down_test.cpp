// The up-down control driven by its messages, injected clicks and keys, and repeat-timer
// ticks sent by the test: ranges and positions, the buddy's text, the notices of a step in
// order (refused, at the ends, wrapping), a held arrow repeating and speeding up, the
// buddy's arrow keys and the control placing itself beside its buddy.
#include "platform/controls/control_window.h"
#include "platform/controls/tests/notice_log.h"

namespace {

using nltest::Lines;
using platform::controls::kUpDownRepeatTimer;

class UpDownTest : public nltest::NoticeTest {
protected:
    void MakeUpDown(DWORD style, int low, int high, int pos, bool buddy = true) {
        edit_ = buddy ? Control(L"Edit", WS_BORDER, 20, 20, 120, 24, 11) : nullptr;
        updown_ = Control(UPDOWN_CLASSW, style | (buddy ? UDS_AUTOBUDDY : 0), 150, 20, 18, 24, 12);
        ASSERT_NE(updown_, nullptr);
        Send(UDM_SETRANGE32, static_cast<WPARAM>(low), high);
        Send(UDM_SETPOS32, 0, pos);
        wmtest::Pump();
        Take(true);
    }
    LRESULT Send(UINT msg, WPARAM w = 0, LPARAM l = 0) { return SendMessageW(updown_, msg, w, l); }
    int Pos() { return static_cast<int>(Send(UDM_GETPOS32)); }
    POINT Arrow(bool up) {
        RECT r{};
        GetClientRect(updown_, &r);
        if (GetWindowLongW(updown_, GWL_STYLE) & UDS_HORZ)
            return POINT{up ? r.right * 3 / 4 : r.right / 4, r.bottom / 2};
        return POINT{r.right / 2, up ? r.bottom / 4 : r.bottom * 3 / 4};
    }
    void ClickArrow(bool up) {
        const POINT p = Arrow(up);
        Click(updown_, p.x, p.y);
        MoveTo(updown_, 5000, 5000);
        SendMessageW(updown_, WM_CANCELMODE, 0, 0);
    }
    void Tick() { SendMessageW(updown_, WM_TIMER, kUpDownRepeatTimer, 0); }

    HWND edit_ = nullptr;
    HWND updown_ = nullptr;
};

TEST_F(UpDownTest, RangesPositionsBasesAndAccelerations) {
    updown_ = Control(UPDOWN_CLASSW, 0, 10, 10, 18, 24, 12);
    // The default range runs from 100 down to 0.
    EXPECT_EQ(Send(UDM_GETRANGE), MAKELONG(0, 100));
    Send(UDM_SETRANGE, 0, MAKELONG(static_cast<WORD>(-5), 20)); // maximum -5, minimum 20
    int low = 0, high = 0;
    Send(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(low, 20);
    EXPECT_EQ(high, -5);
    Send(UDM_SETRANGE32, static_cast<WPARAM>(-100000), 100000);
    EXPECT_EQ(Send(UDM_SETPOS32, 0, 70000), 0);
    EXPECT_EQ(Send(UDM_SETPOS32, 0, 999999), 70000); // answers the old one, clamps the new one
    EXPECT_EQ(Pos(), 100000);
    EXPECT_EQ(Send(UDM_SETBASE, 16), 10);
    EXPECT_EQ(Send(UDM_SETBASE, 8), 0); // refused
    EXPECT_EQ(Send(UDM_GETBASE), 16);
    UDACCEL accels[4] = {};
    ASSERT_EQ(Send(UDM_GETACCEL, 4, reinterpret_cast<LPARAM>(accels)), 3);
    EXPECT_EQ(accels[0].nSec, 0U);
    EXPECT_EQ(accels[0].nInc, 1U);
    EXPECT_EQ(accels[2].nSec, 5U);
    EXPECT_EQ(accels[2].nInc, 20U);
    EXPECT_FALSE(Send(UDM_SETACCEL, 0, reinterpret_cast<LPARAM>(accels)));
    EXPECT_TRUE(Take().empty()); // messages set quietly
}

TEST_F(UpDownTest, TheBuddyShowsThePositionAndIsRead) {
    struct Case {
        DWORD style;
        int base;
        int pos;
        const wchar_t* text;
    };
    const Case cases[] = {
        {UDS_SETBUDDYINT, 10, 1234, L"1,234"}, {UDS_SETBUDDYINT, 10, -1234567, L"-1,234,567"},
        {UDS_SETBUDDYINT, 10, 999, L"999"},    {UDS_SETBUDDYINT | UDS_NOTHOUSANDS, 10, 1234, L"1234"},
        {UDS_SETBUDDYINT, 16, 255, L"0xFF"},
    };
    for (const Case& c : cases) {
        MakeUpDown(c.style, -2000000, 2000000, 0);
        Send(UDM_SETBASE, static_cast<WPARAM>(c.base));
        Send(UDM_SETPOS32, 0, c.pos);
        EXPECT_EQ(Text(edit_), c.text);
        BOOL error = TRUE;
        EXPECT_EQ(Send(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), c.pos) << Text(edit_).size();
        EXPECT_FALSE(error);
        DestroyWindow(updown_);
        DestroyWindow(edit_);
    }
    // What the user typed is the position; a text that is no number is an error.
    MakeUpDown(UDS_SETBUDDYINT, 0, 5000, 10);
    SetWindowTextW(edit_, L"2,500");
    BOOL error = TRUE;
    EXPECT_EQ(Send(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 2500);
    EXPECT_FALSE(error);
    SetWindowTextW(edit_, L"二十");
    EXPECT_EQ(Send(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 2500);
    EXPECT_TRUE(error);
    EXPECT_EQ(HIWORD(Send(UDM_GETPOS)), 1);
}

TEST_F(UpDownTest, AStepNotifiesThenScrolls) {
    struct Case {
        const char* what;
        DWORD style;
        int low, high, pos;
        bool up;
        LRESULT answer; // to UDN_DELTAPOS
        Lines want;
        int after;
    };
    // The buddy takes the focus at the press; its text changes before the parent hears of
    // the new position.
    const std::string focus = "COMMAND 11 EN_SETFOCUS";
    const Lines text = {"COMMAND 11 EN_UPDATE", "COMMAND 11 EN_CHANGE"};
    const auto moved = [&](const std::string& delta, const std::string& scroll) {
        return Lines{focus, delta, text[0], text[1], scroll + " THUMBPOSITION", scroll + " ENDSCROLL"};
    };
    const Case cases[] = {
        {"up", 0, 0, 100, 50, true, 0, moved("DELTAPOS 50 +1", "VSCROLL"), 51},
        {"down", 0, 0, 100, 50, false, 0, moved("DELTAPOS 50 -1", "VSCROLL"), 49},
        // The default way round: the maximum below the minimum, up counts down.
        {"up, reversed", 0, 100, 0, 50, true, 0, moved("DELTAPOS 50 -1", "VSCROLL"), 49},
        {"refused", 0, 0, 100, 50, true, TRUE, {focus, "DELTAPOS 50 +1", "VSCROLL ENDSCROLL"}, 50},
        {"at the end", 0, 0, 100, 100, true, 0, {focus, "DELTAPOS 100 +1", "VSCROLL ENDSCROLL"}, 100},
        {"wrapping", UDS_WRAP, 0, 100, 100, true, 0, moved("DELTAPOS 100 +1", "VSCROLL"), 0},
        {"wrapping down", UDS_WRAP, 0, 100, 0, false, 0, moved("DELTAPOS 0 -1", "VSCROLL"), 100},
        {"horizontal", UDS_HORZ, 0, 100, 7, true, 0, moved("DELTAPOS 7 +1", "HSCROLL"), 8},
    };
    for (const Case& c : cases) {
        MakeUpDown(c.style | UDS_SETBUDDYINT, c.low, c.high, c.pos);
        AnswerNotify(UDN_DELTAPOS, c.answer);
        ClickArrow(c.up);
        answer_ = nullptr;
        Lines want = c.want;
        for (std::string& line : want)
            if (line.find("THUMBPOSITION") != std::string::npos) line += " " + std::to_string(c.after);
        EXPECT_EQ(Take(), want) << c.what;
        EXPECT_EQ(Pos(), c.after) << c.what;
        EXPECT_EQ(Text(edit_), std::to_wstring(c.after)) << c.what;
        EXPECT_EQ(GetFocus(), edit_) << c.what; // a click gives the buddy the focus
        DestroyWindow(updown_);
        DestroyWindow(edit_);
    }
}

TEST_F(UpDownTest, AHeldArrowRepeatsAndSpeedsUpWithTheTicks) {
    MakeUpDown(UDS_SETBUDDYINT | UDS_NOTHOUSANDS, 0, 10000, 0);
    const UDACCEL accels[] = {{0, 1}, {1, 10}}; // after a second held, steps of 10
    ASSERT_TRUE(Send(UDM_SETACCEL, 2, reinterpret_cast<LPARAM>(accels)));
    const POINT up = Arrow(true);
    Press(updown_, up.x, up.y);
    EXPECT_EQ(Pos(), 1); // the press steps at once
    // The first repeat comes 500 ms after the press, the next every 100 ms: the sixth tick
    // stands for a second held.
    std::vector<int> seen;
    for (int i = 0; i < 7; ++i) {
        Tick();
        seen.push_back(Pos());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 16, 26}));
    // Off the arrow the ticks step no more; back on they do.
    MoveTo(updown_, up.x, up.y + 40);
    Tick();
    EXPECT_EQ(Pos(), 26);
    MoveTo(updown_, up.x, up.y);
    Tick();
    EXPECT_EQ(Pos(), 36);
    Release();
    Tick(); // a tick already queued when the arrow came up does nothing
    EXPECT_EQ(Pos(), 36);
    EXPECT_EQ(Text(edit_), L"36");
    const Lines lines = Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "VSCROLL ENDSCROLL");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "VSCROLL ENDSCROLL"), 1);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& s) { return s.rfind("DELTAPOS", 0) == 0; }),
              9); // the press, seven ticks, the tick back on the arrow
}

TEST_F(UpDownTest, TheBuddysArrowKeysStep) {
    MakeUpDown(UDS_SETBUDDYINT | UDS_ARROWKEYS, 0, 10, 3);
    SetFocus(edit_);
    wmtest::Pump();
    Take(true);
    Key(VK_UP);
    Key(VK_DOWN);
    Key(VK_DOWN);
    const Lines text = {"COMMAND 11 EN_UPDATE", "COMMAND 11 EN_CHANGE"};
    EXPECT_EQ(Take(),
              (Lines{"DELTAPOS 3 +1", text[0], text[1], "VSCROLL THUMBPOSITION 4", "VSCROLL ENDSCROLL",
                     "DELTAPOS 4 -1", text[0], text[1], "VSCROLL THUMBPOSITION 3", "VSCROLL ENDSCROLL",
                     "DELTAPOS 3 -1", text[0], text[1], "VSCROLL THUMBPOSITION 2", "VSCROLL ENDSCROLL"}));
    EXPECT_EQ(Text(edit_), L"2");
    // Without UDS_ARROWKEYS the keys stay the buddy's.
    DestroyWindow(updown_);
    DestroyWindow(edit_);
    MakeUpDown(UDS_SETBUDDYINT, 0, 10, 3);
    SetFocus(edit_);
    wmtest::Pump();
    Take(true);
    Key(VK_UP);
    EXPECT_EQ(Take(), Lines{});
}

TEST_F(UpDownTest, ItTakesItsPlaceBesideItsBuddy) {
    struct Case {
        DWORD style;
        int buddyLeft, buddyWidth, left;
    };
    const Case cases[] = {
        {UDS_ALIGNRIGHT, 20, 102, 122},
        {UDS_ALIGNLEFT, 38, 102, 20},
    };
    for (const Case& c : cases) {
        MakeUpDown(c.style, 0, 10, 0);
        EXPECT_EQ(reinterpret_cast<HWND>(Send(UDM_GETBUDDY)), edit_); // the window created before it
        RECT b{}, u{};
        GetWindowRect(edit_, &b);
        GetWindowRect(updown_, &u);
        MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&b), 2);
        MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&u), 2);
        EXPECT_EQ(b.left, c.buddyLeft);
        EXPECT_EQ(b.right - b.left, c.buddyWidth);
        EXPECT_EQ(u.left, c.left);
        EXPECT_EQ(u.right - u.left, 18);
        EXPECT_EQ(u.top, b.top);
        EXPECT_EQ(u.bottom, b.bottom);
        DestroyWindow(updown_);
        DestroyWindow(edit_);
    }
}

} // namespace
