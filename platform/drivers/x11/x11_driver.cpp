// The X11 driver: its making and registration, the X windows of HWNDs, surfaces, the OpenGL
// hooks, focus, capture, cursors, the input-method spot, the screen and the clipboard hooks.
#include "platform/drivers/x11/x11_driver.h"

#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <algorithm>

#include "platform/drivers/x11/window_manager_state.h"
#include "platform/drivers/x11/glx_visual.h"
#include "platform/drivers/x11/screen_metrics.h"
#include "platform/drivers/x11/x11_errors.h"
#include "platform/kernel/thread.h"
#include "platform/kernel/unicode_text.h"
#include "platform/user/input.h"
#include "platform/user/window.h"

namespace platform::drivers::x11 {

namespace {

constexpr long kChildEvents =
    ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | StructureNotifyMask;
// Keys and focus come to top-level windows only: the server hands a key to the nearest
// window that asked for keys, so a child's key reaches its top-level window and the input
// context made for it.
constexpr long kTopLevelEvents =
    kChildEvents | KeyPressMask | KeyReleaseMask | FocusChangeMask | EnterWindowMask | LeaveWindowMask;
constexpr std::size_t kMaxPendingConfigures = 16;

LONG Width(const RECT& r) {
    return r.right - r.left;
}
LONG Height(const RECT& r) {
    return r.bottom - r.top;
}

// Windows that the window manager frames: captioned and sizable ones.
bool Managed(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION || (style & WS_THICKFRAME);
}

RECT RectOf(const XRectangle& r) {
    return RECT{r.x, r.y, r.x + r.width, r.y + r.height};
}

// Where the client area's (0, 0) lies in a window's X window.
POINT ClientInX(const NativeWindow& w) {
    if (w.framed) return POINT{0, 0};
    return POINT{w.client.left - w.window.left, w.client.top - w.window.top};
}

bool DetectWindowManager(const Connection& c) {
    auto checkWindow = [&](Window on) -> Window {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Window found = 0;
        if (XGetWindowProperty(c.display, on, c.atoms.netSupportingWmCheck, 0, 1, False, XA_WINDOW, &type,
                               &format, &count, &after, &data) == Success &&
            data && type == XA_WINDOW && format == 32 && count == 1)
            found = static_cast<Window>(*reinterpret_cast<const long*>(data));
        if (data) XFree(data);
        return found;
    };
    const Window check = checkWindow(c.root);
    // A stale property of a window manager that has gone names a window that is gone too.
    return check != 0 && checkWindow(check) == check;
}

// Ends a thread's use of its connection when the thread ends, also for threads that used
// the display without a message queue of their own (a clipboard fetch).
struct ThreadGuard {
    X11Driver* driver = nullptr;
    ~ThreadGuard() {
        if (driver) driver->ThreadDetach();
    }
};

thread_local ThreadGuard threadGuard;

std::unique_ptr<wm::Driver> CreateX11Driver() {
    return X11Driver::Create();
}

[[maybe_unused]] const bool registered = wm::RegisterDriver("x11", &CreateX11Driver);

} // namespace

std::unique_ptr<X11Driver> X11Driver::Create() {
    XInitThreads();
    InstallErrorHandler();
    std::shared_ptr<Connection> service = Connection::Open(0, false);
    if (!service) return nullptr;
    std::unique_ptr<X11Driver> driver(new X11Driver);
    int event = 0, error = 0, major = 0, minor = 0;
    driver->xtest_ = XTestQueryExtension(service->display, &event, &error, &major, &minor) != False;
    driver->visualId_ = ChooseGlxVisual(service->display, service->screen);
    driver->screen_ = ReadScreen(service->display);
    driver->windowManager_ = DetectWindowManager(*service);
    if (driver->windowManager_) {
        driver->frameGuess_ = GuessFrames(*service);
        driver->wmMaximizes_ = NamesBothMaximizedStates(*service, service->root, service->atoms.netSupported);
    }
    driver->service_ = std::move(service);
    return driver;
}

std::shared_ptr<Connection> X11Driver::ThreadConnection(bool create) {
    const DWORD me = GetCurrentThreadId();
    {
        std::lock_guard guard(lock_);
        auto it = connections_.find(me);
        if (it != connections_.end()) return it->second;
    }
    if (!create) return nullptr;
    std::shared_ptr<Connection> conn = Connection::Open(visualId_, true);
    if (!conn) return nullptr;
    {
        std::lock_guard guard(lock_);
        connections_[me] = conn;
    }
    threadGuard.driver = this;
    return conn;
}

void X11Driver::ThreadDetach() {
    std::shared_ptr<Connection> conn;
    {
        std::lock_guard guard(lock_);
        auto it = connections_.find(GetCurrentThreadId());
        if (it == connections_.end()) return;
        conn = std::move(it->second);
        connections_.erase(it);
    }
    // The thread's windows are gone by now; the connection closes when the last DC drawing
    // through it lets go.
    clipboard_.Forget(*conn);
}

// ---- windows ----

bool X11Driver::FramedLocked(const NativeWindow& w) const {
    return !w.parent && windowManager_ && !w.overrideRedirect;
}

XRectangle X11Driver::PlacementLocked(const NativeWindow& w) const {
    RECT r = w.window;
    // While the window manager has a framed window maximized, its X window keeps the place
    // it has restored, where the window manager will put it back.
    if (w.framed) r = WmPlacesLocked(w) ? ClientWithin(w.normal, w.frame.restored) : w.client;
    if (w.parent) {
        auto it = windows_.find(w.parent);
        if (it != windows_.end()) {
            const POINT d = ClientInX(it->second);
            r = RECT{r.left + d.x, r.top + d.y, r.right + d.x, r.bottom + d.y};
        }
    }
    XRectangle placed;
    placed.x = static_cast<short>(std::clamp<LONG>(r.left, -32768, 32767));
    placed.y = static_cast<short>(std::clamp<LONG>(r.top, -32768, 32767));
    // X has no empty windows: an empty one is kept 1 x 1 and unmapped.
    placed.width = static_cast<unsigned short>(std::clamp<LONG>(Width(r), 1, 32767));
    placed.height = static_cast<unsigned short>(std::clamp<LONG>(Height(r), 1, 32767));
    return placed;
}

Window X11Driver::XParentLocked(const NativeWindow& w, const Connection& conn) const {
    if (!w.parent) return conn.root;
    auto it = windows_.find(w.parent);
    return it == windows_.end() ? 0 : it->second.xid;
}

void X11Driver::PlaceLocked(NativeWindow& w) {
    const XRectangle placed = PlacementLocked(w);
    if (placed.x == w.placed.x && placed.y == w.placed.y && placed.width == w.placed.width &&
        placed.height == w.placed.height)
        return;
    w.placed = placed;
    XMoveResizeWindow(w.conn->display, w.xid, placed.x, placed.y, placed.width, placed.height);
    ExpectConfigureLocked(w);
}

void X11Driver::ExpectConfigureLocked(NativeWindow& w) {
    if (w.parent) return;
    // Its ConfigureNotify will come back; it is no move by the window manager. Restacking
    // is told of too, with the geometry of that moment: such a notice may still carry an
    // older size after the window was resized, and taken for news it would undo the resize.
    w.configures.push_back(RectOf(w.placed));
    if (w.configures.size() > kMaxPendingConfigures) w.configures.pop_front();
}

void X11Driver::ShowLocked(HWND hwnd, NativeWindow& w) {
    Display* d = w.conn->display;
    const bool empty = Width(w.window) <= 0 || Height(w.window) <= 0;
    const bool topLevel = !w.parent;
    // A minimized window goes to the window manager's icons; without one it is just not
    // shown, as a minimized window shows nothing of itself on Windows either.
    const bool iconify = topLevel && windowManager_ && w.minimized;
    const bool show = w.visible && !empty && (!w.minimized || iconify);
    // An owner that the window manager does not stack (a popup without caption, such as a
    // progress window) would stay over the dialog it owns: it steps below while the dialog
    // is shown, and comes back over the others when the dialog goes.
    NativeWindow* unmanagedOwner = nullptr;
    if (topLevel && windowManager_ && Managed(w.style) && w.owner) {
        auto owner = windows_.find(w.owner);
        if (owner != windows_.end() && !owner->second.parent && !Managed(owner->second.style) &&
            owner->second.xid && owner->second.mapped)
            unmanagedOwner = &owner->second;
    }
    if (show && (!w.mapped || (w.iconic && !iconify))) {
        XMapWindow(d, w.xid);
        w.mapped = true;
        w.iconic = false;
        if (unmanagedOwner) XLowerWindow(d, unmanagedOwner->xid);
    }
    if (show && iconify && !w.iconic) {
        XIconifyWindow(d, w.xid, w.conn->screen);
        w.iconic = true;
    }
    if (!show && w.mapped) {
        if (topLevel)
            XWithdrawWindow(d, w.xid, w.conn->screen);
        else
            XUnmapWindow(d, w.xid);
        if (unmanagedOwner) XRaiseWindow(d, unmanagedOwner->xid);
        w.mapped = false;
        w.iconic = false;
        w.viewable = false;
        if (wantFocus_ == hwnd) wantFocus_ = nullptr;
    }
}

void X11Driver::SetTopLevelPropertiesLocked(NativeWindow& w) {
    Display* d = w.conn->display;
    const Atoms& a = w.conn->atoms;
    Atom protocols[] = {a.wmDeleteWindow, a.netWmPing};
    XSetWMProtocols(d, w.xid, protocols, 2);
    char name[] = "quarnel3d";
    char cls[] = "Quarnel3D";
    XClassHint classHint{name, cls};
    XSetClassHint(d, w.xid, &classHint);
    // The X window lies where the layer says, not where a frame would put it: a framed
    // window's X window is its client area, and the frame around it its non-client area.
    if (XSizeHints* size = XAllocSizeHints()) {
        size->flags = USPosition | PPosition | PWinGravity;
        size->win_gravity = StaticGravity;
        XSetWMNormalHints(d, w.xid, size);
        XFree(size);
    }
    if (XWMHints* hints = XAllocWMHints()) {
        hints->flags = InputHint | StateHint;
        hints->input = True;
        hints->initial_state = NormalState;
        XSetWMHints(d, w.xid, hints);
        XFree(hints);
    }
    const long pid = getpid();
    XChangeProperty(d, w.xid, a.netWmPid, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    const long type = static_cast<long>(w.owner ? a.netWmWindowTypeDialog : a.netWmWindowTypeNormal);
    XChangeProperty(d, w.xid, a.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    Window owner = 0;
    if (w.owner) {
        auto it = windows_.find(w.owner);
        if (it != windows_.end()) owner = it->second.xid;
    }
    if (owner)
        XSetTransientForHint(d, w.xid, owner);
    else
        XDeleteProperty(d, w.xid, XA_WM_TRANSIENT_FOR);
    UpdateWmStateLocked(w);
}

void X11Driver::UpdateWmStateLocked(NativeWindow& w) {
    if (w.parent || !w.xid) return;
    bool modal = false;
    if (w.owner) {
        auto it = windows_.find(w.owner);
        modal = it != windows_.end() && (it->second.style & WS_DISABLED) != 0;
    }
    const bool maximize = w.framed && wmMaximizes_ && w.maximized;
    if (modal == w.modal && maximize == w.maximizeAsked) return;
    Display* d = w.conn->display;
    const Atoms& a = w.conn->atoms;
    if (windowManager_ && w.mapped) {
        // A shown window's state belongs to the window manager: it is asked.
        const auto ask = [&](bool add, Atom first, Atom second) {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = w.xid;
            e.xclient.message_type = a.netWmState;
            e.xclient.format = 32;
            e.xclient.data.l[0] = add ? 1 : 0; // add, remove
            e.xclient.data.l[1] = static_cast<long>(first);
            e.xclient.data.l[2] = static_cast<long>(second);
            e.xclient.data.l[3] = 1; // from an application
            XSendEvent(d, w.conn->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        };
        if (modal != w.modal) ask(modal, a.netWmStateModal, 0);
        if (maximize != w.maximizeAsked) ask(maximize, a.netWmStateMaximizedVert, a.netWmStateMaximizedHorz);
    } else {
        long states[3];
        int count = 0;
        if (modal) states[count++] = static_cast<long>(a.netWmStateModal);
        if (maximize) {
            states[count++] = static_cast<long>(a.netWmStateMaximizedVert);
            states[count++] = static_cast<long>(a.netWmStateMaximizedHorz);
        }
        if (count)
            XChangeProperty(d, w.xid, a.netWmState, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(states), count);
        else
            XDeleteProperty(d, w.xid, a.netWmState);
    }
    w.modal = modal;
    w.maximizeAsked = maximize;
    XFlush(d);
}

bool X11Driver::WmPlacesLocked(const NativeWindow& w) const {
    return w.framed && (w.wmMaximized || w.maximizeAsked);
}

void X11Driver::MakeTopLevelLocked(NativeWindow& w) {
    SetTopLevelPropertiesLocked(w);
    long filter = 0;
    if (!w.ic) w.ic = w.conn->CreateInputContext(w.xid, &filter);
    // A framed window hears of its frame's widths through its properties.
    XSelectInput(w.conn->display, w.xid, kTopLevelEvents | filter | (w.framed ? PropertyChangeMask : 0));
}

void X11Driver::MakeChildLocked(NativeWindow& w) {
    if (w.ic) {
        XDestroyIC(w.ic);
        w.ic = nullptr;
    }
    XSelectInput(w.conn->display, w.xid, kChildEvents);
    w.configures.clear();
}

bool X11Driver::CreateWindow(HWND hwnd, const wm::NativeWindowState& state) {
    std::shared_ptr<Connection> conn = ThreadConnection(true);
    if (!conn) return false;
    std::lock_guard guard(lock_);
    NativeWindow w;
    w.conn = conn;
    w.parent = state.parent;
    w.owner = state.owner;
    w.window = state.window;
    w.client = state.client;
    w.normal = state.normal;
    w.style = state.style;
    w.exStyle = state.exStyle;
    w.visible = state.visible;
    w.minimized = state.minimized;
    w.maximized = state.maximized;
    const Window parent = XParentLocked(w, *conn);
    if (!parent) return false;
    w.overrideRedirect = !w.parent && windowManager_ && !Managed(w.style);
    w.framed = FramedLocked(w);
    w.frame = frameGuess_;
    w.placed = PlacementLocked(w);
    XSetWindowAttributes a{};
    a.colormap = conn->colormap;
    a.border_pixel = 0;
    a.background_pixmap = 0; // None: exposed parts keep what they showed until painted
    a.bit_gravity = NorthWestGravity;
    a.event_mask = w.parent ? kChildEvents : kTopLevelEvents;
    a.override_redirect = w.overrideRedirect ? True : False;
    w.xid = XCreateWindow(
        conn->display, parent, w.placed.x, w.placed.y, w.placed.width, w.placed.height, 0, conn->depth,
        InputOutput, conn->visual,
        CWColormap | CWBorderPixel | CWBackPixmap | CWBitGravity | CWEventMask | CWOverrideRedirect, &a);
    if (!w.xid) return false;
    if (w.parent)
        XLowerWindow(conn->display, w.xid); // children begin below their siblings, as the core links them
    else
        MakeTopLevelLocked(w);
    byXid_[w.xid] = hwnd;
    windows_[hwnd] = std::move(w);
    XFlush(conn->display);
    return true;
}

void X11Driver::DestroyWindow(HWND hwnd) {
    NativeWindow w;
    {
        std::lock_guard guard(lock_);
        auto it = windows_.find(hwnd);
        if (it == windows_.end()) return;
        w = std::move(it->second);
        windows_.erase(it);
        if (w.xid) byXid_.erase(w.xid);
        if (wantFocus_ == hwnd) wantFocus_ = nullptr;
    }
    Display* d = w.conn->display;
    if (w.ic) XDestroyIC(w.ic);
    if (w.xid) XDestroyWindow(d, w.xid);
    XFlush(d);
}

void X11Driver::SetParent(HWND hwnd, const wm::NativeWindowState& state) {
    std::shared_ptr<Connection> conn;
    {
        std::lock_guard guard(lock_);
        auto it = windows_.find(hwnd);
        if (it == windows_.end() || !it->second.xid) return;
        NativeWindow& w = it->second;
        conn = w.conn;
        const bool wasTopLevel = !w.parent;
        const bool parentChanged = w.parent != state.parent;
        w.parent = state.parent;
        w.owner = state.owner;
        w.window = state.window;
        w.client = state.client;
        w.normal = state.normal;
        w.style = state.style;
        w.exStyle = state.exStyle;
        if (parentChanged) {
            const Window parent = XParentLocked(w, *conn);
            if (!parent) return;
            const bool wasFramed = w.framed;
            w.framed = FramedLocked(w);
            if (w.framed && !wasFramed) w.frame = frameGuess_;
            w.placed = PlacementLocked(w);
            XReparentWindow(conn->display, w.xid, parent, w.placed.x, w.placed.y);
            if (!w.parent && !wasTopLevel)
                MakeTopLevelLocked(w);
            else if (w.parent && wasTopLevel)
                MakeChildLocked(w);
        } else if (!w.parent) {
            SetTopLevelPropertiesLocked(w); // the owner changed: WM_TRANSIENT_FOR follows
        }
    }
    XSync(conn->display, False);
}

void X11Driver::WindowPosChanged(HWND hwnd, const wm::NativeWindowState& state, HWND insertAfter,
                                 UINT swpFlags) {
    std::shared_ptr<Connection> conn;
    {
        std::lock_guard guard(lock_);
        auto it = windows_.find(hwnd);
        if (it == windows_.end() || !it->second.xid) return;
        NativeWindow& w = it->second;
        conn = w.conn;
        const POINT oldOffset = ClientInX(w);
        w.window = state.window;
        w.client = state.client;
        w.normal = state.normal;
        w.style = state.style;
        w.exStyle = state.exStyle;
        w.visible = state.visible;
        w.minimized = state.minimized;
        w.maximized = state.maximized;
        UpdateWmStateLocked(w);
        // A shown maximized window lies where the window manager puts it: an ask of ours
        // would undo its maximizing, and its notice tells the layer where that is.
        if (!WmPlacesLocked(w) || !w.mapped) PlaceLocked(w);
        // Children lie in the parent's client area: when its frame changed they move in X.
        const POINT offset = ClientInX(w);
        if (offset.x != oldOffset.x || offset.y != oldOffset.y) {
            for (auto& [child, c] : windows_)
                if (c.parent == hwnd && c.xid) PlaceLocked(c);
        }
        if (!(swpFlags & SWP_NOZORDER)) {
            Display* d = conn->display;
            ExpectConfigureLocked(w);
            if (insertAfter == HWND_TOP) {
                XRaiseWindow(d, w.xid);
            } else if (insertAfter == HWND_BOTTOM) {
                XLowerWindow(d, w.xid);
            } else {
                auto above = windows_.find(insertAfter);
                if (above != windows_.end() && above->second.parent == w.parent && above->second.xid) {
                    XWindowChanges changes{};
                    changes.sibling = above->second.xid;
                    changes.stack_mode = Below;
                    if (!w.parent && windowManager_)
                        XReconfigureWMWindow(d, w.xid, conn->screen, CWSibling | CWStackMode, &changes);
                    else
                        XConfigureWindow(d, w.xid, CWSibling | CWStackMode, &changes);
                }
            }
        }
        ShowLocked(hwnd, w);
    }
    // Synchronous, so that input sent through the server after this call finds the window
    // where the layer has it.
    XSync(conn->display, False);
}

void X11Driver::SetWindowText(HWND hwnd, const std::wstring& text) {
    std::lock_guard guard(lock_);
    auto it = windows_.find(hwnd);
    if (it == windows_.end() || !it->second.xid || it->second.parent) return;
    const NativeWindow& w = it->second;
    Display* d = w.conn->display;
    const std::string utf8 = ToUtf8(text);
    XChangeProperty(d, w.xid, w.conn->atoms.netWmName, w.conn->atoms.utf8String, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.data()), static_cast<int>(utf8.size()));
    // WM_NAME too, for window managers that read only that (in the locale's encoding).
    Xutf8SetWMProperties(d, w.xid, utf8.c_str(), nullptr, nullptr, 0, nullptr, nullptr, nullptr);
    XFlush(d);
}

void X11Driver::SetWindowStyle(HWND hwnd, const wm::NativeWindowState& state) {
    std::lock_guard guard(lock_);
    auto it = windows_.find(hwnd);
    if (it == windows_.end()) return;
    const bool enabledChanged = ((it->second.style ^ state.style) & WS_DISABLED) != 0;
    it->second.style = state.style;
    it->second.exStyle = state.exStyle;
    // A modal loop disables the owner: the windows it owns become modal, and stop being so.
    if (enabledChanged && !it->second.parent)
        for (auto& [owned, c] : windows_)
            if (c.owner == hwnd && !c.parent) UpdateWmStateLocked(c);
}

Window X11Driver::XWindowOf(HWND hwnd) {
    std::lock_guard guard(lock_);
    auto it = windows_.find(hwnd);
    return it == windows_.end() ? 0 : it->second.xid;
}

// ---- input state ----

void X11Driver::SetCapture(HWND hwnd) {
    std::shared_ptr<Connection> release;
    std::shared_ptr<Connection> conn;
    Window xid = 0;
    {
        std::lock_guard guard(lock_);
        release = std::move(grabbing_);
        grabbing_.reset();
        auto it = hwnd ? windows_.find(hwnd) : windows_.end();
        if (it != windows_.end() && it->second.xid) {
            conn = it->second.conn;
            xid = it->second.xid;
        }
    }
    if (release) {
        XUngrabPointer(release->display, CurrentTime);
        XFlush(release->display);
    }
    if (!conn) return;
    // The pointer's input comes to the capture window wherever it is, also over other
    // programs' windows (while a button is held X does that by itself).
    const int result =
        XGrabPointer(conn->display, xid, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask,
                     GrabModeAsync, GrabModeAsync, 0, 0, CurrentTime);
    if (result == GrabSuccess) {
        std::lock_guard guard(lock_);
        grabbing_ = conn;
    }
}

void X11Driver::FocusLocked(NativeWindow& w) {
    Display* d = w.conn->display;
    XSetInputFocus(d, w.xid, RevertToParent, CurrentTime);
    if (windowManager_) {
        // A window manager decides about the keyboard: it is asked, as a program asks.
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w.xid;
        e.xclient.message_type = w.conn->atoms.netActiveWindow;
        e.xclient.format = 32;
        e.xclient.data.l[0] = 1; // from an application
        e.xclient.data.l[1] = static_cast<long>(w.conn->lastTime);
        XSendEvent(d, w.conn->root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    }
    wantFocus_ = nullptr;
}

void X11Driver::SetForeground(HWND hwnd) {
    if (!hwnd) return; // another program's window gets the keyboard when the user says so
    std::shared_ptr<Connection> conn;
    {
        std::lock_guard guard(lock_);
        auto it = windows_.find(hwnd);
        if (it == windows_.end() || !it->second.xid) return;
        NativeWindow& w = it->second;
        conn = w.conn;
        wantFocus_ = hwnd;
        // Without a window manager a mapped window is viewable at once; with one, the
        // keyboard waits for the MapNotify (x11_events.cpp).
        if (w.viewable || (!windowManager_ && w.mapped)) FocusLocked(w);
    }
    XSync(conn->display, False);
}

void X11Driver::SetCursor(HWND hwnd, HCURSOR cursor, const wm::CursorShape* shape) {
    std::shared_ptr<Connection> conn;
    Window xid = 0;
    {
        std::lock_guard guard(lock_);
        auto it = hwnd ? windows_.find(hwnd) : windows_.end();
        if (it == windows_.end() || !it->second.xid) return;
        conn = it->second.conn;
        xid = it->second.xid;
    }
    const Cursor c = conn->CursorFor(cursor, shape);
    if (!c) return;
    XDefineCursor(conn->display, xid, c);
    XFlush(conn->display);
}

bool X11Driver::GetCursorPos(POINT* point) {
    std::lock_guard guard(serviceLock_);
    Display* d = service_->display;
    Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(d, service_->root, &rootReturn, &child, &rootX, &rootY, &x, &y, &mask)) return false;
    *point = POINT{rootX, rootY};
    return true;
}

void X11Driver::SetCursorPos(int x, int y) {
    std::lock_guard guard(serviceLock_);
    Display* d = service_->display;
    XWarpPointer(d, 0, service_->root, 0, 0, 0, 0, x, y);
    XSync(d, False);
}

void X11Driver::SetImeSpot(HWND hwnd, POINT spot) {
    // The spot in the coordinates of the X window of the top-level window whose input
    // context composes.
    const HWND root = GetAncestor(hwnd, GA_ROOT);
    if (!root || !ClientToScreen(hwnd, &spot)) return;
    std::lock_guard guard(lock_);
    auto it = windows_.find(root);
    if (it == windows_.end() || !it->second.ic || !(it->second.conn->imStyle & XIMPreeditPosition)) return;
    const RECT& area = it->second.framed ? it->second.client : it->second.window;
    XPoint point;
    point.x = static_cast<short>(std::clamp<LONG>(spot.x - area.left, -32768, 32767));
    point.y = static_cast<short>(std::clamp<LONG>(spot.y - area.top, -32768, 32767));
    XVaNestedList preedit = XVaCreateNestedList(0, XNSpotLocation, &point, nullptr);
    XSetICValues(it->second.ic, XNPreeditAttributes, preedit, nullptr);
    XFree(preedit);
    XFlush(it->second.conn->display);
}

// ---- drawing ----

void X11Driver::SetSurfaceSync(wm::SurfaceInfo& info, const std::shared_ptr<Connection>& conn) {
    info.beforeRead = [sync = drawing_, reader = conn.get()] { sync->BeforeRead(reader); };
    info.drew = [sync = drawing_, conn] { sync->Drew(conn); };
}

wm::SurfaceInfo X11Driver::GetSurface(HWND hwnd) {
    wm::SurfaceInfo info;
    if (hwnd == GetDesktopWindow()) {
        // The screen itself, drawn on through the root window.
        info.kind = wm::SurfaceInfo::Kind::Xlib;
        info.width = screen_.width;
        info.height = screen_.height;
        info.display = service_->display;
        info.drawable = service_->root;
        info.visual = service_->visual;
        info.keepAlive = service_;
        SetSurfaceSync(info, service_);
        return info;
    }
    std::lock_guard guard(lock_);
    auto it = windows_.find(hwnd);
    if (it == windows_.end() || !it->second.xid) return info;
    const NativeWindow& w = it->second;
    // A framed window's pixels are its client area's: the frame is the window manager's.
    const RECT& area = w.framed ? w.client : w.window;
    const LONG width = Width(area);
    const LONG height = Height(area);
    if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return info;
    info.kind = wm::SurfaceInfo::Kind::Xlib;
    info.width = width;
    info.height = height;
    info.origin = POINT{area.left - w.window.left, area.top - w.window.top};
    info.display = w.conn->display;
    info.drawable = w.xid;
    info.visual = w.conn->visual;
    info.keepAlive = w.conn; // the connection stays open while a DC draws through it
    SetSurfaceSync(info, w.conn);
    return info;
}

void X11Driver::SurfaceUpdated(HWND hwnd) {
    std::shared_ptr<Connection> conn;
    {
        std::lock_guard guard(lock_);
        auto it = windows_.find(hwnd);
        if (it == windows_.end()) return;
        conn = it->second.conn;
    }
    XFlush(conn->display);
}

// ---- OpenGL ----

wm::GlWindowInfo X11Driver::GetGlWindow(HWND hwnd) {
    std::lock_guard guard(lock_);
    auto it = windows_.find(hwnd);
    if (it == windows_.end() || !it->second.xid) return {};
    return {it->second.xid, XVisualIDFromVisual(it->second.conn->visual)};
}

wm::GlDisplayInfo X11Driver::GetGlDisplay() {
    // The thread's own connection, as for its windows: GLX contexts work through any
    // connection on any window of the server, and Xlib is thread-safe (XInitThreads), so a
    // context may be made current on another thread. Holding the connection keeps it open
    // past the thread's end while a context made on it lives.
    std::shared_ptr<Connection> conn = ThreadConnection(true);
    if (!conn) return {};
    return {conn->display, conn};
}

// ---- clipboard ----

void X11Driver::ClipboardAcquired(HWND) {
    // The emptying thread owns the selection: its message loop serves it.
    if (std::shared_ptr<Connection> conn = ThreadConnection(true)) clipboard_.Acquire(*conn);
}

bool X11Driver::ClipboardFetch(UINT format, std::vector<BYTE>* data) {
    std::shared_ptr<Connection> conn = ThreadConnection(true);
    return conn && data && clipboard_.Fetch(*conn, format, data);
}

bool X11Driver::ClipboardFormats(std::vector<UINT>* formats) {
    std::shared_ptr<Connection> conn = ThreadConnection(true);
    return conn && formats && clipboard_.Formats(*conn, formats);
}

// ---- screen ----

void X11Driver::AdjustFrame(HWND hwnd, DWORD style, DWORD, RECT* insets) {
    if (!windowManager_) return;
    std::lock_guard guard(lock_);
    auto it = hwnd ? windows_.find(hwnd) : windows_.end();
    // The frame of the state the window is being put in.
    const bool maximized = (style & WS_MAXIMIZE) != 0;
    if (it != windows_.end() && it->second.framed) {
        *insets = it->second.frame.Of(maximized);
    } else if (Managed(style)) {
        // A window of such styles is framed by the window manager once it is made; one made
        // override-redirect and given a caption later has no frame from anyone.
        *insets = it != windows_.end() ? RECT{0, 0, 0, 0} : frameGuess_.Of(maximized);
    }
}

} // namespace platform::drivers::x11
