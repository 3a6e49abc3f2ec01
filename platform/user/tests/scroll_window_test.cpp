// ScrollWindowEx and ScrollWindow on the null driver: the pixels that move, the update area
// (returned and invalidated), invalid parts moving along, child windows moving along, the caret.
#include <gtest/gtest.h>

#include <vector>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

// A window whose rows are painted in bands of 10 pixels, each band a colour of its own.
LRESULT CALLBACK BandsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Recorder::Get().Add(hwnd, message, wParam, lParam);
    if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    for (int band = 0; band < 20; ++band) {
        HBRUSH b = CreateSolidBrush(RGB(band * 10, 255 - band * 10, 7));
        RECT r{0, band * 10, 200, band * 10 + 10};
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    EndPaint(hwnd, &ps);
    return 0;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class Scroll : public WmTest {
protected:
    void SetUp() override {
        WmTest::SetUp();
        static bool registered = false;
        if (!registered) {
            WNDCLASSW wc{};
            wc.lpfnWndProc = BandsProc;
            wc.lpszClassName = L"ScrollBands";
            wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
            registered = RegisterClassW(&wc) != 0;
        }
        w_ = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 200, nullptr, 0, L"ScrollBands");
        UpdateWindow(w_);
        Pump();
        Recorder::Get().Clear();
    }
    COLORREF At(int x, int y) {
        HDC dc = GetDC(w_);
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(w_, dc);
        return c;
    }
    RECT Update() {
        RECT r{};
        GetUpdateRect(w_, &r, FALSE);
        return r;
    }
    HWND w_ = nullptr;
};

TEST_F(Scroll, PixelsMoveAndTheUncoveredPartIsTheUpdate) {
    struct Case {
        const char* what;
        int dx, dy;
        const RECT* scroll;
        const RECT* clip;
        UINT flags;
        int result;
        RECT update;  // bounds of the update area
        bool invalid; // added to the update region
        POINT probe;  // a pixel that shows another one now...
        POINT from;   // ...this one's colour from before
    };
    const RECT top{0, 0, 200, 100};
    const RECT clipTop{0, 0, 200, 50};
    const Case cases[] = {
        {"up by 30", 0, -30, nullptr, nullptr, SW_INVALIDATE, SIMPLEREGION, {0, 170, 200, 200}, true, {5, 5}, {5, 35}},
        {"down by 20, returned only", 0, 20, nullptr, nullptr, 0, SIMPLEREGION, {0, 0, 200, 20}, false, {5, 45},
         {5, 25}},
        {"diagonal", 15, 25, nullptr, nullptr, SW_INVALIDATE | SW_ERASE, COMPLEXREGION, {0, 0, 200, 200}, true,
         {50, 60}, {35, 35}},
        {"within a rectangle", 0, -40, &top, nullptr, SW_INVALIDATE, SIMPLEREGION, {0, 60, 200, 100}, true, {5, 15},
         {5, 55}},
        {"within a clip", 0, 20, nullptr, &clipTop, SW_INVALIDATE, SIMPLEREGION, {0, 0, 200, 20}, true, {5, 45},
         {5, 25}},
        {"into the clip from outside it", 0, -20, nullptr, &clipTop, SW_INVALIDATE, NULLREGION, {0, 0, 0, 0}, false,
         {5, 35}, {5, 55}},
        {"nothing", 0, 0, nullptr, nullptr, SW_INVALIDATE, NULLREGION, {0, 0, 0, 0}, false, {5, 5}, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InvalidateRect(w_, nullptr, TRUE);
        UpdateWindow(w_);
        const COLORREF before = At(c.from.x, c.from.y);
        const COLORREF outsideClip = At(5, 150);
        RECT bounds{-1, -1, -1, -1};
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        EXPECT_EQ(ScrollWindowEx(w_, c.dx, c.dy, c.scroll, c.clip, region, &bounds, c.flags), c.result);
        EXPECT_TRUE(SameRect(bounds, c.update)) << bounds.left << "," << bounds.top << "," << bounds.right << ","
                                            << bounds.bottom;
        RECT box{};
        GetRgnBox(region, &box);
        EXPECT_TRUE(SameRect(box, c.update)) << "the region has it too";
        DeleteObject(region);
        EXPECT_EQ(At(c.probe.x, c.probe.y), before) << "the pixels moved";
        if (c.clip) {
            EXPECT_EQ(At(5, 150), outsideClip) << "nothing changes outside the clip";
        }
        EXPECT_TRUE(SameRect(Update(), c.invalid ? c.update : RECT{0, 0, 0, 0}));
        ValidateRect(w_, nullptr);
    }
}

TEST_F(Scroll, InvalidPartsMoveWithThePixels) {
    const RECT unpainted{0, 100, 200, 110};
    InvalidateRect(w_, &unpainted, FALSE);
    ScrollWindowEx(w_, 0, -60, nullptr, nullptr, nullptr, nullptr, 0);
    RECT r{};
    GetUpdateRect(w_, &r, FALSE);
    EXPECT_TRUE(SameRect(r, (RECT{0, 40, 200, 110}))) << "its old place and its new one";
}

TEST_F(Scroll, ChildrenMoveAlongInOrder) {
    HWND inside = Make(WS_CHILD | WS_VISIBLE, 10, 120, 40, 20, w_);
    HWND outside = Make(WS_CHILD | WS_VISIBLE, 100, 20, 40, 20, w_);
    Pump();
    const RECT lower{0, 100, 200, 200};
    struct Case {
        const char* what;
        UINT flags;
        const RECT* scroll;
        POINT inside, outside; // where the children are afterwards
        std::vector<Expect> messages;
    } cases[] = {
        {"without SW_SCROLLCHILDREN", SW_INVALIDATE, nullptr, {10, 120}, {100, 20}, {}},
        {"all children", SW_SCROLLCHILDREN, nullptr, {10, 110}, {100, 10},
         {{inside, WM_WINDOWPOSCHANGING}, {inside, WM_WINDOWPOSCHANGED}, {inside, WM_MOVE},
          {outside, WM_WINDOWPOSCHANGING}, {outside, WM_WINDOWPOSCHANGED}, {outside, WM_MOVE}}},
        {"those meeting the rectangle", SW_SCROLLCHILDREN, &lower, {10, 100}, {100, 10},
         {{inside, WM_WINDOWPOSCHANGING}, {inside, WM_WINDOWPOSCHANGED}, {inside, WM_MOVE}}},
    };
    for (const Case& c : cases) {
        Pump();
        Recorder::Get().Clear();
        Recorder::Get().Ignore({WM_PAINT, WM_NCPAINT, WM_ERASEBKGND});
        ScrollWindowEx(w_, 0, -10, c.scroll, nullptr, nullptr, nullptr, c.flags);
        std::vector<Expect> want = c.messages;
        std::vector<Record> got;
        for (const Record& r : Recorder::Get().Take())
            if (r.hwnd != w_) got.push_back(r);
        for (const Record& r : got)
            Recorder::Get().Add(r.hwnd, r.message, r.wParam, r.lParam);
        ExpectSequence(want, {{inside, "inside"}, {outside, "outside"}}, c.what);
        POINT p{0, 0};
        MapWindowPoints(inside, w_, &p, 1);
        EXPECT_EQ(p.y, c.inside.y) << c.what;
        p = POINT{0, 0};
        MapWindowPoints(outside, w_, &p, 1);
        EXPECT_EQ(p.y, c.outside.y) << c.what;
    }
    // ScrollWindow without a rectangle moves them and invalidates with erasing.
    ValidateRect(w_, nullptr);
    EXPECT_TRUE(ScrollWindow(w_, 0, 10, nullptr, nullptr));
    POINT p{0, 0};
    MapWindowPoints(inside, w_, &p, 1);
    EXPECT_EQ(p.y, 110);
    RECT r{};
    EXPECT_TRUE(GetUpdateRect(w_, &r, FALSE)); // the uncovered rows, and where the children were
    EXPECT_TRUE(SameRect(r, (RECT{0, 0, 200, 110})));
}

TEST_F(Scroll, TheCaretMovesAlong) {
    SetFocus(w_);
    ASSERT_TRUE(CreateCaret(w_, nullptr, 2, 12));
    SetCaretPos(20, 50);
    ShowCaret(w_);
    ScrollWindowEx(w_, 0, -20, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE);
    POINT p{};
    GetCaretPos(&p);
    EXPECT_EQ(p.y, 30);
    DestroyCaret();
}

} // namespace
