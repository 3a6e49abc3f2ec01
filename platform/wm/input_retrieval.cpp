// Turning input records into messages when the thread takes them out of its queue:
// WM_NCHITTEST (HTTRANSPARENT passes the input to the window below), WM_MOUSEACTIVATE and
// activation on a press, WM_SETCURSOR, client or non-client messages, double clicks, the
// thread's key states, and keys to the focus window.
#include <cstdlib>

#include "platform/user/input.h"
#include "platform/user/message.h"
#include "platform/wm/message_internal.h"
#include "platform/wm/metrics.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// The window and message a record stands for before anything is decided (lock held).
void Provisional(const Queue& q, const InputRecord& r, HWND* hwnd, UINT* message) {
    *message = r.message;
    // A move, button or close record carries its own window, while wheel and character input goes
    // to the focus window, or to the active window when nothing has the focus. Both can be null,
    // so callers must cope with a null result.
    switch (r.kind) {
    case InputRecord::Kind::MouseMove:
    case InputRecord::Kind::MouseButton:
    case InputRecord::Kind::Close:
        *hwnd = r.target;
        break;
    case InputRecord::Kind::MouseWheel:
    case InputRecord::Kind::Char:
        *hwnd = q.focus ? q.focus : q.active;
        break;
    case InputRecord::Kind::Key: {
        *hwnd = q.focus ? q.focus : q.active;
        // Alt's own release is a system key as well, whether or not it is taken as up yet.
        const bool alt = (q.keys[VK_MENU] & 0x80) || r.vk == VK_MENU;
        const bool ctrl = (q.keys[VK_CONTROL] & 0x80) != 0;
        // With no focus window the key goes to the active window as a system key. Alt+Ctrl
        // together stays an ordinary key, so Alt+X gives WM_SYSKEYDOWN but Ctrl+Alt+X gives
        // WM_KEYDOWN; F10 is a system key even by itself.
        const bool sys = !q.focus || (alt && !ctrl) || r.vk == VK_F10;
        if (sys) *message = r.down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
        break;
    }
    }
}

// Bit 0x80 means held and bit 0x01 is the toggle. Starting from 0x00, a press gives 0x81, a repeat
// leaves it there, the release gives 0x01, and the next press and release give 0x80 and then 0x00.
void SetKeyState(BYTE* keys, UINT vk, bool down) {
    BYTE& k = keys[vk & 0xFF];
    if (down) {
        if (!(k & 0x80)) k ^= 0x01; // a press (not a repeat) toggles
        k |= 0x80;
    } else {
        k &= 0x01;
    }
}

UINT NonClientMessage(UINT client) {
    if (client == WM_MOUSEMOVE) return WM_NCMOUSEMOVE;
    // The client and non-client button messages run in the same order, so one offset maps them
    // all: WM_RBUTTONDOWN is 0x204, and 0x204 - 0x201 + 0xA1 is 0xA4, WM_NCRBUTTONDOWN.
    if (client >= WM_LBUTTONDOWN && client <= WM_MBUTTONDBLCLK) return client - WM_LBUTTONDOWN + WM_NCLBUTTONDOWN;
    if (client >= WM_XBUTTONDOWN && client <= WM_XBUTTONDBLCLK) return client - WM_XBUTTONDOWN + WM_NCXBUTTONDOWN;
    return client;
}

bool IsButtonDown(UINT message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_XBUTTONDOWN;
}

WORD XButtonOf(const InputRecord& r) {
    return r.vk == VK_XBUTTON2 ? 2 : 1;
}

// A press of the same button on the same window within the double-click time and square
// becomes a double click (client area: only for CS_DBLCLKS classes).
UINT DoubleClick(Queue& q, HWND target, const InputRecord& r, bool client, UINT message) {
    bool classWants = true;
    {
        UserGuard lock(UserLock());
        Window* w = Find(target);
        if (client) classWants = w && w->cls && (w->cls->style & CS_DBLCLKS);
        const LastClick& last = q.click;
        const bool again = last.hwnd == target && last.message == message &&
                           r.time - last.time <= static_cast<DWORD>(kDoubleClickTime) &&
                           std::abs(r.pt.x - last.pt.x) <= kDoubleClickWidth / 2 &&
                           std::abs(r.pt.y - last.pt.y) <= kDoubleClickWidth / 2;
        if (again && classWants) {
            // Forgetting the click makes a third quick press count as a first one again, rather
            // than as a second double click.
            q.click = LastClick{};
            return message + 2; // WM_xBUTTONDOWN + 2 is WM_xBUTTONDBLCLK
        }
        // A press that did not become a double click is the one the next press is measured
        // against.
        q.click = LastClick{target, message, r.time, r.pt};
    }
    return message;
}

// Runs on the owning thread without the lock. False when the input went nowhere.
bool ProcessMouse(Queue& q, const InputRecord& r, MSG* msg) {
    HWND target = r.target;
    if (r.kind == InputRecord::Kind::MouseButton) {
        // Key states change before any procedure runs, and stay changed even if the press is later
        // dropped. The lock ends with this block because the sends below must run without it.
        UserGuard lock(UserLock());
        SetKeyState(q.keys, r.vk, r.down);
    }
    LRESULT hit = HTCLIENT;
    // Captured input skips hit testing and keeps HTCLIENT, so it reaches its target as a client
    // message with no activation and no WM_SETCURSOR.
    if (!r.captured) {
        std::vector<HWND> passed;
        // Each window that answers HTTRANSPARENT joins the list of windows to skip, so the search
        // moves downwards. The limit ends the loop even if windows keep answering that way, and
        // the input is then dropped.
        for (int tries = 0; tries < 64; ++tries) {
            hit = SendTo(target, WM_NCHITTEST, 0, MAKELPARAM(r.pt.x, r.pt.y));
            if (hit != HTTRANSPARENT) break;
            // The input goes on to the window below, when that is the same thread's.
            passed.push_back(target);
            UserGuard lock(UserLock());
            Window* next = WindowFromPointLocked(r.pt, passed);
            if (!next || next->threadId != q.threadId) return false;
            target = next->hwnd;
        }
        if (hit == HTTRANSPARENT) return false;
    }
    // The hit test ran window procedures, which may have destroyed the target. The same check is
    // repeated after later sends for the same reason.
    if (!IsWindow(target)) return false;
    const bool client = hit == HTCLIENT;
    UINT message = r.message;

    bool eat = false;
    if (IsButtonDown(message) && !r.captured) {
        HWND root;
        bool inactive;
        {
            UserGuard lock(UserLock());
            Window* w = Find(target);
            if (!w) return false;
            root = RootOf(w)->hwnd;
            // Activation concerns the top-level root, so a press on a child of the already active
            // window sends no WM_MOUSEACTIVATE.
            inactive = q.active != root;
        }
        NotifyParents(target, message, MAKELPARAM(r.pt.x, r.pt.y));
        if (inactive) {
            const LRESULT answer = SendTo(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(root),
                                          MAKELPARAM(static_cast<WORD>(hit), message));
            if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && IsWindowEnabled(root))
                ActivateWindow(root, WA_CLICKACTIVE);
            // An eaten press still activates when the answer asks for it, and still gets its
            // WM_SETCURSOR below, but produces no message for the caller.
            eat = answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
        }
    }
    if (!r.captured && IsWindow(target))
        SendTo(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(static_cast<WORD>(hit), message));
    if (eat || !IsWindow(target)) return false;

    // This has to come before the non-client translation, because IsButtonDown and the stored
    // click both work with client message numbers.
    if (IsButtonDown(message)) message = DoubleClick(q, target, r, client, message);

    POINT pt = r.pt;
    WPARAM wParam = r.keyFlags;
    if (client) {
        UserGuard lock(UserLock());
        Window* w = Find(target);
        if (!w) return false;
        // Client messages carry client coordinates: with the origin at (100, 50), a press at (130,
        // 70) arrives as (30, 20). Non-client messages keep screen coordinates, and msg->pt is in
        // screen coordinates for both.
        const POINT origin = ClientOriginOnScreen(*w);
        pt.x -= origin.x;
        pt.y -= origin.y;
    } else {
        message = NonClientMessage(message);
        wParam = static_cast<WPARAM>(hit);
    }
    // X button messages name the button in the high word; the low word keeps the key flags for
    // client messages and the hit code for non-client ones.
    if (message == WM_XBUTTONDOWN || message == WM_XBUTTONUP || message == WM_XBUTTONDBLCLK)
        wParam = MAKEWPARAM(LOWORD(wParam), XButtonOf(r));
    else if (message == WM_NCXBUTTONDOWN || message == WM_NCXBUTTONUP || message == WM_NCXBUTTONDBLCLK)
        wParam = MAKEWPARAM(static_cast<WORD>(hit), XButtonOf(r));
    {
        UserGuard lock(UserLock());
        S().pointerWindow = target;
    }
    msg->hwnd = target;
    msg->message = message;
    msg->wParam = wParam;
    msg->lParam = MAKELPARAM(pt.x, pt.y);
    msg->time = r.time;
    msg->pt = r.pt;
    return true;
}

bool ProcessKeyboard(Queue& q, const InputRecord& r, MSG* msg) {
    UserGuard lock(UserLock());
    HWND hwnd;
    UINT message;
    if (r.kind == InputRecord::Kind::Key) {
        // Read before SetKeyState overwrites it, since this is what tells a repeat from a first
        // press in bit 30.
        const bool wasDown = (q.keys[r.vk] & 0x80) != 0;
        SetKeyState(q.keys, r.vk, r.down);
        if (r.sideVk != r.vk) SetKeyState(q.keys, r.sideVk, r.down);
        Provisional(q, r, &hwnd, &message);
        // The key states are already updated here, so a key with no window to go to still counts
        // as pressed or released.
        if (!hwnd) return false;
        const bool alt = (q.keys[VK_MENU] & 0x80) != 0;
        // Bits 0-15 are the repeat count and 16-23 the scan code. Pressing scan code 0x1E with Alt
        // held gives 0x201E0001; its release, Alt still held, gives 0xE01E0001.
        LPARAM data = 1 | (static_cast<LPARAM>(r.scanCode & 0xFF) << 16);
        if (alt) data |= LPARAM{1} << 29;
        if (wasDown) data |= LPARAM{1} << 30;
        if (!r.down) data |= LPARAM{1} << 31;
        // TranslateMessage uses the stored character only if the message it gets matches both this
        // key and this lParam, so the three fields must be set together.
        if (r.down) {
            q.lastKeyVk = r.vk;
            q.lastKeyData = data;
            q.lastKeyChar = r.character;
        }
        msg->wParam = r.vk;
        msg->lParam = data;
    } else {
        Provisional(q, r, &hwnd, &message);
        if (!hwnd) return false;
        msg->wParam = r.character;
        msg->lParam = 1;
    }
    if (r.kind == InputRecord::Kind::MouseWheel) {
        // The delta is signed and passes through a short to keep its sign in the high word: -120
        // becomes 0xFF88. The position stays in screen coordinates.
        msg->wParam = MAKEWPARAM(static_cast<WORD>(r.keyFlags), static_cast<WORD>(static_cast<short>(r.delta)));
        msg->lParam = MAKELPARAM(r.pt.x, r.pt.y);
    }
    msg->hwnd = hwnd;
    msg->message = message;
    msg->time = r.time;
    msg->pt = r.pt;
    return true;
}

} // namespace

DWORD InputBitsLocked(const Queue& q) {
    DWORD bits = 0;
    for (const InputRecord& r : q.input) {
        switch (r.kind) {
        case InputRecord::Kind::MouseMove:
            bits |= QS_MOUSEMOVE;
            break;
        case InputRecord::Kind::MouseButton:
        case InputRecord::Kind::MouseWheel:
            bits |= QS_MOUSEBUTTON;
            break;
        case InputRecord::Kind::Key:
        case InputRecord::Kind::Char:
            bits |= QS_KEY;
            break;
        case InputRecord::Kind::Close:
            // A close record comes out as WM_SYSCOMMAND, so it is reported as a posted message
            // rather than as mouse or key input.
            bits |= QS_POSTMESSAGE;
            break;
        }
    }
    return bits;
}

InputOutcome TakeInputLocked(UserGuard& lock, Queue& q, MSG* msg, HWND filter, UINT first, UINT last,
                             bool remove) {
    for (auto it = q.input.begin(); it != q.input.end(); ++it) {
        HWND hwnd = nullptr;
        UINT message = 0;
        Provisional(q, *it, &hwnd, &message);
        // The filter is applied to the provisional window and message, before hit testing can
        // change either. Records that do not pass stay queued in their order.
        if (!PassesFilter(hwnd, message, filter, first, last)) continue;
        if (!remove) {
            // Looked at, not taken: as it would most likely come out, nothing run.
            msg->hwnd = hwnd;
            msg->message = message;
            msg->wParam = it->kind == InputRecord::Kind::Key     ? it->vk
                          : it->kind == InputRecord::Kind::Close ? static_cast<WPARAM>(SC_CLOSE)
                                                                 : it->keyFlags;
            POINT pt = it->pt;
            const bool mouse = it->kind == InputRecord::Kind::MouseMove || it->kind == InputRecord::Kind::MouseButton;
            if (Window* w = mouse ? Find(hwnd) : nullptr) {
                const POINT origin = ClientOriginOnScreen(*w);
                pt.x -= origin.x;
                pt.y -= origin.y;
            }
            msg->lParam = MAKELPARAM(pt.x, pt.y);
            msg->time = it->time;
            msg->pt = it->pt;
            return InputOutcome::Message;
        }
        // Copied because erasing invalidates the iterator, and because the queue may change once
        // the lock is released.
        const InputRecord record = *it;
        q.input.erase(it);
        if (record.kind == InputRecord::Kind::Close) {
            // A window already gone takes nothing.
            if (!Find(record.target)) return InputOutcome::Retry;
            *msg = MSG{};
            msg->hwnd = record.target;
            msg->message = WM_SYSCOMMAND;
            msg->wParam = SC_CLOSE;
            msg->time = record.time;
            msg->pt = record.pt;
            return InputOutcome::Message;
        }
        // Both handlers take the lock themselves, and ProcessMouse sends messages that run window
        // procedures.
        lock.unlock();
        bool got;
        if (record.kind == InputRecord::Kind::MouseMove || record.kind == InputRecord::Kind::MouseButton)
            got = ProcessMouse(q, record, msg);
        else
            got = ProcessKeyboard(q, record, msg);
        lock.lock();
        // The queue may have changed while unlocked, so the loop cannot go on from here; Retry
        // makes PeekLocked start its whole look again.
        return got ? InputOutcome::Message : InputOutcome::Retry;
    }
    return InputOutcome::None;
}

} // namespace platform::wm
