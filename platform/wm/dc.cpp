// Device contexts of windows: what GetDC, GetDCEx, GetWindowDC and BeginPaint ask the GDI
// floor for, the DCs handed out (so ReleaseDC can tell a window's DC from anything else),
// own and class DCs, and the placeholders used while no GDI floor is registered.
#include <unordered_map>

#include "platform/kernel/error.h"
#include "platform/user/paint.h"
#include "platform/wm/dc_hooks.h"
#include "platform/wm/update_lock.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// Works out which pixels a device context for a window may touch and where its origin lies, then
// has the registered GDI hook make it, or hands out a numbered placeholder when there is no
// creation hook. The entry points that get a DC all funnel into MakeWindowDC, which records the
// handles it returns in one process-wide table. ReleaseWindowDC and ReleaseOwnDC look a handle up
// there first, so one that was not recorded is ignored. Table and window state are used under
// UserLock, while hooks and driver surface calls run with that lock dropped.
struct DcEntry {
    HWND hwnd;
    bool own;         // an own or class DC: ReleaseDC leaves it
    bool placeholder; // made without a GDI floor
};

struct DcTable {
    std::unordered_map<HDC, DcEntry> dcs; // under UserLock
    // Grows by 4 for each new placeholder: the first is 0x7DC00000, the next 0x7DC00004. Released
    // values are not handed out again.
    UINT_PTR nextPlaceholder = 0x7DC00000;
};

DcTable& Dcs() {
    static DcTable* table = new DcTable; // never destroyed, like the window table
    return *table;
}

GdiHooks& Hooks() {
    static GdiHooks* hooks = new GdiHooks;
    return *hooks;
}

std::mutex& HooksLock() {
    static std::mutex* lock = new std::mutex;
    return *lock;
}

// Lock held: the rectangle of w (client, or whole window with `windowDC`) that its
// ancestors' client areas leave visible, in DC coordinates.
std::vector<RECT> VisibleArea(const Window& w, bool windowDC) {
    // A hidden window gives an empty list, not a failure: its DC is still made but may touch
    // nothing.
    if (!IsVisibleLocked(w)) return {};
    const POINT clientOrigin = ClientOriginOnScreen(w);
    const RECT windowOnScreen = WindowRectOnScreen(w);
    RECT area = windowDC ? windowOnScreen
                         : RECT{clientOrigin.x, clientOrigin.y, clientOrigin.x + (w.client.right - w.client.left),
                                clientOrigin.y + (w.client.bottom - w.client.top)};
    // Works in screen coordinates so that the ancestors compare directly. A child area spanning x
    // 50 to 250 inside a parent whose client area ends at x 200 is cut to 50 to 200.
    for (const Window* a = ParentOf(w); a && !IsDesktop(a->hwnd); a = ParentOf(*a)) {
        const POINT o = ClientOriginOnScreen(*a);
        const RECT client{o.x, o.y, o.x + (a->client.right - a->client.left), o.y + (a->client.bottom - a->client.top)};
        area = RectIntersection(area, client);
    }
    if (RectIsEmpty(area)) return {};
    const POINT dcOrigin = windowDC ? POINT{windowOnScreen.left, windowOnScreen.top} : clientOrigin;
    return {RectOffset(area, -dcOrigin.x, -dcOrigin.y)};
}

// The result stays free of overlaps as long as neither input list overlaps itself.
std::vector<RECT> IntersectLists(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    std::vector<RECT> out;
    for (const RECT& x : a) {
        for (const RECT& y : b) {
            const RECT cut = RectIntersection(x, y);
            if (!RectIsEmpty(cut)) out.push_back(cut);
        }
    }
    return out;
}

std::vector<RECT> SubtractLists(const std::vector<RECT>& a, const std::vector<RECT>& b) {
    UpdateRegion region;
    for (const RECT& x : a)
        region.Add(x);
    for (const RECT& y : b)
        region.Subtract(y);
    return region.Rects();
}

} // namespace

void SetGdiHooks(const GdiHooks& hooks) {
    std::lock_guard guard(HooksLock());
    Hooks() = hooks;
}

const GdiHooks& CurrentGdiHooks() {
    return Hooks(); // set once at load time, before any window exists
}

int ScreenDpi() {
    return ChooseDriver().Screen().dpi; // asking about the screen picks the display
}

HDC MakeWindowDC(HWND hwnd, DWORD flags, const std::vector<RECT>* clip, HRGN region, bool paint) {
    WindowDCRequest request;
    bool own = false;
    bool classDC = false;
    std::vector<RECT> regionRects;
    const GdiHooks& hooks = CurrentGdiHooks();
    // The region is read before UserLock is taken. A region passed without either flag is ignored;
    // one that is needed but cannot be read, also for lack of a hook, fails the call.
    if (region && (flags & (DCX_INTERSECTRGN | DCX_EXCLUDERGN)) &&
        !(hooks.regionRects && hooks.regionRects(region, &regionRects))) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    {
        UserGuard lock(UserLock());
        Window* w = hwnd ? FindOrFail(hwnd) : Desktop();
        if (!w) return nullptr;
        // For a null argument this puts in the desktop's real handle, which the surface lookup and
        // the table entry below rely on.
        hwnd = w->hwnd;
        const bool windowDC = (flags & DCX_WINDOW) != 0;
        request.hwnd = hwnd;
        request.flags = flags;
        request.paint = paint;
        // Both rectangles share one coordinate space, so the difference is the client offset
        // inside the window: client.left 108 and window.left 100 give x 8.
        request.origin = windowDC ? POINT{0, 0}
                                  : POINT{w->client.left - w->window.left, w->client.top - w->window.top};
        request.visible = VisibleArea(*w, windowDC);
        const POINT clientInDC = windowDC ? request.origin : POINT{0, 0};
        auto toDC = [&](std::vector<RECT> rects) {
            for (RECT& r : rects)
                r = RectOffset(r, clientInDC.x, clientInDC.y);
            return rects;
        };
        // Each step from here on can only narrow what the one before it left.
        if (clip) request.visible = IntersectLists(request.visible, toDC(*clip));
        if (flags & DCX_INTERSECTUPDATE) request.visible = IntersectLists(request.visible, toDC(w->update.Rects()));
        if (flags & DCX_EXCLUDEUPDATE) request.visible = SubtractLists(request.visible, toDC(w->update.Rects()));
        if (flags & DCX_INTERSECTRGN) request.visible = IntersectLists(request.visible, regionRects);
        if (flags & DCX_EXCLUDERGN) request.visible = SubtractLists(request.visible, regionRects);
        // DCX_LOCKWINDOWUPDATE skips this test, so such a DC keeps its visible area while other
        // drawing is held back.
        if (!(flags & DCX_LOCKWINDOWUPDATE) && !request.visible.empty()) {
            const RECT onScreen = windowDC ? WindowRectOnScreen(*w) : RECT{};
            const POINT dcOrigin = windowDC ? POINT{onScreen.left, onScreen.top} : ClientOriginOnScreen(*w);
            if (HoldBackDrawingLocked(*w, dcOrigin, request.visible)) request.visible.clear();
        }
        const UINT classStyle = w->cls ? w->cls->style : 0;
        // DCX_CACHE bypasses own and class DCs, and CS_OWNDC wins when a class has both styles. On
        // the first request reuse is still null, so a new DC is made and stored further down.
        if (!(flags & DCX_CACHE) && !IsDesktop(hwnd)) {
            if (classStyle & CS_OWNDC) {
                own = true;
                request.reuse = w->ownDC;
            } else if (classStyle & CS_CLASSDC) {
                own = true;
                classDC = true;
                request.reuse = w->cls->classDC;
            }
        }
    }
    request.surface = ChooseDriver().GetSurface(hwnd); // a screen DC may come before any window
    // A surface that begins inside the window (a window manager's frame around it) puts the
    // DC's origin that much further up and left on it.
    request.origin.x -= request.surface.origin.x;
    request.origin.y -= request.surface.origin.y;

    HDC hdc;
    bool placeholder = false;
    if (hooks.createWindowDC) {
        hdc = hooks.createWindowDC(request);
        // Once a creation hook is registered its null is final: no placeholder takes its place.
        if (!hdc) return nullptr;
    } else if (request.reuse) {
        hdc = request.reuse;
        placeholder = true;
    } else {
        UserGuard lock(UserLock());
        hdc = reinterpret_cast<HDC>(Dcs().nextPlaceholder);
        Dcs().nextPlaceholder += 4;
        placeholder = true;
    }
    UserGuard lock(UserLock());
    // Replaces an earlier entry for the same handle, so a class DC is recorded under the window
    // that asked for it last.
    Dcs().dcs[hdc] = DcEntry{hwnd, own, placeholder};
    if (own) {
        // The window is looked up again because the lock was dropped meanwhile and it may be gone.
        if (Window* w = Find(hwnd)) {
            w->ownDC = hdc;
            if (classDC && w->cls) w->cls->classDC = hdc;
        }
    }
    return hdc;
}

int ReleaseWindowDC(HWND hwnd, HDC hdc) {
    bool placeholder;
    {
        UserGuard lock(UserLock());
        auto& dcs = Dcs().dcs;
        auto it = dcs.find(hdc);
        if (it == dcs.end()) return 0;
        // A null hwnd matches any recorded DC, and a desktop DC may be released under any window
        // handle.
        if (hwnd && it->second.hwnd != hwnd && !IsDesktop(it->second.hwnd)) return 0;
        hwnd = it->second.hwnd;
        if (it->second.own) {
            // An own DC stays in the table for its next use; the driver is only told that its
            // drawing may be shown.
            lock.unlock();
            ActiveDriver().SurfaceUpdated(hwnd);
            return 1;
        }
        placeholder = it->second.placeholder;
        // Erased before the hook runs, so a second release of the same handle finds nothing and
        // returns 0.
        dcs.erase(it);
    }
    const GdiHooks& hooks = CurrentGdiHooks();
    if (!placeholder && hooks.releaseWindowDC) hooks.releaseWindowDC(hdc);
    ActiveDriver().SurfaceUpdated(hwnd);
    return 1;
}

// Removes the entry whatever its own flag says, which ReleaseWindowDC does not do, and leaves the
// driver uninformed.
void ReleaseOwnDC(HDC hdc) {
    bool placeholder;
    {
        UserGuard lock(UserLock());
        auto& dcs = Dcs().dcs;
        auto it = dcs.find(hdc);
        if (it == dcs.end()) return;
        placeholder = it->second.placeholder;
        dcs.erase(it);
    }
    const GdiHooks& hooks = CurrentGdiHooks();
    if (!placeholder && hooks.releaseWindowDC) hooks.releaseWindowDC(hdc);
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API HDC WINAPI GetDC(HWND hWnd) {
    return MakeWindowDC(hWnd, 0, nullptr, nullptr, false);
}

PLATFORM_API HDC WINAPI GetDCEx(HWND hWnd, HRGN hrgnClip, DWORD flags) {
    return MakeWindowDC(hWnd, flags, nullptr, hrgnClip, false);
}

PLATFORM_API HDC WINAPI GetWindowDC(HWND hWnd) {
    return MakeWindowDC(hWnd, DCX_WINDOW | DCX_CACHE, nullptr, nullptr, false);
}

PLATFORM_API int WINAPI ReleaseDC(HWND hWnd, HDC hDC) {
    return ReleaseWindowDC(hWnd, hDC);
}
}
