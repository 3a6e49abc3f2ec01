// CreateWindowExW: the new window's record, its place in the tree, the driver's native
// window, and the creation messages in Windows' order.
#include <algorithm>

#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/user/message.h"
#include "platform/user/hook.h"
#include "platform/user/window_find.h"
#include "platform/wm/hook_chain.h"
#include "platform/wm/move_size_loop.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// Overlapped windows placed with CW_USEDEFAULT step down and right from the corner.
int defaultPlacements = 0;

// A position and a size, with any CW_USEDEFAULT already replaced.
struct Placement {
    int x, y, cx, cy;
};

// A default x decides y as well, and a default cx decides cy; the caller's y or cy is then
// ignored. Only overlapped windows get a real default, others get 0. Call it with the lock held,
// as the placement counter is shared.
Placement DefaultPlacement(const Window& desktop, DWORD style, bool child, int x, int y, int cx, int cy) {
    const bool overlapped = !child && !(style & WS_POPUP);
    const LONG width = desktop.client.right - desktop.client.left;
    const LONG height = desktop.client.bottom - desktop.client.top;
    if (x == CW_USEDEFAULT) {
        if (overlapped) {
            // Steps of 26 pixels that start over after eight windows: 0, 26, up to 182, then 0
            // again.
            const int step = 26 * (defaultPlacements++ % 8);
            x = step;
            y = step;
        } else {
            x = 0;
            y = 0;
        }
    }
    if (cx == CW_USEDEFAULT) {
        if (overlapped) {
            // Three quarters of the desktop: 1920 by 1080 gives 1440 by 810.
            cx = static_cast<int>(width * 3 / 4);
            cy = static_cast<int>(height * 3 / 4);
        } else {
            cx = 0;
            cy = 0;
        }
    }
    // Negative sizes become 0, so the right and bottom edges never lie before the left and top
    // ones.
    return Placement{x, y, std::max(cx, 0), std::max(cy, 0)};
}

// Takes a window that never finished creation out of the tables, without messages.
void Discard(HWND hwnd) {
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w) return;
        // Unlinked while the record still exists, so the parent keeps no handle to a window that
        // is gone.
        if (Window* parent = Find(w->parent)) UnlinkLocked(*parent, hwnd);
        // Takes back the count made at creation; otherwise UnregisterClassW would go on refusing
        // the class.
        if (w->cls) --w->cls->windows;
        S().windows.erase(reinterpret_cast<UINT_PTR>(hwnd));
    }
    ActiveDriver().DestroyWindow(hwnd);
}

} // namespace

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

// The lock is held in short blocks and released for each hook, message and driver call, because
// those may call back into the window manager. The window can be destroyed in any of them, so the
// record is looked up again by handle afterwards and creation ends with null if it is gone.
PLATFORM_API HWND WINAPI CreateWindowExW(DWORD dwExStyle, LPCWSTR lpClassName, LPCWSTR lpWindowName,
                                         DWORD dwStyle, int X, int Y, int nWidth, int nHeight,
                                         HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam) {
    std::shared_ptr<Queue> queue = CurrentQueue();
    Driver& driver = ChooseDriver();
    // A message-only window (HWND_MESSAGE) lies under a root of its own, away from the display.
    const bool messageOnly = hWndParent == HWND_MESSAGE;
    // WS_CHILD together with WS_POPUP does not count as a child.
    const bool child = !messageOnly && (dwStyle & (WS_CHILD | WS_POPUP)) == WS_CHILD;
    bool onDisplay = true;
    const DWORD visibleStyle = dwStyle; // what the caller asked for, WS_VISIBLE included
    HWND hwnd;
    bool topLevel;
    NativeWindowState state;
    RECT work;
    {
        UserGuard lock(UserLock());
        std::shared_ptr<WindowClass> cls = FindClassLocked(lpClassName, hInstance);
        if (!cls) {
            SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
            return nullptr;
        }
        Window* parent = nullptr;
        HWND owner = nullptr;
        if (messageOnly) {
            parent = MessageRoot();
        } else if (child) {
            if (!hWndParent) {
                SetLastError(ERROR_TLW_WITH_WSCHILD);
                return nullptr;
            }
            parent = FindOrFail(hWndParent);
            if (!parent) return nullptr;
        } else {
            parent = Desktop();
            if (hWndParent) {
                Window* p = FindOrFail(hWndParent);
                if (!p) return nullptr;
                // Outside the child case hWndParent names an owner, and owners are top-level:
                // given a button inside a dialog, the dialog becomes the owner. The desktop is
                // never recorded as one.
                Window* root = RootOf(p);
                if (root && !IsDesktop(root->hwnd)) owner = root->hwnd;
            }
        }
        // Decided by the actual parent, not the style: a WS_CHILD window made directly under the
        // desktop is top-level as well.
        topLevel = IsDesktop(parent->hwnd);
        // Windows below a message-only window stay off the display too, so no native window is
        // made for them.
        if (const Window* root = RootOf(parent); IsMessageRoot(parent->hwnd) || (root && IsMessageRoot(root->parent)))
            onDisplay = false;
        // The window starts hidden whatever the caller asked. ShowWindow at the end makes it
        // visible, after the creation messages.
        DWORD style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
        if (topLevel && !(style & WS_POPUP)) style |= WS_CLIPSIBLINGS | WS_CAPTION; // overlapped
        const Placement place = DefaultPlacement(*Desktop(), style, !topLevel, X, Y, nWidth, nHeight);

        auto w = std::make_shared<Window>();
        hwnd = reinterpret_cast<HWND>(S().nextHandle);
        S().nextHandle += 0x10;
        w->hwnd = hwnd;
        w->cls = cls;
        w->queue = queue;
        w->threadId = queue->threadId;
        w->parent = parent->hwnd;
        w->owner = owner;
        w->style = style;
        w->exStyle = dwExStyle;
        w->proc = cls->proc;
        w->instance = hInstance;
        w->id = reinterpret_cast<LONG_PTR>(hMenu);
        w->extra.assign(static_cast<std::size_t>(cls->windowExtra), 0);
        w->window = RECT{place.x, place.y, place.x + place.cx, place.y + place.cy};
        // The client area equals the whole window until WM_NCCALCSIZE has been answered.
        w->client = w->window;
        w->normal = w->window;
        // From here UnregisterClassW refuses to remove the class.
        ++cls->windows;
        // Children start at the bottom of their siblings (so the first made is first in tab
        // order); top-level windows at the top.
        LinkLocked(*parent, *w, topLevel ? HWND_TOP : HWND_BOTTOM);
        // A copy for the driver, which is called without the lock. It must be taken before the
        // record is moved into the table below.
        state = NativeStateLocked(*w);
        work = Desktop()->client;
        S().windows.emplace(reinterpret_cast<UINT_PTR>(hwnd), std::move(w));
    }
    if (onDisplay && !driver.CreateWindow(hwnd, state)) {
        Discard(hwnd);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    work = driver.Screen().workArea;

    // One structure serves the CBT hook, WM_NCCREATE and WM_CREATE, so a change made by one is
    // seen by the next.
    CREATESTRUCTW cs{};
    cs.lpCreateParams = lpParam;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    cs.hwndParent = hWndParent;
    cs.lpszName = lpWindowName;
    cs.lpszClass = lpClassName;
    cs.dwExStyle = dwExStyle;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        // Read from the record, since the caller's values may have been CW_USEDEFAULT.
        cs.x = w->window.left;
        cs.y = w->window.top;
        cs.cx = w->window.right - w->window.left;
        cs.cy = w->window.bottom - w->window.top;
        // The record has WS_VISIBLE removed; the procedure is still told that the caller asked for
        // it.
        cs.style = static_cast<LONG>(w->style | (visibleStyle & WS_VISIBLE));
    }

    // A CBT hook sees the window before its first message (a framework attaches its object
    // here); a non-zero answer refuses the window.
    {
        CBT_CREATEWNDW cbt{&cs, HWND_TOP};
        if (CallCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt)) != 0) {
            AbortCreation(hwnd);
            return nullptr;
        }
        // The hook may have accepted the window and yet destroyed it.
        if (!IsWindow(hwnd)) return nullptr;
    }

    // Overlapped and sizable top-level windows learn their limits and keep to them.
    if (topLevel && ((dwStyle & WS_THICKFRAME) || !(dwStyle & WS_POPUP))) {
        MINMAXINFO mmi = DefaultMinMaxInfo(work, static_cast<DWORD>(cs.style), dwExStyle);
        SendTo(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
        // std::clamp needs its lower bound not to exceed the upper, and the procedure may answer
        // anything. With a minimum of 200 and a maximum of 150 both bounds become 150.
        cs.cx = std::clamp<int>(cs.cx, std::min(mmi.ptMinTrackSize.x, mmi.ptMaxTrackSize.x), mmi.ptMaxTrackSize.x);
        cs.cy = std::clamp<int>(cs.cy, std::min(mmi.ptMinTrackSize.y, mmi.ptMaxTrackSize.y), mmi.ptMaxTrackSize.y);
        UserGuard lock(UserLock());
        if (Window* w = Find(hwnd)) {
            w->window = RECT{cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy};
            w->client = w->window;
            w->normal = w->window;
        }
    }

    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w) return nullptr;
        w->createNotified = true; // from here on WM_NCDESTROY is owed
    }
    // Zero from WM_NCCREATE refuses the window, and the caller gets null.
    if (!SendTo(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        AbortCreation(hwnd);
        return nullptr;
    }
    if (!IsWindow(hwnd)) return nullptr;

    RECT rc;
    {
        UserGuard lock(UserLock());
        rc = Find(hwnd)->window;
    }
    // The rectangle goes in as the window's and comes back as the client area.
    SendTo(hwnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&rc));
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w) return nullptr;
        // The client area stays inside the window, whatever the procedure answered.
        const RECT& win = w->window;
        // Left and top are settled first, and right and bottom are then held at or beyond them.
        // For a window from 100 to 400, an answer of left 450 and right 420 becomes 400 and 400:
        // an empty client area, never an inverted one.
        rc.left = std::clamp(rc.left, win.left, win.right);
        rc.right = std::clamp(rc.right, rc.left, win.right);
        rc.top = std::clamp(rc.top, win.top, win.bottom);
        rc.bottom = std::clamp(rc.bottom, rc.top, win.bottom);
        w->client = rc;
    }

    // Here -1 refuses the window, not zero. The procedure may already have destroyed it, hence the
    // check before DestroyWindow.
    if (SendTo(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
        return nullptr;
    }
    RECT client;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w) return nullptr;
        // Read again because WM_CREATE may have moved or resized the window.
        client = w->client;
    }
    SendTo(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right - client.left, client.bottom - client.top));
    SendTo(hwnd, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
    if (!IsWindow(hwnd)) return nullptr;
    if (child) NotifyParents(hwnd, WM_CREATE, reinterpret_cast<LPARAM>(hwnd));

    if (visibleStyle & WS_VISIBLE) {
        int show = SW_SHOW;
        if (visibleStyle & WS_MAXIMIZE) show = SW_SHOWMAXIMIZED;
        // Tested last, so minimized wins when both styles are given.
        if (visibleStyle & WS_MINIMIZE) show = SW_SHOWMINIMIZED;
        {
            UserGuard lock(UserLock());
            // ShowWindow is to carry out the change from a normal window; with the bits left in,
            // the record would claim the state before it was reached.
            if (Window* w = Find(hwnd)) w->style &= ~static_cast<DWORD>(WS_MAXIMIZE | WS_MINIMIZE);
        }
        ShowWindow(hwnd, show);
    }
    // Showing sends messages too, so the handle is checked a last time before it is handed out.
    return IsWindow(hwnd) ? hwnd : nullptr;
}
}
