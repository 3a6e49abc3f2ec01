// Scroll bars: the "ScrollBar" control and the WS_HSCROLL / WS_VSCROLL bars of windows, driven
// by the scroll-bar functions and by injected clicks on the arrows, the track and the thumb.
// A press is tracked in a loop of its own, so input meant to arrive while the button is held
// is injected from thread timers that fire inside that loop.
#include <functional>

#include "platform/controls/tests/basic_fixture.h"

namespace {

using namespace ctltest;

// Steps injected one by one from a thread timer, while the tracking loop runs.
class TimedSteps {
public:
    explicit TimedSteps(std::vector<std::function<void()>> steps, UINT everyMs = 30)
        : steps_(std::move(steps)) {
        Current() = this;
        timer_ = SetTimer(nullptr, 0, everyMs, &TimedSteps::Tick);
    }
    ~TimedSteps() {
        KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    bool Done() const { return next_ >= steps_.size(); }

private:
    static TimedSteps*& Current() {
        static TimedSteps* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        TimedSteps* self = Current();
        if (!self || self->Done()) return;
        self->steps_[self->next_++]();
    }
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    UINT_PTR timer_ = 0;
};

class ScrollBar : public ControlTest {
protected:
    // A vertical bar control of 17 x 200 at (10, 10) with range 0..100 and page 10.
    HWND MakeBar(DWORD style = SBS_VERT) {
        HWND b = Control(L"SCROLLBAR", style, 10, 10, style & SBS_VERT ? 17 : 200,
                         style & SBS_VERT ? 200 : 17, 31);
        SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 0, 0};
        SetScrollInfo(b, SB_CTL, &si, TRUE);
        wmtest::Pump();
        Take();
        return b;
    }
    // The scroll codes (and positions) of the notices of one message, in order.
    std::vector<std::pair<WORD, WORD>> Requests(UINT message, LPARAM from) {
        std::vector<std::pair<WORD, WORD>> out;
        for (const auto& n : Take(message)) {
            EXPECT_EQ(n.lParam, from);
            out.emplace_back(LOWORD(n.wParam), HIWORD(n.wParam));
        }
        return out;
    }
    static bool PumpUntilDone(const TimedSteps& steps) {
        return wmtest::PumpUntil([&] { return steps.Done() && GetCapture() == nullptr; });
    }
};

using Asked = std::vector<std::pair<WORD, WORD>>;

TEST_F(ScrollBar, ValuesAreKeptInRange) {
    struct Case {
        int min, max;
        UINT page;
        int pos;
        UINT wantPage;
        int wantPos;
    } cases[] = {
        {0, 100, 10, 50, 10, 50},  {0, 100, 10, 95, 10, 91},  {0, 100, 0, 150, 0, 100},
        {0, 100, 200, 50, 101, 0}, {-50, 50, 0, -60, 0, -50}, {10, 5, 0, 7, 0, 10},
    };
    HWND bar = MakeBar();
    for (const Case& c : cases) {
        SCROLLINFO si{sizeof si, SIF_ALL, c.min, c.max, c.page, c.pos, 0};
        const int answered = SetScrollInfo(bar, SB_CTL, &si, FALSE);
        SCROLLINFO got{sizeof got, SIF_ALL, 0, 0, 0, 0, 0};
        ASSERT_TRUE(GetScrollInfo(bar, SB_CTL, &got));
        EXPECT_EQ(got.nPage, c.wantPage) << c.min << ".." << c.max << " page " << c.page << " pos " << c.pos;
        EXPECT_EQ(got.nPos, c.wantPos) << c.min << ".." << c.max << " page " << c.page << " pos " << c.pos;
        EXPECT_EQ(answered, c.wantPos);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), c.wantPos);
    }
    // SetScrollPos answers the old position; the range functions agree with SCROLLINFO.
    SetScrollRange(bar, SB_CTL, 0, 20, FALSE);
    SetScrollPos(bar, SB_CTL, 5, FALSE);
    EXPECT_EQ(SetScrollPos(bar, SB_CTL, 7, TRUE), 5);
    int lo = -1, hi = -1;
    ASSERT_TRUE(GetScrollRange(bar, SB_CTL, &lo, &hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 20);
}

TEST_F(ScrollBar, ControlStartsEmpty) {
    HWND b = Control(L"SCROLLBAR", SBS_HORZ, 10, 10, 200, 17, 3);
    SCROLLINFO si{sizeof si, SIF_ALL, 1, 1, 1, 1, 1};
    ASSERT_TRUE(GetScrollInfo(b, SB_CTL, &si));
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 0);
    EXPECT_EQ(si.nPos, 0);
    // Nothing to scroll: a click asks for nothing.
    Click(b, 5, 8);
    EXPECT_TRUE(Take(WM_HSCROLL).empty());
}

// Clicks on the parts of a bar control: one request each, then SB_ENDSCROLL, to the parent
// with the bar's handle; the bar does not move itself.
TEST_F(ScrollBar, ClicksOnArrowsAndTrack) {
    HWND bar = MakeBar();
    const LPARAM from = reinterpret_cast<LPARAM>(bar);
    struct Case {
        int y;
        WORD code;
    } cases[] = {{5, SB_LINEUP}, {195, SB_LINEDOWN}, {120, SB_PAGEDOWN}};
    for (const Case& c : cases) {
        Click(bar, 8, c.y);
        EXPECT_EQ(Requests(WM_VSCROLL, from), (Asked{{c.code, 0}, {SB_ENDSCROLL, 0}})) << "at y " << c.y;
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0) << "the owner moves the bar, not the click";
    }
    SetScrollPos(bar, SB_CTL, 90, TRUE);
    Click(bar, 8, 40);
    EXPECT_EQ(Requests(WM_VSCROLL, from), (Asked{{SB_PAGEUP, 0}, {SB_ENDSCROLL, 0}}));
    // A horizontal bar speaks WM_HSCROLL.
    HWND h = MakeBar(SBS_HORZ);
    Click(h, 195, 8);
    EXPECT_EQ(Requests(WM_HSCROLL, reinterpret_cast<LPARAM>(h)),
              (Asked{{SB_LINERIGHT, 0}, {SB_ENDSCROLL, 0}}));
}

TEST_F(ScrollBar, DisabledArrowTakesNoClick) {
    HWND bar = MakeBar();
    EnableScrollBar(bar, SB_CTL, ESB_DISABLE_DOWN);
    Click(bar, 8, 195);
    EXPECT_TRUE(Take(WM_VSCROLL).empty());
    Click(bar, 8, 5);
    EXPECT_EQ(Take(WM_VSCROLL).size(), 2u) << "the other arrow still works";
}

// Dragging the thumb: SB_THUMBTRACK for each new position (the tracking position reads the
// same meanwhile), SB_THUMBPOSITION with the last one, then SB_ENDSCROLL.
TEST_F(ScrollBar, ThumbDrag) {
    HWND bar = MakeBar();
    const LPARAM from = reinterpret_cast<LPARAM>(bar);
    std::vector<int> trackPositions;
    onNotice_ = [&](UINT m, WPARAM w, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_VSCROLL && LOWORD(w) == SB_THUMBTRACK) {
            SCROLLINFO si{sizeof si, SIF_TRACKPOS | SIF_POS, 0, 0, 0, 0, 0};
            GetScrollInfo(bar, SB_CTL, &si);
            trackPositions.push_back(si.nTrackPos);
            EXPECT_EQ(si.nPos, 0) << "the position itself is the owner's";
        }
        return std::nullopt;
    };
    TimedSteps steps({[&] { MoveTo(bar, 8, 60); }, [&] { MoveTo(bar, 8, 400); }, [] { Release(); }});
    Press(bar, 8, 25); // on the thumb at the top
    ASSERT_TRUE(PumpUntilDone(steps));
    const Asked got = Requests(WM_VSCROLL, from);
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].first, SB_THUMBTRACK);
    EXPECT_GT(got[0].second, 0);
    EXPECT_LT(got[0].second, 91);
    EXPECT_EQ(got[1], std::make_pair(WORD{SB_THUMBTRACK}, WORD{91}))
        << "dragged past the end: the last position";
    EXPECT_EQ(got[2], std::make_pair(WORD{SB_THUMBPOSITION}, WORD{91}));
    EXPECT_EQ(got[3], std::make_pair(WORD{SB_ENDSCROLL}, WORD{0}));
    EXPECT_EQ(trackPositions, (std::vector<int>{got[0].second, 91}));
    SCROLLINFO after{sizeof after, SIF_TRACKPOS, 0, 0, 0, 0, 0};
    GetScrollInfo(bar, SB_CTL, &after);
    EXPECT_EQ(after.nTrackPos, 0) << "after tracking the tracking position is the position";
}

TEST_F(ScrollBar, HeldArrowRepeats) {
    HWND bar = MakeBar();
    TimedSteps steps({[] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {},
                      [] {}, [] { Release(); }},
                     50);
    Press(bar, 8, 195);
    ASSERT_TRUE(PumpUntilDone(steps));
    const Asked got = Requests(WM_VSCROLL, reinterpret_cast<LPARAM>(bar));
    ASSERT_GE(got.size(), 3u) << "at least one repetition in about 650 ms";
    for (std::size_t i = 0; i + 1 < got.size(); ++i)
        EXPECT_EQ(got[i].first, SB_LINEDOWN);
    EXPECT_EQ(got.back().first, SB_ENDSCROLL);
}

// ---- the bars of windows ----

class WindowBars : public ScrollBar {
protected:
    HWND MakeScrolled(DWORD style) {
        HWND w = Make(WS_CHILD | WS_VISIBLE | style, 20, 20, 200, 150, parent_, 7);
        wmtest::Pump();
        wmtest::Recorder::Get().Clear();
        return w;
    }
    static int ClientWidth(HWND w) {
        RECT rc;
        GetClientRect(w, &rc);
        return rc.right;
    }
    static std::vector<std::pair<WORD, WORD>> Recorded(HWND w, UINT message) {
        std::vector<std::pair<WORD, WORD>> out;
        for (const auto& r : wmtest::Recorder::Get().Of(message)) {
            if (r.hwnd != w) continue;
            EXPECT_EQ(r.lParam, 0) << "a window's own bar";
            out.emplace_back(LOWORD(r.wParam), HIWORD(r.wParam));
        }
        wmtest::Recorder::Get().Clear();
        return out;
    }
};

TEST_F(WindowBars, BarAppearsAndGoesWithTheRange) {
    HWND w = MakeScrolled(WS_VSCROLL);
    const int withBar = ClientWidth(w);
    EXPECT_EQ(withBar, 200 - GetSystemMetrics(SM_CXVSCROLL));
    int lo = -1, hi = -1;
    GetScrollRange(w, SB_VERT, &lo, &hi);
    EXPECT_EQ(hi, 100) << "a window's bar starts at 0..100";
    SCROLLINFO fits{sizeof fits, SIF_RANGE | SIF_PAGE, 0, 5, 10, 0, 0};
    SetScrollInfo(w, SB_VERT, &fits, TRUE);
    EXPECT_FALSE(GetWindowLongW(w, GWL_STYLE) & WS_VSCROLL) << "nothing to scroll hides the bar";
    EXPECT_EQ(ClientWidth(w), 200);
    fits.fMask |= SIF_DISABLENOSCROLL;
    SetScrollInfo(w, SB_VERT, &fits, TRUE);
    EXPECT_TRUE(GetWindowLongW(w, GWL_STYLE) & WS_VSCROLL) << "kept, disabled";
    EXPECT_EQ(ClientWidth(w), withBar);
    POINT p = OnScreen(w, withBar + 8, 5);
    PlatformInjectMouseMove(p.x, p.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    wmtest::Pump();
    EXPECT_TRUE(Recorded(w, WM_VSCROLL).empty()) << "a disabled bar asks for nothing";
    SetScrollRange(w, SB_VERT, 0, 50, TRUE);
    EXPECT_TRUE(GetWindowLongW(w, GWL_STYLE) & WS_VSCROLL);
    ShowScrollBar(w, SB_VERT, FALSE);
    EXPECT_EQ(ClientWidth(w), 200);
    ShowScrollBar(w, SB_BOTH, TRUE);
    EXPECT_EQ(GetWindowLongW(w, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL);
}

// Clicks on a window's own bars come to the window itself with lParam 0.
TEST_F(WindowBars, ClicksOnNonClientBars) {
    HWND w = MakeScrolled(WS_VSCROLL | WS_HSCROLL);
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE, 0, 100, 10, 0, 0};
    SetScrollInfo(w, SB_VERT, &si, TRUE);
    SetScrollInfo(w, SB_HORZ, &si, TRUE);
    RECT rc;
    GetClientRect(w, &rc);
    wmtest::Recorder::Get().Clear();
    // The lower arrow of the vertical bar lies right of the client area, above the corner.
    POINT down = OnScreen(w, rc.right + 8, rc.bottom - 5);
    EXPECT_EQ(SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(down.x, down.y)), HTVSCROLL);
    PlatformInjectMouseMove(down.x, down.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    wmtest::Pump();
    EXPECT_EQ(Recorded(w, WM_VSCROLL), (Asked{{SB_LINEDOWN, 0}, {SB_ENDSCROLL, 0}}));
    // The track right of the horizontal thumb.
    POINT page = OnScreen(w, rc.right - 40, rc.bottom + 8);
    PlatformInjectMouseMove(page.x, page.y, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    wmtest::Pump();
    EXPECT_EQ(Recorded(w, WM_HSCROLL), (Asked{{SB_PAGERIGHT, 0}, {SB_ENDSCROLL, 0}}));
    // The window's procedure never saw the captured mouse messages of the tracking.
    EXPECT_TRUE(wmtest::Recorder::Get().Of(WM_LBUTTONUP).empty());
}

TEST_F(WindowBars, ThumbDragOnAWindowBar) {
    HWND w = MakeScrolled(WS_VSCROLL);
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 9, 5, 2, 0};
    SetScrollInfo(w, SB_VERT, &si, TRUE);
    RECT rc;
    GetClientRect(w, &rc);
    // The owner follows the requests, as the list and the grid do.
    wmtest::CurrentHook() = [&](HWND h, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
        if (h == w && m == WM_VSCROLL && LOWORD(wp) == SB_THUMBTRACK)
            SetScrollPos(w, SB_VERT, HIWORD(wp), TRUE);
        return std::nullopt;
    };
    // Range 0..9 with a page of 5: the thumb fills half the track, starting 2/5 down it.
    const int track = rc.bottom - 2 * 17;
    const int thumbTop = 17 + (track - track * 5 / 10) * 2 / 5;
    TimedSteps steps({[&] { MoveTo(w, rc.right + 8, 1000); }, [] { Release(); }});
    Press(w, rc.right + 8, thumbTop + 3);
    ASSERT_TRUE(PumpUntilDone(steps));
    EXPECT_EQ(Recorded(w, WM_VSCROLL), (Asked{{SB_THUMBTRACK, 5}, {SB_THUMBPOSITION, 5}, {SB_ENDSCROLL, 0}}));
    EXPECT_EQ(GetScrollPos(w, SB_VERT), 5);
}

} // namespace
