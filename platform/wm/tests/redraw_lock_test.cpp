// Holding drawing back: WM_SETREDRAW's default and LockWindowUpdate. What is drawn and
// painted while it is held, and what is painted when it ends.
#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

// Red marks what a test drew; white is the corner's colour when no drawing got through.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Sets up a popup with one child and a separate popup that overlaps neither, all painted and with
// the recorder emptied, so each test sees just its own messages.
class HoldBack : public WmTest {
protected:
    void SetUp() override {
        // The base fixture comes first because the windows below are made with its help.
        WmTest::SetUp();
        parent_ = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 150);
        child_ = Make(WS_CHILD | WS_VISIBLE, 10, 10, 60, 40, parent_);
        other_ = Make(WS_POPUP | WS_VISIBLE, 400, 100, 80, 60);
        Settle();
    }
    static void Settle() {
        Pump();
        Recorder::Get().Clear();
    }
    // Windows that got WM_PAINT since the last look, in order.
    static std::vector<HWND> Painted() {
        // Taking the records empties the recorder, so messages other than WM_PAINT are dropped
        // here too and a second call reports only newer paints.
        std::vector<HWND> out;
        for (const Record& r : Recorder::Get().Take())
            if (r.message == WM_PAINT) out.push_back(r.hwnd);
        return out;
    }
    static void FillRed(HDC dc) {
        HBRUSH red = CreateSolidBrush(kRed);
        RECT r{0, 0, 20, 20};
        FillRect(dc, &r, red);
        DeleteObject(red);
    }
    static void DrawRed(HWND w, DWORD flags = 0) {
        // Flags of 0 mean a plain GetDC, which a lock holds back; DCX_LOCKWINDOWUPDATE has to be
        // asked for through GetDCEx.
        HDC dc = flags ? GetDCEx(w, nullptr, flags) : GetDC(w);
        FillRed(dc);
        ReleaseDC(w, dc);
    }
    static COLORREF Corner(HWND w) {
        // Read through a DC that works even under LockWindowUpdate. The point (5, 5) lies inside
        // the 20 by 20 red square and, on the parent, outside the child that starts at (10, 10).
        HDC dc = GetDCEx(w, nullptr, DCX_CACHE | DCX_LOCKWINDOWUPDATE);
        const COLORREF c = GetPixel(dc, 5, 5);
        ReleaseDC(w, dc);
        return c;
    }
    HWND parent_ = nullptr, child_ = nullptr, other_ = nullptr;
};

TEST_F(HoldBack, RedrawOffStopsPaintingUntilItIsOnAndInvalidated) {
    // The table names window handles that SetUp makes anew for each test, so it has to live inside
    // the test body.
    struct Case {
        const char* what;
        bool invalidBefore;       // invalidated before redrawing went off
        bool invalidatedMeanwhile; // invalidated (and drawn on) while off
        std::vector<HWND> paintedWhenOn;
    } cases[] = {
        {"invalid before: painted when on", true, false, {parent_, child_}},
        {"invalidated meanwhile: nothing collected", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A region collected before redrawing goes off is kept, and is painted once it is on
        // again.
        if (c.invalidBefore) InvalidateRect(parent_, nullptr, TRUE);
        SendMessageW(parent_, WM_SETREDRAW, FALSE, 0);
        EXPECT_FALSE(IsWindowVisible(parent_));
        EXPECT_FALSE(IsWindowVisible(child_)) << "its children too";
        // The point is inside the parent (100 to 300 across, 100 to 250 down) but below the child,
        // which ends at 150. Only the lost visibility keeps the parent from being found.
        EXPECT_NE(WindowFromPoint(POINT{150, 200}), parent_);
        if (c.invalidatedMeanwhile) {
            // Treated like a hidden window: the request is not remembered, so nothing is painted
            // when redrawing comes back on.
            RedrawWindow(parent_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
            DrawRed(child_);
        }
        Pump();
        EXPECT_TRUE(Painted().empty()) << "nothing painted while off";
        SendMessageW(parent_, WM_SETREDRAW, TRUE, 0);
        EXPECT_TRUE(IsWindowVisible(child_));
        Pump();
        EXPECT_EQ(Painted(), c.paintedWhenOn);
        EXPECT_EQ(Corner(child_), kWhite) << "nothing was drawn through the DC";
        // Turning redraw on does not repaint by itself, so callers follow it with this call. Here
        // it also leaves a clean window for the next case.
        RedrawWindow(parent_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
        Pump();
        EXPECT_EQ(Painted(), (std::vector<HWND>{parent_, child_})) << "as callers redraw after it";
    }
    // On for a hidden window shows it.
    ShowWindow(other_, SW_HIDE);
    // WM_SETREDRAW works through the visible style, so turning it on shows a window that SW_HIDE
    // had hidden.
    SendMessageW(other_, WM_SETREDRAW, TRUE, 0);
    EXPECT_TRUE(IsWindowVisible(other_));
}

TEST_F(HoldBack, LockedWindowsDrawNothingAndRepaintWhatTheyCouldHave) {
    // What is drawn during the lock, whether it shows, and who repaints once the lock ends.
    struct Case {
        const char* what;
        HWND drawOn;      // a DC taken on it while locked (null: none)
        DWORD flags;      // GetDCEx flags (0: GetDC)
        COLORREF during;  // the drawn corner while locked
        std::vector<HWND> paintedAfter;
    } cases[] = {
        {"nothing drawn: nothing repainted", nullptr, 0, kWhite, {}},
        {"a child's DC", child_, 0, kWhite, {parent_, child_}},
        {"the locked window's own DC", parent_, 0, kWhite, {parent_, child_}},
        {"DCX_LOCKWINDOWUPDATE draws", parent_, DCX_CACHE | DCX_LOCKWINDOWUPDATE, kRed, {}},
        {"another window draws", other_, 0, kRed, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(LockWindowUpdate(parent_));
        if (c.drawOn) {
            DrawRed(c.drawOn, c.flags);
            // Checked before unlocking, as the repaint that follows would wipe the evidence.
            EXPECT_EQ(Corner(c.drawOn), c.during);
        }
        Pump();
        // Unlocking invalidates only where drawing was held back. Drawing on the child repaints
        // parent and child; drawing that got through, as with DCX_LOCKWINDOWUPDATE, repaints
        // nothing.
        EXPECT_TRUE(LockWindowUpdate(nullptr));
        Pump();
        EXPECT_EQ(Painted(), c.paintedAfter);
        // A null window means all windows. This wipes red left by the cases that could draw, so
        // the next one starts from white.
        RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        Settle();
    }
}

TEST_F(HoldBack, OneLockAtATime) {
    EXPECT_FALSE(LockWindowUpdate(nullptr)) << "nothing to unlock";
    ASSERT_TRUE(LockWindowUpdate(parent_));
    // A second lock is refused and the first one stays, which is why the unlock below succeeds.
    EXPECT_FALSE(LockWindowUpdate(other_));
    EXPECT_TRUE(LockWindowUpdate(nullptr));
    EXPECT_TRUE(LockWindowUpdate(other_));
    DestroyWindow(other_); // the lock goes with it
    EXPECT_TRUE(LockWindowUpdate(parent_));
    EXPECT_TRUE(LockWindowUpdate(nullptr));
}

} // namespace
