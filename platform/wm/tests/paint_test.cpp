// Painting bookkeeping: update regions, when WM_PAINT comes, erasing, children, forced
// redraws and window DCs.
#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

using Paint = WmTest;

// Paints as a window procedure would and keeps what BeginPaint said.
struct PaintLog {
    // Entry i of both vectors comes from the same BeginPaint, so their size is also the number of
    // WM_PAINT messages handled.
    std::vector<RECT> boxes;
    std::vector<BOOL> erase;
};

// Builds a hook that answers WM_PAINT itself and leaves other messages alone, except WM_ERASEBKGND
// when eraseHimself is set. The log is held by pointer, so it must exist for as long as the window
// can be painted through this hook.
Hook PaintingHook(PaintLog* log, bool eraseHimself = false) {
    return [log, eraseHimself](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // An answer of 0 says the background was not erased, which BeginPaint passes on as a
        // nonzero ps.fErase.
        if (m == WM_ERASEBKGND && eraseHimself) return 0; // leaves it to WM_PAINT
        if (m != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        // BeginPaint also validates the update region. Without it the window would ask for
        // WM_PAINT again and again while the test pumps.
        HDC hdc = BeginPaint(h, &ps);
        EXPECT_NE(hdc, nullptr);
        log->boxes.push_back(ps.rcPaint);
        log->erase.push_back(ps.fErase);
        EndPaint(h, &ps);
        return 0;
    };
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(Paint, InvalidAreasComeAsOnePaint) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    // A window made visible still has its first paint to do. It is pumped away before the hook is
    // set, so the log holds just what the test invalidates.
    Pump();
    Recorder::Get().Clear();
    PaintLog log;
    CurrentHook() = PaintingHook(&log);
    // The bounding box takes the smallest left and top and the largest right and bottom: left 10
    // and bottom 20 from a, top 5 and right 60 from b.
    RECT a{10, 10, 20, 20}, b{50, 5, 60, 15};
    InvalidateRect(w, &a, FALSE);
    InvalidateRect(w, &b, FALSE);
    RECT box;
    // Asking for the update rectangle does not validate it, so the paint is still due when Pump
    // runs.
    EXPECT_TRUE(GetUpdateRect(w, &box, FALSE));
    EXPECT_TRUE(SameRect(box, RECT{10, 5, 60, 20}));
    Pump();
    ExpectSequence({{w, WM_PAINT}}, {{w, "w"}}, "one WM_PAINT, no erase asked");
    ASSERT_EQ(log.boxes.size(), 1u);
    EXPECT_TRUE(SameRect(log.boxes[0], RECT{10, 5, 60, 20}));
    EXPECT_FALSE(GetUpdateRect(w, &box, FALSE));
    // Validated areas are not painted; what is outside the client area is dropped.
    InvalidateRect(w, &a, FALSE);
    // This is the very rectangle just invalidated, so the region is empty again and no WM_PAINT is
    // due.
    ValidateRect(w, &a);
    RECT outside{500, 500, 600, 600};
    InvalidateRect(w, &outside, FALSE);
    Pump();
    EXPECT_TRUE(Recorder::Get().Take().empty());
}

TEST_F(Paint, PaintComesOnlyWhenNothingElseWaits) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    Pump();
    InvalidateRect(w, nullptr, FALSE);
    // Posted after the invalidation yet retrieved before it: WM_PAINT is made up when the queue
    // has nothing else, not queued in order.
    PostMessageW(w, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    // PM_REMOVE does not take WM_PAINT away for good. The message is not dispatched here, so
    // nothing validates the window and the next peek finds it again.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    // Until validated the window keeps asking.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
    ValidateRect(w, nullptr);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Paint, ErasingAndWhoDoesIt) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    Pump();
    // One way of invalidating and answering, with what must follow from it.
    struct Case {
        bool eraseAsked;
        bool windowErases; // answers WM_ERASEBKGND with 0
        bool expectErase;  // WM_ERASEBKGND sent
        BOOL fErase;
    };
    // Without an erase request nothing is sent. With one, the default answer erases and fErase is
    // FALSE; an answer of 0 leaves the erasing to the painter and fErase is TRUE.
    const Case cases[] = {{false, false, false, FALSE}, {true, false, true, FALSE}, {true, true, true, TRUE}};
    for (const Case& c : cases) {
        PaintLog log;
        CurrentHook() = PaintingHook(&log, c.windowErases);
        Recorder::Get().Clear();
        InvalidateRect(w, nullptr, c.eraseAsked);
        Pump();
        EXPECT_EQ(Recorder::Get().Of(WM_ERASEBKGND).size(), c.expectErase ? 1u : 0u) << c.eraseAsked << c.windowErases;
        // Must stop the test here on failure, since the next line reads entry 0.
        ASSERT_EQ(log.erase.size(), 1u);
        EXPECT_EQ(log.erase[0], c.fErase) << c.eraseAsked << c.windowErases;
    }
}

TEST_F(Paint, ChildrenShareTheParentsInvalidationUnlessClipped) {
    // Both values are cast to one type because the braced list needs a single element type.
    for (DWORD clip : {0ul, static_cast<unsigned long>(WS_CLIPCHILDREN)}) {
        HWND parent = Make(WS_POPUP | WS_VISIBLE | clip, 0, 0, 200, 200);
        HWND inside = Make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 1);
        HWND away = Make(WS_CHILD | WS_VISIBLE, 150, 150, 20, 20, parent, 2);
        Pump();
        Recorder::Get().Clear();
        // Covers part of the child at 10 to 60 but stays clear of the one at 150 to 170, so the
        // latter must not be painted in either round.
        RECT r{0, 0, 40, 40};
        InvalidateRect(parent, &r, FALSE);
        Pump();
        std::vector<Expect> want{{parent, WM_PAINT}};
        // With WS_CLIPCHILDREN the child's area is left out of the parent's invalidation. Without
        // it the child is painted too, after its parent.
        if (!clip) want.push_back({inside, WM_PAINT});
        ExpectSequence(want, {{parent, "parent"}, {inside, "inside"}, {away, "away"}},
                       clip ? "WS_CLIPCHILDREN" : "children under the area");
        DestroyWindow(parent);
    }
}

TEST_F(Paint, HiddenWindowsCollectNothingAndShowingPaintsAll) {
    HWND w = Make(WS_POPUP, 0, 0, 50, 50);
    // A window that is not visible takes no update region, so this request is lost and is not kept
    // for later.
    InvalidateRect(w, nullptr, TRUE);
    RECT box;
    EXPECT_FALSE(GetUpdateRect(w, &box, FALSE));
    ShowWindow(w, SW_SHOWNA);
    EXPECT_TRUE(GetUpdateRect(w, &box, FALSE));
    EXPECT_TRUE(SameRect(box, RECT{0, 0, 50, 50}));
    // Drops what ShowWindow itself sent. The update region is not touched by this, so the first
    // paint is still to come.
    Recorder::Get().Clear();
    Pump();
    // The erase stands second because it is sent from within the handling of WM_PAINT.
    ExpectSequence({{w, WM_PAINT}, {w, WM_ERASEBKGND}}, {{w, "w"}}, "first paint after showing");
}

TEST_F(Paint, RedrawWindowNowAndUpdateWindow) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 30, 30, parent, 1);
    Pump();
    Recorder::Get().Clear();
    // Painted before the call returns, parents first.
    RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    ExpectSequence({{parent, WM_PAINT}, {child, WM_PAINT}}, {{parent, "parent"}, {child, "child"}}, "RDW_UPDATENOW");
    // Erased now, painted later.
    RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
    ExpectSequence({{child, WM_ERASEBKGND}}, {{child, "child"}}, "RDW_ERASENOW");
    // The parent has nothing to paint itself; the call still reaches the child's pending region.
    EXPECT_TRUE(UpdateWindow(parent));
    ExpectSequence({{child, WM_PAINT}}, {{child, "child"}}, "UpdateWindow");
    EXPECT_TRUE(UpdateWindow(parent));
    EXPECT_TRUE(Recorder::Get().Take().empty()) << "nothing left to paint";
    // RDW_VALIDATE | RDW_NOCHILDREN leaves the child's region.
    InvalidateRect(parent, nullptr, FALSE);
    RedrawWindow(parent, nullptr, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
    Pump();
    ExpectSequence({{child, WM_PAINT}}, {{child, "child"}}, "validated parent only");
    // RDW_INTERNALPAINT asks for WM_PAINT without an update region.
    RedrawWindow(parent, nullptr, nullptr, RDW_INTERNALPAINT | RDW_NOCHILDREN);
    Pump();
    ExpectSequence({{parent, WM_PAINT}}, {{parent, "parent"}}, "internal paint");
}

TEST_F(Paint, WindowDCsAreTrackedByWindow) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 40, 40);
    HWND other = Make(WS_POPUP, 0, 0, 40, 40);
    HDC hdc = GetDC(w);
    ASSERT_NE(hdc, nullptr);
    // The refused release must leave the DC with its owner, or the correct release on the next
    // line would fail.
    EXPECT_EQ(ReleaseDC(other, hdc), 0) << "not that window's DC";
    EXPECT_EQ(ReleaseDC(w, hdc), 1);
    EXPECT_EQ(ReleaseDC(w, hdc), 0) << "released once";
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    HDC windowDC = GetWindowDC(w);
    ASSERT_NE(windowDC, nullptr);
    EXPECT_EQ(ReleaseDC(w, windowDC), 1);

    // An own-DC class keeps one DC for the window's life.
    WNDCLASSW wc{};
    // With CS_OWNDC, ReleaseDC answers 1 but does not give the DC up, so later GetDC and
    // BeginPaint calls return the same handle.
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = L"WmTestOwnDC";
    ASSERT_NE(RegisterClassW(&wc), 0);
    HWND own = Make(WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, 0, L"WmTestOwnDC");
    HDC first = GetDC(own);
    EXPECT_EQ(ReleaseDC(own, first), 1);
    EXPECT_EQ(GetDC(own), first);
    PAINTSTRUCT ps;
    EXPECT_EQ(BeginPaint(own, &ps), first);
    EndPaint(own, &ps);
    // The window has to go first: a class cannot be unregistered while a window of it exists.
    DestroyWindow(own);
    EXPECT_TRUE(UnregisterClassW(L"WmTestOwnDC", nullptr));
}

} // namespace
