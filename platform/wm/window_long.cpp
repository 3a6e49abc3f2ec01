// Window data by index: procedure, instance, owner, id, styles, user data, extra bytes.
#include <cstring>

#include "platform/kernel/error.h"
#include "platform/user/message.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

bool ExtraFits(const Window& w, int index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) + size <= w.extra.size();
}

LONG_PTR ReadExtra(const Window& w, int index, std::size_t size) {
    if (size == sizeof(LONG_PTR)) {
        LONG_PTR value;
        std::memcpy(&value, w.extra.data() + index, size);
        return value;
    }
    LONG value;
    std::memcpy(&value, w.extra.data() + index, size);
    return value;
}

void WriteExtra(Window& w, int index, std::size_t size, LONG_PTR value) {
    if (size == sizeof(LONG_PTR)) {
        std::memcpy(w.extra.data() + index, &value, size);
    } else {
        const LONG narrow = static_cast<LONG>(value);
        std::memcpy(w.extra.data() + index, &narrow, size);
    }
}

LONG_PTR GetLong(HWND hwnd, int index, std::size_t size) {
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    SetLastError(ERROR_SUCCESS); // a 0 answer is then told apart from a failure
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(w->IsChild() ? w->parent : w->owner);
    case GWLP_ID:
        return w->id;
    case GWL_STYLE:
        return static_cast<LONG>(w->style);
    case GWL_EXSTYLE:
        return static_cast<LONG>(w->exStyle);
    case GWLP_USERDATA:
        return w->userData;
    default:
        if (!ExtraFits(*w, index, size)) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        return ReadExtra(*w, index, size);
    }
}

LONG_PTR SetStyle(HWND hwnd, int index, LONG_PTR value) {
    STYLESTRUCT ss{};
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hwnd);
        if (!w) return 0;
        ss.styleOld = index == GWL_STYLE ? w->style : w->exStyle;
        ss.styleNew = static_cast<DWORD>(value);
    }
    SendTo(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    NativeWindowState state;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hwnd);
        if (!w) return 0;
        if (index == GWL_STYLE)
            w->style = ss.styleNew;
        else
            w->exStyle = ss.styleNew;
        state = NativeStateLocked(*w);
    }
    ActiveDriver().SetWindowStyle(hwnd, state);
    SendTo(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
    SetLastError(ERROR_SUCCESS);
    return static_cast<LONG>(ss.styleOld);
}

LONG_PTR SetLong(HWND hwnd, int index, LONG_PTR value, std::size_t size) {
    if (index == GWL_STYLE || index == GWL_EXSTYLE) return SetStyle(hwnd, index, value);
    NativeWindowState state;
    LONG_PTR old;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hwnd);
        if (!w) return 0;
        if (IsDesktop(hwnd)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return 0;
        }
        switch (index) {
        case GWLP_WNDPROC:
            if (!value) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return 0;
            }
            old = reinterpret_cast<LONG_PTR>(w->proc);
            w->proc = reinterpret_cast<WNDPROC>(value);
            break;
        case GWLP_HINSTANCE:
            old = reinterpret_cast<LONG_PTR>(w->instance);
            w->instance = reinterpret_cast<HINSTANCE>(value);
            break;
        case GWLP_ID:
            old = w->id;
            w->id = value;
            break;
        case GWLP_USERDATA:
            old = w->userData;
            w->userData = value;
            break;
        case GWLP_HWNDPARENT: {
            // The owner of a top-level window; a child's parent changes only through SetParent.
            old = reinterpret_cast<LONG_PTR>(w->IsChild() ? w->parent : w->owner);
            if (w->IsChild()) break;
            HWND owner = reinterpret_cast<HWND>(value);
            if (owner) {
                Window* o = FindOrFail(owner);
                if (!o) return 0;
                Window* root = RootOf(o);
                owner = (root && !IsDesktop(root->hwnd) && root->hwnd != hwnd) ? root->hwnd : nullptr;
            }
            w->owner = owner;
            state = NativeStateLocked(*w);
            lock.unlock();
            ActiveDriver().SetParent(hwnd, state);
            SetLastError(ERROR_SUCCESS);
            return old;
        }
        default:
            if (!ExtraFits(*w, index, size)) {
                SetLastError(ERROR_INVALID_INDEX);
                return 0;
            }
            old = ReadExtra(*w, index, size);
            WriteExtra(*w, index, size, value);
            break;
        }
    }
    SetLastError(ERROR_SUCCESS);
    return old;
}

} // namespace

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API LONG_PTR WINAPI GetWindowLongPtrW(HWND hWnd, int nIndex) {
    return GetLong(hWnd, nIndex, sizeof(LONG_PTR));
}

PLATFORM_API LONG_PTR WINAPI SetWindowLongPtrW(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
    return SetLong(hWnd, nIndex, dwNewLong, sizeof(LONG_PTR));
}

PLATFORM_API LONG WINAPI GetWindowLongW(HWND hWnd, int nIndex) {
    return static_cast<LONG>(GetLong(hWnd, nIndex, sizeof(LONG)));
}

PLATFORM_API LONG WINAPI SetWindowLongW(HWND hWnd, int nIndex, LONG dwNewLong) {
    return static_cast<LONG>(SetLong(hWnd, nIndex, dwNewLong, sizeof(LONG)));
}
}
