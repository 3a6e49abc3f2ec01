// TrackMouseEvent: WM_MOUSELEAVE when the pointer leaves the tracked window, WM_MOUSEHOVER
// when it rests in it for the hover time. Either notice ends all tracking of that request
// for the kind it reports (a leave ends hover tracking too).
#include <cstdlib>

#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/user/input.h"
#include "platform/user/message.h"
#include "platform/wm/metrics.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

constexpr UINT_PTR kHoverTimer = 2;

bool Rested(POINT start, POINT now) {
    return std::abs(now.x - start.x) <= kHoverSize / 2 && std::abs(now.y - start.y) <= kHoverSize / 2;
}

void ScheduleHoverLocked(Queue& q);

// Runs on the tracking thread (a system timer of its queue) when the hover time may be up.
void CheckHover() {
    std::shared_ptr<Queue> q = CurrentQueue();
    UserGuard lock(UserLock());
    MouseTracking& t = q->tracking;
    if (!(t.flags & TME_HOVER)) return;
    Window* w = Find(t.hwnd);
    if (!w) {
        t = MouseTracking{};
        return;
    }
    const POINT now = S().cursorPos;
    Window* under = WindowFromPointLocked(now, {});
    if (!under || under->hwnd != t.hwnd || !Rested(t.hoverStart, now)) {
        // Not resting in the window: the hover time starts again from here.
        t.hoverStart = now;
        t.hoverSince = Now64();
        ScheduleHoverLocked(*q);
        return;
    }
    if (Now64() - t.hoverSince < t.hoverTime) {
        ScheduleHoverLocked(*q);
        return;
    }
    const POINT origin = ClientOriginOnScreen(*w);
    const HWND hwnd = t.hwnd;
    t.flags &= ~static_cast<DWORD>(TME_HOVER);
    if (!t.flags) t.hwnd = nullptr;
    PostLocked(*q, hwnd, WM_MOUSEHOVER, MouseKeyFlagsLocked(), MAKELPARAM(now.x - origin.x, now.y - origin.y));
}

// On the tracking thread only, whose queue runs the timer.
void ScheduleHoverLocked(Queue& q) {
    SetSystemTimerLocked(q, kHoverTimer, q.tracking.hoverSince + q.tracking.hoverTime, [] { CheckHover(); });
}

} // namespace

void TrackPointerLocked(HWND under) {
    const POINT now = S().cursorPos;
    for (auto& [thread, q] : S().queues) {
        MouseTracking& t = q->tracking;
        if (!t.hwnd || !t.flags) continue;
        if ((t.flags & TME_LEAVE) && under != t.hwnd) {
            const HWND left = t.hwnd;
            t = MouseTracking{};
            KillSystemTimerLocked(*q, kHoverTimer);
            PostLocked(*q, left, WM_MOUSELEAVE, 0, 0);
            continue;
        }
        if ((t.flags & TME_HOVER) && !Rested(t.hoverStart, now)) {
            t.hoverStart = now;
            t.hoverSince = Now64();
        }
    }
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" PLATFORM_API BOOL WINAPI TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack) {
    if (!lpEventTrack || lpEventTrack->cbSize != sizeof(TRACKMOUSEEVENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::shared_ptr<Queue> q = CurrentQueue();
    UserGuard lock(UserLock());
    MouseTracking& t = q->tracking;
    const DWORD flags = lpEventTrack->dwFlags;
    if (flags & TME_QUERY) {
        lpEventTrack->dwFlags = t.hwnd ? t.flags : 0;
        lpEventTrack->hwndTrack = t.hwnd;
        lpEventTrack->dwHoverTime = t.hoverTime;
        return TRUE;
    }
    const HWND hwnd = lpEventTrack->hwndTrack;
    Window* w = FindOrFail(hwnd);
    if (!w) return FALSE;
    if (w->threadId != q->threadId) {
        SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
        return FALSE;
    }
    const DWORD kinds = flags & (TME_HOVER | TME_LEAVE);
    if (flags & TME_CANCEL) {
        if (t.hwnd == hwnd) {
            t.flags &= ~kinds;
            if (!(t.flags & TME_HOVER)) KillSystemTimerLocked(*q, kHoverTimer);
            if (!t.flags) t = MouseTracking{};
        }
        return TRUE;
    }
    if (t.hwnd != hwnd) {
        KillSystemTimerLocked(*q, kHoverTimer);
        t = MouseTracking{};
        t.hwnd = hwnd;
    }
    t.flags |= kinds;
    const POINT now = S().cursorPos;
    if (flags & TME_LEAVE) {
        Window* under = WindowFromPointLocked(now, {});
        if (!under || under->hwnd != hwnd) {
            // Not over the window at all: the leave is due at once.
            t = MouseTracking{};
            KillSystemTimerLocked(*q, kHoverTimer);
            PostLocked(*q, hwnd, WM_MOUSELEAVE, 0, 0);
            return TRUE;
        }
    }
    if (flags & TME_HOVER) {
        t.hoverTime = lpEventTrack->dwHoverTime == HOVER_DEFAULT ? kHoverTime : lpEventTrack->dwHoverTime;
        t.hoverStart = now;
        t.hoverSince = Now64();
        ScheduleHoverLocked(*q);
    }
    return TRUE;
}
