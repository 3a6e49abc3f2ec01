// Display input into the core: the Deliver* entry points that drivers call. Mouse input is
// routed to the thread of the window under the pointer (or of the capture window), keys and
// wheel turns to the foreground thread; each becomes a record in that thread's queue, turned
// into a message when the thread takes it (input_retrieval.cpp).
#include "platform/user/input.h"
#include "platform/user/message.h"
#include "platform/user/paint.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

void PressAsync(UINT vk, bool down) {
    BYTE& k = S().asyncKeys[vk & 0xFF];
    if (down)
        k = 0x80 | 0x01; // down, and pressed since the last GetAsyncKeyState
    else
        k = static_cast<BYTE>(k & 0x01);
}

UINT ButtonMessage(UINT vk, bool down) {
    switch (vk) {
    case VK_LBUTTON:
        return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case VK_RBUTTON:
        return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case VK_MBUTTON:
        return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    case VK_XBUTTON1:
    case VK_XBUTTON2:
        return down ? WM_XBUTTONDOWN : WM_XBUTTONUP;
    default:
        return 0;
    }
}

// The window mouse input at `screen` goes to (lock held): the capture window, else the one
// under the pointer.
Window* MouseTarget(POINT screen, bool* captured) {
    State& s = S();
    if (Window* c = Find(s.capture)) {
        *captured = true;
        return c;
    }
    *captured = false;
    return WindowFromPointLocked(screen, {});
}

Queue* ForegroundQueueLocked() {
    return QueueOfThread(S().foregroundThread);
}

void Enqueue(Queue& q, const InputRecord& record, DWORD bits) {
    q.input.push_back(record);
    WakeLocked(q, bits);
}

} // namespace

WPARAM MouseKeyFlagsLocked() {
    const BYTE* k = S().asyncKeys;
    WPARAM flags = 0;
    if (k[VK_LBUTTON] & 0x80) flags |= MK_LBUTTON;
    if (k[VK_RBUTTON] & 0x80) flags |= MK_RBUTTON;
    if (k[VK_MBUTTON] & 0x80) flags |= MK_MBUTTON;
    if (k[VK_XBUTTON1] & 0x80) flags |= MK_XBUTTON1;
    if (k[VK_XBUTTON2] & 0x80) flags |= MK_XBUTTON2;
    if (k[VK_SHIFT] & 0x80) flags |= MK_SHIFT;
    if (k[VK_CONTROL] & 0x80) flags |= MK_CONTROL;
    return flags;
}

void DeliverMouseMove(POINT screen, DWORD time) {
    UserGuard lock(UserLock());
    State& s = S();
    s.cursorPos = screen;
    Window* under = WindowFromPointLocked(screen, {});
    TrackPointerLocked(under ? under->hwnd : nullptr);
    bool captured;
    Window* target = MouseTarget(screen, &captured);
    s.pointerWindow = target ? target->hwnd : nullptr;
    if (!target || !target->queue) return;
    Queue& q = *target->queue;
    InputRecord r;
    r.kind = InputRecord::Kind::MouseMove;
    r.target = target->hwnd;
    r.captured = captured;
    r.message = WM_MOUSEMOVE;
    r.pt = screen;
    r.time = time;
    r.keyFlags = MouseKeyFlagsLocked();
    // Moves that wait unread are merged, as the system merges WM_MOUSEMOVE: only where the
    // pointer is now matters.
    if (!q.input.empty()) {
        InputRecord& last = q.input.back();
        if (last.kind == InputRecord::Kind::MouseMove && last.target == r.target && last.captured == captured &&
            last.keyFlags == r.keyFlags) {
            last = r;
            WakeLocked(q, QS_MOUSEMOVE);
            return;
        }
    }
    Enqueue(q, r, QS_MOUSEMOVE);
}

void DeliverMouseButton(UINT vkButton, bool down, POINT screen, DWORD time) {
    const UINT message = ButtonMessage(vkButton, down);
    if (!message) return;
    UserGuard lock(UserLock());
    State& s = S();
    s.cursorPos = screen;
    PressAsync(vkButton, down);
    bool captured;
    Window* target = MouseTarget(screen, &captured);
    if (!target || !target->queue) return;
    InputRecord r;
    r.kind = InputRecord::Kind::MouseButton;
    r.target = target->hwnd;
    r.captured = captured;
    r.message = message;
    r.pt = screen;
    r.time = time;
    r.keyFlags = MouseKeyFlagsLocked();
    r.vk = vkButton;
    r.down = down;
    Enqueue(*target->queue, r, QS_MOUSEBUTTON);
}

void DeliverMouseWheel(int delta, POINT screen, DWORD time) {
    UserGuard lock(UserLock());
    S().cursorPos = screen;
    Queue* q = ForegroundQueueLocked();
    if (!q) return;
    InputRecord r;
    r.kind = InputRecord::Kind::MouseWheel;
    r.message = WM_MOUSEWHEEL;
    r.pt = screen;
    r.time = time;
    r.keyFlags = MouseKeyFlagsLocked();
    r.delta = delta;
    Enqueue(*q, r, QS_MOUSEBUTTON);
}

void DeliverKey(UINT vk, UINT scanCode, bool down, WCHAR character, DWORD time) {
    vk &= 0xFF;
    if (vk == 0) return;
    UserGuard lock(UserLock());
    // The left and right modifier keys also count as the plain one, which messages carry.
    UINT plain = vk;
    if (vk == VK_LSHIFT || vk == VK_RSHIFT) plain = VK_SHIFT;
    if (vk == VK_LCONTROL || vk == VK_RCONTROL) plain = VK_CONTROL;
    if (vk == VK_LMENU || vk == VK_RMENU) plain = VK_MENU;
    PressAsync(vk, down);
    if (plain != vk) PressAsync(plain, down);
    Queue* q = ForegroundQueueLocked();
    if (!q) return;
    InputRecord r;
    r.kind = InputRecord::Kind::Key;
    r.time = time;
    r.pt = S().cursorPos;
    r.vk = plain;
    r.sideVk = vk;
    r.scanCode = scanCode & 0xFF;
    r.down = down;
    r.character = character;
    r.message = down ? WM_KEYDOWN : WM_KEYUP;
    Enqueue(*q, r, QS_KEY);
}

void DeliverChar(WCHAR character, bool fromInputMethod, DWORD time) {
    UserGuard lock(UserLock());
    Queue* q = ForegroundQueueLocked();
    if (!q) return;
    InputRecord r;
    r.kind = InputRecord::Kind::Char;
    r.time = time;
    r.pt = S().cursorPos;
    r.character = character;
    r.message = fromInputMethod ? WM_IME_CHAR : WM_CHAR;
    Enqueue(*q, r, QS_KEY);
}

void DeliverExpose(HWND hwnd, const RECT* rect) {
    UserGuard lock(UserLock());
    Window* w = Find(hwnd);
    if (!w) return;
    if (rect) {
        const std::vector<RECT> area{*rect};
        RedrawLocked(*w, &area, RDW_INVALIDATE | RDW_ERASE);
    } else {
        RedrawLocked(*w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

void DeliverWindowMoved(HWND hwnd, const RECT& window, bool frameChanged) {
    DWORD thread;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w || !IsTopLevel(*w)) return;
        thread = w->threadId;
    }
    const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (frameChanged ? static_cast<UINT>(SWP_FRAMECHANGED) : 0u);
    RunOnThread(thread, [hwnd, window, flags] {
        SetWindowPosInternal(hwnd, nullptr, window.left, window.top, window.right - window.left,
                             window.bottom - window.top, flags);
    });
}

void DeliverCloseRequest(HWND hwnd) {
    // Posted, it would be taken before the keys typed ahead of it (posted messages come first):
    // the window would close before its Alt of Alt+F4 arrives, and that Alt would go to the
    // window activated next. In the input it comes after them, as they were typed.
    UserGuard lock(UserLock());
    Window* w = Find(hwnd);
    if (!w) return;
    Queue* q = QueueOfThread(w->threadId);
    if (!q) return;
    InputRecord r;
    r.kind = InputRecord::Kind::Close;
    r.target = hwnd;
    r.message = WM_SYSCOMMAND;
    r.pt = S().cursorPos;
    Enqueue(*q, r, QS_POSTMESSAGE);
}

void DeliverActivation(HWND hwnd) {
    DWORD thread = 0;
    {
        UserGuard lock(UserLock());
        if (hwnd) {
            Window* w = Find(hwnd);
            if (!w || w->threadId == 0) return;
            thread = w->threadId;
        } else {
            thread = S().foregroundThread;
        }
    }
    if (!thread) return;
    if (hwnd)
        RunOnThread(thread, [hwnd] { ActivateWindow(hwnd, WA_ACTIVE); });
    else
        RunOnThread(thread, [] { ActivateWindow(nullptr, WA_INACTIVE); });
}

} // namespace platform::wm
