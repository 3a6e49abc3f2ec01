// The caret: one per thread, drawn by inverting its rectangle (through the GDI floor) and
// blinking on a system timer of the thread's queue. Without a GDI floor it is state only.
#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/user/input.h"
#include "platform/user/paint.h"
#include "platform/wm/dc_hooks.h"
#include "platform/wm/metrics.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

constexpr UINT_PTR kCaretTimer = 1;

// A snapshot of what to invert, taken under the lock and drawn after it is released. Inverting the
// same rectangle twice restores the pixels, so one stroke serves both to show and to erase.
struct Stroke {
    HWND hwnd = nullptr; // null: nothing to draw
    RECT rect{};
};

bool CanDraw() {
    const GdiHooks& hooks = CurrentGdiHooks();
    return hooks.invertRect && hooks.createWindowDC;
}

void Draw(const Stroke& s) {
    if (!s.hwnd || !CanDraw()) return;
    HDC hdc = MakeWindowDC(s.hwnd, DCX_CACHE, nullptr, nullptr, false);
    if (!hdc) return;
    CurrentGdiHooks().invertRect(hdc, s.rect);
    ReleaseWindowDC(s.hwnd, hdc);
}

Stroke StrokeOf(const Caret& c) {
    return Stroke{c.hwnd, RECT{c.pos.x, c.pos.y, c.pos.x + c.width, c.pos.y + c.height}};
}

void Blink();

// The caller holds the lock. Each blink sets the timer for the next one; without the drawing hooks
// no timer is set, so blinking never starts.
void ScheduleBlinkLocked(Queue& q) {
    if (!CanDraw()) return;
    SetSystemTimerLocked(q, kCaretTimer, Now64() + kCaretBlinkTime, [] { Blink(); });
}

// Runs on the caret's thread, from its queue's system timer.
void Blink() {
    std::shared_ptr<Queue> q = CurrentQueue();
    Stroke s;
    {
        UserGuard lock(UserLock());
        Caret& c = q->caret;
        // Returning before the reschedule ends the chain of blinks. Show or SetCaretPos starts it
        // again.
        if (!c.hwnd || c.hidden > 0 || !Find(c.hwnd)) return;
        c.drawn = !c.drawn;
        s = StrokeOf(c);
        ScheduleBlinkLocked(*q);
    }
    Draw(s);
}

// Lock held: erases the caret when drawn; answers what to invert.
Stroke EraseLocked(Caret& c) {
    // An empty stroke makes Draw do nothing, so callers need not check. Call this before changing
    // the position or size, because the erase must invert exactly the rectangle that was drawn.
    if (!c.drawn) return {};
    c.drawn = false;
    return StrokeOf(c);
}

// A null hwnd matches whatever caret the queue has; another window's handle is refused.
bool Hide(Queue& q, HWND hwnd) {
    Stroke s;
    {
        UserGuard lock(UserLock());
        Caret& c = q.caret;
        if (!c.hwnd || (hwnd && hwnd != c.hwnd)) return false;
        // Hides add up: after two of them the count is 2 higher, and it takes two calls of Show to
        // bring the caret back.
        ++c.hidden;
        s = EraseLocked(c);
        KillSystemTimerLocked(q, kCaretTimer);
    }
    Draw(s);
    return true;
}

bool Show(Queue& q, HWND hwnd) {
    Stroke s;
    {
        UserGuard lock(UserLock());
        Caret& c = q.caret;
        if (!c.hwnd || (hwnd && hwnd != c.hwnd)) return false;
        // Only the step from 1 to 0 draws. From 2 the count drops to 1 and the caret stays hidden;
        // at 0 already, nothing changes and the call still answers true.
        if (c.hidden > 0 && --c.hidden == 0 && !c.drawn) {
            c.drawn = true;
            s = StrokeOf(c);
            ScheduleBlinkLocked(q);
        }
    }
    Draw(s);
    return true;
}

} // namespace

// Lock held by the caller. Only the state and the timer are dropped; unlike DestroyCaret, this
// draws nothing.
void ForgetCaretLocked(Queue& q, HWND hwnd) {
    if (q.caret.hwnd != hwnd) return;
    q.caret = Caret{};
    KillSystemTimerLocked(q, kCaretTimer);
}

// The flag lets a paint add at most one hide, however often this is called before
// CaretShowAfterPaint. The lock is released before Hide, which takes it itself.
void CaretHideForPaint(HWND hwnd) {
    std::shared_ptr<Queue> q = CurrentQueue();
    {
        UserGuard lock(UserLock());
        if (q->caret.hwnd != hwnd || q->caret.hiddenForPaint) return;
        q->caret.hiddenForPaint = true;
    }
    Hide(*q, hwnd);
}

void CaretShowAfterPaint(HWND hwnd) {
    std::shared_ptr<Queue> q = CurrentQueue();
    {
        UserGuard lock(UserLock());
        // Undoes only the hide made for painting. If the program had hidden the caret once, the
        // count goes from 1 to 2 and back to 1, and the caret stays hidden.
        if (q->caret.hwnd != hwnd || !q->caret.hiddenForPaint) return;
        q->caret.hiddenForPaint = false;
    }
    Show(*q, hwnd);
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI CreateCaret(HWND hWnd, HBITMAP hBitmap, int nWidth, int nHeight) {
    (void)hBitmap; // a bitmap caret is drawn as its rectangle
    std::shared_ptr<Queue> q = CurrentQueue();
    Stroke erase;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hWnd);
        if (!w) return FALSE;
        if (w->threadId != q->threadId) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        // The old caret's stroke must be taken before its state is replaced below, or its
        // rectangle would be lost and stay on the screen.
        erase = EraseLocked(q->caret);
        KillSystemTimerLocked(*q, kCaretTimer);
        Caret c;
        c.hwnd = hWnd;
        // A zero or negative size falls back to the border width, so the rectangle is never empty.
        c.width = nWidth > 0 ? nWidth : kBorder;
        c.height = nHeight > 0 ? nHeight : kBorder;
        q->caret = c;
    }
    Draw(erase);
    return TRUE;
}

PLATFORM_API BOOL WINAPI DestroyCaret() {
    std::shared_ptr<Queue> q = CurrentQueue();
    Stroke erase;
    {
        UserGuard lock(UserLock());
        if (!q->caret.hwnd) return FALSE;
        erase = EraseLocked(q->caret);
        q->caret = Caret{};
        KillSystemTimerLocked(*q, kCaretTimer);
    }
    Draw(erase);
    return TRUE;
}

PLATFORM_API BOOL WINAPI SetCaretPos(int X, int Y) {
    std::shared_ptr<Queue> q = CurrentQueue();
    Stroke erase;
    Stroke draw;
    {
        UserGuard lock(UserLock());
        Caret& c = q->caret;
        if (!c.hwnd) return FALSE;
        // An unchanged position leaves the blink phase and the timer alone.
        if (c.pos.x == X && c.pos.y == Y) return TRUE;
        erase = EraseLocked(c);
        c.pos = POINT{X, Y};
        // While hidden, only the position is recorded; the Show that brings the count to 0 draws
        // the caret there.
        if (c.hidden == 0 && CanDraw()) {
            c.drawn = true;
            draw = StrokeOf(c);
            ScheduleBlinkLocked(*q); // a moved caret shows at once and blinks from there
        }
    }
    Draw(erase);
    Draw(draw);
    return TRUE;
}

PLATFORM_API BOOL WINAPI GetCaretPos(LPPOINT lpPoint) {
    if (!lpPoint) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::shared_ptr<Queue> q = CurrentQueue();
    UserGuard lock(UserLock());
    if (!q->caret.hwnd) return FALSE;
    *lpPoint = q->caret.pos;
    return TRUE;
}

PLATFORM_API BOOL WINAPI ShowCaret(HWND hWnd) {
    return Show(*CurrentQueue(), hWnd) ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI HideCaret(HWND hWnd) {
    return Hide(*CurrentQueue(), hWnd) ? TRUE : FALSE;
}

PLATFORM_API UINT WINAPI GetCaretBlinkTime() {
    return kCaretBlinkTime;
}
}
