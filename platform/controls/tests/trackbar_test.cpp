// The trackbar driven by its messages and by injected input: the scroll messages of each
// gesture, positions kept in range, and the slider pair of the system settings dialog.
#include "platform/controls/tests/list_fixture.h"

namespace {

using namespace lctest;

// Moves msctls_trackbar32 controls by TBM_ messages, keys and mouse input, then compares the
// scroll messages the parent received with the position read back from the control. A test empties
// the notice log, makes one gesture and calls Moves, which drains the log again, so each
// comparison covers only what came since the last read. Changes made by message must leave the log
// empty, while a gesture that moves the thumb ends with TB_ENDTRACK.
class Trackbar : public ListControlTest {
protected:
    HWND Slider(DWORD style = 0, int id = 1012) {
        HWND tb = Control(L"msctls_trackbar32", style | WS_TABSTOP, 10, 10, 200, 30, id);
        // Notices caused by creating the control are pumped and dropped here, so they cannot show
        // up in a test's first read.
        wmtest::Pump();
        Take();
        return tb;
    }
    static LRESULT Pos(HWND tb) { return SendMessageW(tb, TBM_GETPOS, 0, 0); }
    // The scroll messages since the last Take as (code, position word) pairs.
    std::vector<std::pair<int, int>> Moves(UINT message, HWND tb) {
        std::vector<std::pair<int, int>> out;
        // Take empties the whole log, so notices that are not scroll messages are lost here too.
        for (const Notice& n : Take()) {
            if (n.message != WM_HSCROLL && n.message != WM_VSCROLL) continue;
            EXPECT_EQ(n.message, message);
            EXPECT_EQ(reinterpret_cast<HWND>(n.lParam), tb);
            // The high word carries a position only with the thumb codes; for lines, pages and
            // TB_ENDTRACK the tests expect 0 there, and the position has to be asked for with
            // TBM_GETPOS.
            out.emplace_back(LOWORD(n.wParam), HIWORD(n.wParam));
        }
        return out;
    }
    static POINT ThumbMiddle(HWND tb) {
        RECT r{};
        SendMessageW(tb, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&r));
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

using Steps = std::vector<std::pair<int, int>>;

TEST_F(Trackbar, MessagesMoveWithoutNotices) {
    HWND tb = Slider();
    EXPECT_EQ(SendMessageW(tb, TBM_GETRANGEMIN, 0, 0), 0);
    EXPECT_EQ(SendMessageW(tb, TBM_GETRANGEMAX, 0, 0), 100);
    // The low word is the minimum and the high word the maximum.
    SendMessageW(tb, TBM_SETRANGE, FALSE, MAKELPARAM(0, 20));
    EXPECT_EQ(SendMessageW(tb, TBM_GETRANGEMAX, 0, 0), 20);
    SendMessageW(tb, TBM_SETPOS, TRUE, 13);
    EXPECT_EQ(Pos(tb), 13);
    SendMessageW(tb, TBM_SETPOS, TRUE, 40);
    EXPECT_EQ(Pos(tb), 20) << "kept in range";
    SendMessageW(tb, TBM_SETPOS, TRUE, -3);
    EXPECT_EQ(Pos(tb), 0);
    SendMessageW(tb, TBM_SETPOS, TRUE, 15);
    SendMessageW(tb, TBM_SETRANGEMAX, TRUE, 10);
    EXPECT_EQ(Pos(tb), 10) << "a smaller range moves the thumb in";
    SendMessageW(tb, TBM_SETRANGEMIN, TRUE, static_cast<LPARAM>(-10));
    EXPECT_EQ(SendMessageW(tb, TBM_GETRANGEMIN, 0, 0), -10);
    // Until a page size is set it follows the range: from -10 to 10 is 20, and a fifth of that is
    // 4.
    EXPECT_EQ(SendMessageW(tb, TBM_GETPAGESIZE, 0, 0), 4) << "a fifth of the range";
    // The size setters return the old value, here the derived 4, and below the default line size
    // of 1.
    EXPECT_EQ(SendMessageW(tb, TBM_SETPAGESIZE, 0, 7), 4);
    EXPECT_EQ(SendMessageW(tb, TBM_GETPAGESIZE, 0, 0), 7);
    EXPECT_EQ(SendMessageW(tb, TBM_SETLINESIZE, 0, 2), 1);
    EXPECT_EQ(Take().size(), 0u);
}

TEST_F(Trackbar, KeysReportTheirCodesAndEndTrack) {
    struct Case {
        UINT vk;
        int code;
        LRESULT posAfter;
    };
    // The cases run in order, each starting where the one before ended, so reordering them changes
    // posAfter. A page is 20, a fifth of 0 to 100, hence 50 to 70 and back. The second VK_RIGHT
    // comes at the maximum: the position stays at 100, yet both messages are still sent.
    const Case cases[] = {
        {VK_RIGHT, TB_LINEDOWN, 51}, {VK_LEFT, TB_LINEUP, 50},     {VK_DOWN, TB_LINEDOWN, 51},
        {VK_UP, TB_LINEUP, 50},      {VK_NEXT, TB_PAGEDOWN, 70},   {VK_PRIOR, TB_PAGEUP, 50},
        {VK_END, TB_BOTTOM, 100},    {VK_RIGHT, TB_LINEDOWN, 100}, {VK_HOME, TB_TOP, 0},
    };
    HWND tb = Slider();
    SendMessageW(tb, TBM_SETPOS, TRUE, 50);
    SetFocus(tb);
    Take();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.vk);
        Key(c.vk);
        EXPECT_EQ(Moves(WM_HSCROLL, tb), (Steps{{c.code, 0}, {TB_ENDTRACK, 0}}));
        EXPECT_EQ(Pos(tb), c.posAfter);
    }
}

TEST_F(Trackbar, VerticalReportsWmVscroll) {
    HWND tb = Control(L"msctls_trackbar32", TBS_VERT, 10, 10, 30, 200, 7);
    SetFocus(tb);
    Take();
    Key(VK_DOWN);
    EXPECT_EQ(Moves(WM_VSCROLL, tb), (Steps{{TB_LINEDOWN, 0}, {TB_ENDTRACK, 0}}));
    // A new trackbar starts at 0, so on a vertical one down raises the position.
    EXPECT_EQ(Pos(tb), 1);
    RECT thumb{};
    SendMessageW(tb, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    EXPECT_GT(thumb.bottom - thumb.top, 0);
    EXPECT_LT(thumb.bottom - thumb.top, thumb.right - thumb.left) << "lying across the channel";
}

TEST_F(Trackbar, DraggingTheThumb) {
    HWND tb = Slider();
    const POINT start = ThumbMiddle(tb);
    Press(tb, start.x, start.y);
    EXPECT_EQ(GetFocus(), tb);
    EXPECT_EQ(Moves(WM_HSCROLL, tb).size(), 0u) << "a press on the thumb moves nothing";
    MoveTo(tb, start.x + 40, start.y);
    // This x lies beyond the 200 pixel wide control; the captured mouse still reaches it, and the
    // position stops at 100.
    MoveTo(tb, 400, start.y);
    Release();
    const Steps got = Moves(WM_HSCROLL, tb);
    // The least is two TB_THUMBTRACK, one TB_THUMBPOSITION and TB_ENDTRACK. There may be more
    // tracking messages, so the last three are counted from the end.
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got[0].first, TB_THUMBTRACK);
    EXPECT_GT(got[0].second, 0);
    EXPECT_LT(got[0].second, 100);
    EXPECT_EQ(got[got.size() - 3], (std::pair<int, int>{TB_THUMBTRACK, 100}));
    EXPECT_EQ(got[got.size() - 2], (std::pair<int, int>{TB_THUMBPOSITION, 100}));
    EXPECT_EQ(got.back(), (std::pair<int, int>{TB_ENDTRACK, 0}));
    EXPECT_EQ(Pos(tb), 100);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Trackbar, ClickOnTheChannelPagesTowardsIt) {
    HWND tb = Slider();
    SendMessageW(tb, TBM_SETPOS, TRUE, 50);
    const POINT thumb = ThumbMiddle(tb);
    // One click moves one page, from 50 to 70, and does not jump to the pointer.
    Click(tb, thumb.x + 60, thumb.y);
    EXPECT_EQ(Moves(WM_HSCROLL, tb), (Steps{{TB_PAGEDOWN, 0}, {TB_ENDTRACK, 0}}));
    EXPECT_EQ(Pos(tb), 70);
    Click(tb, 12, thumb.y);
    EXPECT_EQ(Moves(WM_HSCROLL, tb), (Steps{{TB_PAGEUP, 0}, {TB_ENDTRACK, 0}}));
    EXPECT_EQ(Pos(tb), 50);
}

TEST_F(Trackbar, HeldPressOnTheChannelRepeats) {
    HWND tb = Slider();
    const POINT thumb = ThumbMiddle(tb);
    // The press is near the right end and the thumb starts at 0, so it takes five pages of 20 to
    // reach 100.
    Press(tb, 190, thumb.y);
    // The repeats arrive while messages are pumped, so the test waits for the position before it
    // releases the button.
    EXPECT_TRUE(wmtest::PumpUntil([&] { return Pos(tb) == 100; }))
        << "pages on until the thumb reaches the pointer";
    Release();
    const Steps got = Moves(WM_HSCROLL, tb);
    // At least the page of the press, one repeat and the closing TB_ENDTRACK, which the loop below
    // leaves out.
    ASSERT_GE(got.size(), 3u);
    for (std::size_t i = 0; i + 1 < got.size(); ++i)
        EXPECT_EQ(got[i].first, TB_PAGEDOWN);
    EXPECT_EQ(got.back().first, TB_ENDTRACK);
}

// The two sliders of the system settings dialog keep what the dialog stores.
TEST_F(Trackbar, SettingsSlidersKeepTheirValues) {
    HWND volume = Slider(0, 1012);
    HWND rate = Slider(0, 1013);
    SendMessageW(volume, TBM_SETRANGE, FALSE, MAKELPARAM(0, 100));
    SendMessageW(rate, TBM_SETRANGE, FALSE, MAKELPARAM(0, 20));
    SendMessageW(volume, TBM_SETPOS, TRUE, 80);
    SendMessageW(rate, TBM_SETPOS, TRUE, 13);
    // The volume goes in as its distance from 100: 100 - 80 = 20 is 0x14 in the third byte, the
    // rate 13 is 0x0D in the second, and the 1 fills the lowest, giving 0x140D01.
    const LRESULT value = 1 + Pos(rate) * 256 + (100 - Pos(volume)) * 65536;
    EXPECT_EQ(value, 0x140D01);
}

} // namespace
