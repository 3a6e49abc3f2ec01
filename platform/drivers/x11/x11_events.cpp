// Reading a thread's X events into the core: pointer and keys, exposure, moves by the
// window manager, focus, window-manager messages and the clipboard's events; waiting for
// events together with the thread's queue.
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/drivers/x11/window_manager_state.h"
#include "platform/drivers/x11/key_map.h"
#include "platform/drivers/x11/x11_driver.h"
#include "platform/kernel/unicode_text.h"
#include "platform/user/input.h"
#include "platform/user/message.h"
#include "platform/user/window.h"

namespace platform::drivers::x11 {

namespace {

// Events taken in one go: input that keeps coming must not keep the thread from its queue.
constexpr int kEventsPerPump = 256;
// Longest sleep in one wait: another thread drawing through this connection may read this
// thread's events off the socket, after which only the event queue shows them.
constexpr DWORD kWaitSlice = 100;

constexpr UINT kSidedModifiers[] = {VK_LSHIFT, VK_RSHIFT, VK_LCONTROL, VK_RCONTROL, VK_LMENU, VK_RMENU};

bool IsSidedModifier(UINT vk) {
    return std::find(std::begin(kSidedModifiers), std::end(kSidedModifiers), vk) != std::end(kSidedModifiers);
}

} // namespace

void X11Driver::PumpEvents() {
    if (std::shared_ptr<Connection> conn = ThreadConnection(false)) ProcessEvents(*conn);
}

void X11Driver::WaitForEvents(int wakeFd, DWORD timeout) {
    std::shared_ptr<Connection> conn = ThreadConnection(false);
    if (!conn) {
        Driver::WaitForEvents(wakeFd, timeout);
        return;
    }
    if (ProcessEvents(*conn) > 0) return;
    pollfd p[2] = {{wakeFd, POLLIN, 0}, {ConnectionNumber(conn->display), POLLIN, 0}};
    const int ms = static_cast<int>(std::min(timeout, kWaitSlice));
    while (poll(p, 2, ms) < 0 && errno == EINTR) {
    }
    ProcessEvents(*conn);
}

int X11Driver::ProcessEvents(Connection& conn) {
    Display* d = conn.display;
    int taken = 0;
    while (taken < kEventsPerPump && XPending(d) > 0) {
        XEvent event;
        XNextEvent(d, &event);
        ++taken;
        // The input method sees every event first and may keep a key to itself.
        if (XFilterEvent(&event, 0)) continue;
        HandleEvent(conn, event);
    }
    clipboard_.Expire(conn);
    return taken;
}

void X11Driver::HandleEvent(Connection& conn, XEvent& event) {
    switch (event.type) {
    case MotionNotify:
        conn.lastTime = event.xmotion.time;
        wm::DeliverMouseMove(POINT{event.xmotion.x_root, event.xmotion.y_root},
                             static_cast<DWORD>(event.xmotion.time));
        break;
    case ButtonPress:
    case ButtonRelease: {
        const XButtonEvent& b = event.xbutton;
        conn.lastTime = b.time;
        const POINT pt{b.x_root, b.y_root};
        const bool down = event.type == ButtonPress;
        const auto time = static_cast<DWORD>(b.time);
        switch (b.button) {
        case Button1:
            wm::DeliverMouseButton(VK_LBUTTON, down, pt, time);
            break;
        case Button2:
            wm::DeliverMouseButton(VK_MBUTTON, down, pt, time);
            break;
        case Button3:
            wm::DeliverMouseButton(VK_RBUTTON, down, pt, time);
            break;
        case Button4: // the wheel turned away from the user: one notch
            if (down) wm::DeliverMouseWheel(120, pt, time);
            break;
        case Button5:
            if (down) wm::DeliverMouseWheel(-120, pt, time);
            break;
        case 8:
            wm::DeliverMouseButton(VK_XBUTTON1, down, pt, time);
            break;
        case 9:
            wm::DeliverMouseButton(VK_XBUTTON2, down, pt, time);
            break;
        default:
            break; // the horizontal wheel: nothing of the layer's
        }
        break;
    }
    case EnterNotify:
    case LeaveNotify: {
        const XCrossingEvent& c = event.xcrossing;
        conn.lastTime = c.time;
        // Crossing into or out of a child window is a move within ours; leaving a top-level
        // window for the root or another program tells the core that the pointer left us
        // (WM_MOUSELEAVE for TrackMouseEvent), as no motion would.
        if (c.mode == NotifyNormal && c.detail != NotifyInferior)
            wm::DeliverMouseMove(POINT{c.x_root, c.y_root}, static_cast<DWORD>(c.time));
        break;
    }
    case KeyPress:
    case KeyRelease:
        HandleKey(conn, event.xkey);
        break;
    case FocusIn:
    case FocusOut:
        HandleFocus(conn, event.xfocus);
        break;
    case Expose:
        HandleExpose(event.xexpose);
        break;
    case ConfigureNotify:
        HandleConfigure(conn, event.xconfigure);
        break;
    case MapNotify: {
        std::lock_guard guard(lock_);
        auto x = byXid_.find(event.xmap.window);
        if (x == byXid_.end()) break;
        auto it = windows_.find(x->second);
        if (it == windows_.end()) break;
        it->second.viewable = true;
        if (wantFocus_ == x->second && it->second.mapped) FocusLocked(it->second);
        XFlush(conn.display);
        break;
    }
    case UnmapNotify: {
        std::lock_guard guard(lock_);
        auto x = byXid_.find(event.xunmap.window);
        if (x == byXid_.end()) break;
        auto it = windows_.find(x->second);
        if (it != windows_.end()) it->second.viewable = false;
        break;
    }
    case DestroyNotify: {
        // Destroyed by the server under us (its parent of another connection went away):
        // the record stays until the core destroys the window, with no X window behind it.
        std::lock_guard guard(lock_);
        auto x = byXid_.find(event.xdestroywindow.window);
        if (x == byXid_.end()) break;
        auto it = windows_.find(x->second);
        if (it != windows_.end() && it->second.xid == event.xdestroywindow.window) it->second.xid = 0;
        byXid_.erase(x);
        break;
    }
    case ClientMessage:
        HandleClientMessage(conn, event.xclient);
        break;
    case MappingNotify:
        XRefreshKeyboardMapping(&event.xmapping);
        break;
    case PropertyNotify:
        if (event.xproperty.atom == conn.atoms.netFrameExtents) {
            HandleFrameExtents(conn, event.xproperty);
            break;
        }
        if (event.xproperty.atom == conn.atoms.netWmState) {
            HandleWmState(conn, event.xproperty);
            break;
        }
        clipboard_.HandleEvent(conn, event);
        break;
    case SelectionRequest:
    case SelectionClear:
        clipboard_.HandleEvent(conn, event);
        break;
    default:
        break;
    }
}

void X11Driver::HandleKey(Connection& conn, XKeyEvent& event) {
    const bool press = event.type == KeyPress;
    XIC ic = nullptr;
    {
        std::lock_guard guard(lock_);
        auto x = byXid_.find(event.window);
        if (x == byXid_.end()) return;
        auto it = windows_.find(x->second);
        if (it == windows_.end()) return;
        ic = it->second.ic;
    }
    conn.lastTime = event.time;
    const auto time = static_cast<DWORD>(event.time);

    KeySym actual = NoSymbol;
    std::wstring chars;
    bool fromInputMethod = false;
    if (press && ic) {
        char buffer[64];
        Status status = 0;
        int length = Xutf8LookupString(ic, &event, buffer, sizeof buffer, &actual, &status);
        std::string text;
        if (status == XBufferOverflow && length > 0) {
            text.resize(static_cast<std::size_t>(length));
            length = Xutf8LookupString(ic, &event, text.data(), length, &actual, &status);
            text.resize(static_cast<std::size_t>(std::max(length, 0)));
        } else if (length > 0) {
            text.assign(buffer, static_cast<std::size_t>(length));
        }
        if (status == XLookupNone) return; // the input method kept the key (composing)
        if (status == XLookupChars || status == XLookupBoth) chars = FromUtf8(text);
        if (status == XLookupChars) {
            // Committed text without a key of its own: the input method's result.
            actual = NoSymbol;
            fromInputMethod = true;
        }
    } else {
        char buffer[32];
        const int length = XLookupString(&event, buffer, sizeof buffer, &actual, nullptr);
        if (press) {
            // Control characters as the lookup gives them (Ctrl+C is 3), else the KeySym's.
            WCHAR c = length == 1 && static_cast<unsigned char>(buffer[0]) < 0x80
                          ? static_cast<WCHAR>(buffer[0])
                          : CharFromKeysym(actual);
            if (c) chars.push_back(c);
        }
    }

    UINT vk = 0;
    if (!fromInputMethod) {
        // The key by its unshifted KeySym, so that Shift+A is still the key A; keypad keys by
        // what they type now, as Num Lock decides between a digit and a movement key.
        const KeySym base = XLookupKeysym(&event, 0);
        vk = VkFromKeysym(IsKeypadKeysym(actual) ? actual : base);
        if (!vk) vk = VkFromKeysym(actual);
    }
    const UINT scanCode = (event.keycode >= 8 ? event.keycode - 8 : 0) & 0xFF;
    if (vk && IsSidedModifier(vk)) {
        std::lock_guard guard(lock_);
        if (press)
            modifiersDown_.insert(vk);
        else
            modifiersDown_.erase(vk);
    }
    if (!press) {
        if (vk) wm::DeliverKey(vk, scanCode, false, 0, time);
        return;
    }
    if (!vk) {
        for (WCHAR c : chars)
            wm::DeliverChar(c, fromInputMethod, time);
        return;
    }
    WCHAR first = chars.empty() ? 0 : chars[0];
    if (vk == VK_DELETE && first == 0x7F) first = 0; // Delete types nothing on Windows
    wm::DeliverKey(vk, scanCode, true, first, time);
    for (std::size_t i = 1; i < chars.size(); ++i)
        wm::DeliverChar(chars[i], false, time);
}

void X11Driver::ReleaseStaleModifiers(Connection& conn) {
    // A modifier let go while another window had the keyboard never told us: it would stay
    // down for GetKeyState. Keys still held are left as they are.
    char keys[32] = {};
    XQueryKeymap(conn.display, keys);
    std::vector<UINT> released;
    {
        std::lock_guard guard(lock_);
        for (UINT vk : kSidedModifiers) {
            if (!modifiersDown_.count(vk)) continue;
            const KeyCode code = XKeysymToKeycode(conn.display, KeysymFromVk(vk));
            if (code && (keys[code / 8] & (1 << (code % 8)))) continue;
            modifiersDown_.erase(vk);
            released.push_back(vk);
        }
    }
    for (UINT vk : released)
        wm::DeliverKey(vk, 0, false, 0, static_cast<DWORD>(conn.lastTime));
}

void X11Driver::HandleFocus(Connection& conn, const XFocusChangeEvent& event) {
    // Grabs (a window manager's Alt+Tab) and the focus moving among a window's inferiors or
    // its ancestors are no change of the keyboard's window.
    if (event.mode == NotifyGrab || event.mode == NotifyUngrab) {
        // The keyboard back from a grab (the window manager's Alt+F4): a modifier let go
        // meanwhile was released to the grabbing client, not to us.
        if (event.type == FocusIn && event.mode == NotifyUngrab) ReleaseStaleModifiers(conn);
        return;
    }
    if (event.detail != NotifyAncestor && event.detail != NotifyNonlinear) return;
    HWND hwnd = nullptr;
    XIC ic = nullptr;
    {
        std::lock_guard guard(lock_);
        auto x = byXid_.find(event.window);
        if (x == byXid_.end()) return;
        auto it = windows_.find(x->second);
        if (it == windows_.end() || it->second.parent) return;
        hwnd = x->second;
        ic = it->second.ic;
    }
    if (event.type == FocusIn) {
        // A notice that is already stale (the focus moved on, perhaps by the layer itself)
        // must not move the layer back: acting on it would start a tug of war.
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(conn.display, &focus, &revert);
        if (focus != event.window) return;
        if (ic) XSetICFocus(ic);
        ReleaseStaleModifiers(conn);
        // The layer's own activation set this focus: nothing more to do.
        if (GetForegroundWindow() != hwnd) wm::DeliverActivation(hwnd);
        return;
    }
    if (ic) XUnsetICFocus(ic);
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(conn.display, &focus, &revert);
    if (focus == event.window) return; // stale: it has the keyboard again
    bool ours;
    {
        std::lock_guard guard(lock_);
        ours = byXid_.count(focus) != 0;
    }
    // The keyboard went to another program (not to another window of ours, which tells the
    // core itself).
    if (!ours && GetForegroundWindow() == hwnd) wm::DeliverActivation(nullptr);
}

void X11Driver::HandleExpose(const XExposeEvent& event) {
    HWND hwnd = nullptr;
    RECT window{}, client{};
    bool framed = false;
    {
        std::lock_guard guard(lock_);
        auto x = byXid_.find(event.window);
        if (x == byXid_.end()) return;
        auto it = windows_.find(x->second);
        if (it == windows_.end()) return;
        hwnd = x->second;
        window = it->second.window;
        client = it->second.client;
        framed = it->second.framed;
    }
    // The X window covers the whole window (the client area alone in a window manager's
    // frame); the core counts in client coordinates.
    const LONG dx = framed ? 0 : client.left - window.left;
    const LONG dy = framed ? 0 : client.top - window.top;
    const RECT area{event.x - dx, event.y - dy, event.x + event.width - dx, event.y + event.height - dy};
    const bool frame = area.left < 0 || area.top < 0 || area.right > client.right - client.left ||
                       area.bottom > client.bottom - client.top;
    if (frame)
        wm::DeliverExpose(hwnd, nullptr); // the frame too: all of it
    else
        wm::DeliverExpose(hwnd, &area);
}

void X11Driver::HandleConfigure(Connection& conn, const XConfigureEvent& event) {
    if (event.window != event.event) return;
    HWND hwnd = nullptr;
    {
        std::lock_guard guard(lock_);
        auto x = byXid_.find(event.window);
        if (x == byXid_.end()) return;
        auto it = windows_.find(x->second);
        if (it == windows_.end() || it->second.parent) return;
        hwnd = x->second;
    }
    // Where the X window now lies on the screen: a window manager that framed it sends its
    // root position in a synthetic notice; the server's own notice counts from the frame.
    RECT now{event.x, event.y, event.x + event.width, event.y + event.height};
    if (windowManager_ && !event.send_event) {
        int x = 0, y = 0;
        Window child = 0;
        if (!XTranslateCoordinates(conn.display, event.window, conn.root, 0, 0, &x, &y, &child)) return;
        now = RECT{x, y, x + event.width, y + event.height};
    }
    RECT window{};
    {
        std::lock_guard guard(lock_);
        auto it = windows_.find(hwnd);
        if (it == windows_.end()) return;
        NativeWindow& w = it->second;
        const auto same = [](const RECT& a, const RECT& b) {
            return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
        };
        const RECT placed{w.placed.x, w.placed.y, w.placed.x + w.placed.width, w.placed.y + w.placed.height};
        // The notice of a change the layer asked for is no news while the layer's record is
        // its last ask: a notice of an earlier ask may still come after a later one. A notice
        // of another client's that came between an ask and its notice (a window manager framing
        // a new window at the corner of the screen before it moves it) left the record where
        // the window no longer is: the notice of the ask then says where it is.
        auto& asked = w.configures;
        auto match = std::find_if(asked.begin(), asked.end(), [&](const RECT& r) { return same(r, now); });
        if (match != asked.end()) {
            const bool recordIsLastAsk = same(asked.back(), placed);
            asked.erase(asked.begin(), match + 1);
            if (recordIsLastAsk) return;
        }
        if (same(now, placed)) return;
        w.placed.x = static_cast<short>(now.left);
        w.placed.y = static_cast<short>(now.top);
        w.placed.width = static_cast<unsigned short>(std::max<LONG>(now.right - now.left, 1));
        w.placed.height = static_cast<unsigned short>(std::max<LONG>(now.bottom - now.top, 1));
        // A framed window's X window is its client area: the frame goes round it.
        window = w.framed ? FrameAround(now, w.frame.Of(w.wmMaximized)) : now;
    }
    wm::DeliverWindowMoved(hwnd, window);
}

void X11Driver::HandleFrameExtents(Connection& conn, const XPropertyEvent& event) {
    HWND hwnd = nullptr;
    RECT window{};
    {
        std::lock_guard guard(lock_);
        auto x = byXid_.find(event.window);
        if (x == byXid_.end()) return;
        auto it = windows_.find(x->second);
        if (it == windows_.end() || !it->second.framed) return;
        NativeWindow& w = it->second;
        RECT frame{};
        if (event.state != PropertyNewValue || !ReadFrameExtents(conn, event.window, &frame)) return;
        const bool first = !w.frameTold;
        w.frameTold = true;
        // The window manager tells of the state it has just put the window in.
        RECT& known = w.wmMaximized ? w.frame.maximized : w.frame.restored;
        if (!w.wmMaximized) frameGuess_.restored = frame; // windows made later start with it
        if (frame.left == known.left && frame.top == known.top && frame.right == known.right &&
            frame.bottom == known.bottom)
            return;
        known = frame;
        hwnd = x->second;
        if (first && !w.wmMaximized) {
            // The frame first told differs from the one the window was placed for (a window
            // manager slow to answer the guess at start-up, on a busy machine): the window
            // keeps the rectangle the program gave it, its frame's outer one, and its client
            // area moves inside the frame, or a window put at the screen's corner would have
            // its caption above the screen.
            window = w.window;
        } else {
            // The client area stays where the window manager has it; the window's rectangle,
            // its frame's outer one, is what changes.
            const RECT placed{w.placed.x, w.placed.y, w.placed.x + w.placed.width, w.placed.y + w.placed.height};
            window = FrameAround(placed, frame);
        }
    }
    wm::DeliverWindowMoved(hwnd, window, true);
}

void X11Driver::HandleClientMessage(Connection& conn, const XClientMessageEvent& event) {
    const Atoms& a = conn.atoms;
    if (event.message_type != a.wmProtocols || event.format != 32) return;
    const auto protocol = static_cast<Atom>(event.data.l[0]);
    if (protocol == a.wmDeleteWindow) {
        HWND hwnd = nullptr;
        {
            std::lock_guard guard(lock_);
            auto x = byXid_.find(event.window);
            if (x == byXid_.end()) return;
            hwnd = x->second;
        }
        wm::DeliverCloseRequest(hwnd);
    } else if (protocol == a.netWmPing) {
        // The window manager asks whether the program still answers.
        XEvent reply{};
        reply.xclient = event;
        reply.xclient.window = conn.root;
        XSendEvent(conn.display, conn.root, False, SubstructureNotifyMask | SubstructureRedirectMask, &reply);
        XFlush(conn.display);
    }
}

void X11Driver::HandleWmState(Connection& conn, const XPropertyEvent& event) {
    HWND hwnd = nullptr;
    WPARAM command = 0;
    {
        std::lock_guard guard(lock_);
        auto x = byXid_.find(event.window);
        if (x == byXid_.end()) return;
        auto it = windows_.find(x->second);
        if (it == windows_.end() || !it->second.framed) return;
        NativeWindow& w = it->second;
        const bool maximized =
            event.state == PropertyNewValue && NamesBothMaximizedStates(conn, event.window, conn.atoms.netWmState);
        if (maximized == w.wmMaximized) return;
        w.wmMaximized = maximized;
        // The layer's own ask answered: nothing more. The window manager's own doing (its
        // caption's buttons, a double click on it) is the user's command to the window.
        if (maximized && !w.maximized)
            command = SC_MAXIMIZE;
        else if (!maximized && w.maximized)
            command = SC_RESTORE;
        hwnd = x->second;
    }
    if (command) SendMessageW(hwnd, WM_SYSCOMMAND, command, 0);
}

} // namespace platform::drivers::x11
