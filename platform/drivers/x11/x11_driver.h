// The X11 display driver.
//
// Connections. Each GUI thread gets its own connection on first use (XInitThreads makes
// Xlib safe to call from any thread): the windows a thread makes are made on its
// connection, so their events arrive on it and are read by that thread's message loop
// (PumpEvents, WaitForEvents). X windows of different connections can still be parent and
// child. A service connection, opened when the driver is made, answers for the screen,
// the pointer position, the desktop window's pixels and input injection. OpenGL contexts
// are made on the connection of the thread that makes them (GetGlDisplay).
//
// Windows. One X window per HWND, covering its whole window rectangle (its client area
// alone in a window manager's frame, below); a child HWND is an X child window placed at its
// rectangle plus where the parent's client area lies in the parent's X window; top-level
// windows are children of the root. All are made with the GLX-capable visual (glx_visual.h) and
// its colormap, with no background (the layer paints on exposure).
//
// Top-level windows and the window manager. Without a window manager (as under Xvfb) the
// layer draws frames and captions itself and X geometry is exactly the layer's. With one,
// captioned and sizable windows get the window manager's frame instead: the frame is their
// non-client area (AdjustFrame answers its widths, from _NET_FRAME_EXTENTS), so that the
// window rectangle is the frame's outer rectangle as on Windows, and their X window covers
// the client area alone. A window placed at the corner of the screen, or maximized over the
// work area, thus has its frame's caption and buttons on the screen. The window manager is
// asked to keep the client area where the layer puts it (StaticGravity); its moves and
// resizes come back through ConfigureNotify, and a change of its frame's widths through
// PropertyNotify. Until a window's own frame is known it is taken to be that of a window
// the window manager was asked about at the start (_NET_REQUEST_FRAME_EXTENTS). Windows
// without a caption (menus, lists, tips) are override-redirect.
//
// Maximized windows and the window manager. A window manager that maximizes windows
// (_NET_SUPPORTED names both _NET_WM_STATE_MAXIMIZED atoms) is asked to maximize and restore
// a framed window when the layer does, and places a maximized window itself: while the layer
// has it maximized, or the window manager says it is (_NET_WM_STATE), the driver asks for no
// geometry of its own. Its caption's maximize and restore buttons thus work as on Windows:
// when the window manager maximizes or restores a window by itself, the window gets
// WM_SYSCOMMAND SC_MAXIMIZE or SC_RESTORE at once (the window manager says so before it
// moves the window, so the rectangle to restore is still the window's own).
//
// Stacking. Without a window manager X stacks the top-level windows exactly as the core
// orders them (owned windows above their owner); with one, an owned window is a dialog
// transient for its owner, and modal while the owner is disabled, so that the window
// manager keeps it above the owner.
//
// Reading pixels back. X orders requests only within a connection, so before GDI reads a
// window or the screen through one connection, the driver syncs every other connection that
// drew since (drawing_sync.h).
//
// Locking. lock_ guards the window table; it is never held while the core is called (the
// Deliver* functions and the API may call back into the driver).
//
// Index (by file)
//   x11_driver.cpp     the factory and registration; windows; surfaces; OpenGL's window
//                      and connection; focus, capture, cursors, input-method spot; screen
//                      and frame
//   x11_events.cpp     reading a thread's events: input, exposure, configuration, focus,
//                      window-manager messages and state; waiting for events
//   x11_inject.cpp     input injection through XTest
//   x11_clipboard.cpp  the clipboard through the CLIPBOARD selection
//   window_manager_state.cpp  what the window manager says of its frames and of maximized
//                      windows
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "platform/drivers/x11/drawing_sync.h"
#include "platform/drivers/x11/window_manager_state.h"
#include "platform/drivers/x11/x11_clipboard.h"
#include "platform/drivers/x11/x11_connection.h"

namespace platform::drivers::x11 {

// What the driver keeps of a window (guarded by X11Driver's lock).
struct NativeWindow {
    std::shared_ptr<Connection> conn; // the connection that made the X window
    Window xid = 0;                   // 0 once the server destroyed it under us
    HWND parent = nullptr;            // null: a top-level window
    HWND owner = nullptr;
    RECT window{}; // as the core told: parent client coordinates (screen for top-level)
    RECT client{};
    RECT normal{}; // the window rectangle when restored
    DWORD style = 0;
    DWORD exStyle = 0;
    bool visible = false;
    bool minimized = false;
    bool mapped = false;           // the driver asked X to show it
    bool iconic = false;           // the driver asked the window manager to iconify it
    bool viewable = false;         // X reported it shown (MapNotify)
    bool modal = false;            // told as modal: its owner is disabled
    bool maximized = false;        // WS_MAXIMIZE, as the core told
    bool maximizeAsked = false;    // the window manager was asked to keep it maximized
    bool wmMaximized = false;      // the window manager's _NET_WM_STATE says it is maximized
    bool overrideRedirect = false; // made so: no window manager frames it
    bool framed = false;           // top-level in a window manager's frame: the X window is its client area
    FrameWidths frame;             // that frame's widths (left, top, right, bottom)
    bool frameTold = false;        // the window manager has told the widths of its frame
    XRectangle placed{0, 0, 1, 1}; // the geometry X was last given (in the X parent)
    XIC ic = nullptr;              // a top-level window's input context
    std::deque<RECT> configures;   // top-level: geometries asked for whose notices are due
};

class X11Driver final : public wm::Driver {
public:
    // Null when the display cannot be opened.
    static std::unique_ptr<X11Driver> Create();
    ~X11Driver() override = default;

    const char* Name() const override { return "x11"; }

    bool CreateWindow(HWND hwnd, const wm::NativeWindowState& state) override;
    void DestroyWindow(HWND hwnd) override;
    void SetParent(HWND hwnd, const wm::NativeWindowState& state) override;
    void WindowPosChanged(HWND hwnd, const wm::NativeWindowState& state, HWND insertAfter,
                          UINT swpFlags) override;
    void SetWindowText(HWND hwnd, const std::wstring& text) override;
    void SetWindowStyle(HWND hwnd, const wm::NativeWindowState& state) override;

    void SetCapture(HWND hwnd) override;
    void SetForeground(HWND hwnd) override;
    void SetCursor(HWND hwnd, HCURSOR cursor, const wm::CursorShape* shape) override;
    bool GetCursorPos(POINT* point) override;
    void SetCursorPos(int x, int y) override;
    void SetImeSpot(HWND hwnd, POINT spot) override;

    wm::SurfaceInfo GetSurface(HWND hwnd) override;
    void SurfaceUpdated(HWND hwnd) override;

    wm::GlWindowInfo GetGlWindow(HWND hwnd) override;
    wm::GlDisplayInfo GetGlDisplay() override;

    void PumpEvents() override;
    void WaitForEvents(int wakeFd, DWORD timeout) override;
    bool HasEventSource() const override { return true; }
    void ThreadDetach() override;

    void ClipboardAcquired(HWND owner) override;
    bool ClipboardFetch(UINT format, std::vector<BYTE>* data) override;
    bool ClipboardFormats(std::vector<UINT>* formats) override;

    wm::ScreenInfo Screen() override { return screen_; }
    void AdjustFrame(HWND hwnd, DWORD style, DWORD exStyle, RECT* insets) override;

    void InjectMouseMove(int x, int y, DWORD time) override;
    void InjectMouseButton(UINT vkButton, bool down, DWORD time) override;
    void InjectMouseWheel(int delta, DWORD time) override;
    void InjectKey(UINT vk, bool down, WCHAR character, DWORD time) override;
    void InjectChar(WCHAR character, DWORD time) override;

    // For the tests: the X window of a window (0: none).
    Window XWindowOf(HWND hwnd);
    // Returns once the server has handled all drawing sent through the driver's connections,
    // for a reader on a connection of its own.
    void SyncDrawing() { drawing_->BeforeRead(nullptr); }
    SelectionClipboard& Clipboard() { return clipboard_; }

private:
    X11Driver() = default;

    // The calling thread's connection; made when `create` (null when that fails).
    std::shared_ptr<Connection> ThreadConnection(bool create);
    // Where a window lies in its X parent (lock held).
    XRectangle PlacementLocked(const NativeWindow& w) const;
    // A window manager frames it (lock held): the window is top-level and not override-redirect.
    bool FramedLocked(const NativeWindow& w) const;
    // The X window a window's X window goes in (lock held).
    Window XParentLocked(const NativeWindow& w, const Connection& conn) const;
    // Gives X the window's geometry when it changed (lock held).
    void PlaceLocked(NativeWindow& w);
    // A top-level window's ConfigureNotify for a request of the layer's is due.
    void ExpectConfigureLocked(NativeWindow& w);
    // Maps or unmaps as the window's state asks (lock held).
    void ShowLocked(HWND hwnd, NativeWindow& w);
    void SetTopLevelPropertiesLocked(NativeWindow& w);
    // What the window manager is told of a top-level window's state (_NET_WM_STATE, as a
    // property before it is shown and by request after): modal while its owner is disabled,
    // maximized while the layer has a framed window maximized.
    void UpdateWmStateLocked(NativeWindow& w);
    // The window manager places the window itself: it is maximized (lock held).
    bool WmPlacesLocked(const NativeWindow& w) const;
    void MakeTopLevelLocked(NativeWindow& w);
    void MakeChildLocked(NativeWindow& w);
    void FocusLocked(NativeWindow& w);
    // Lets the surface's reads wait for other connections' drawing, and its drawing be waited for.
    void SetSurfaceSync(wm::SurfaceInfo& info, const std::shared_ptr<Connection>& conn);

    // x11_events.cpp
    int ProcessEvents(Connection& conn);
    void HandleEvent(Connection& conn, XEvent& event);
    void HandleKey(Connection& conn, XKeyEvent& event);
    void HandleFocus(Connection& conn, const XFocusChangeEvent& event);
    void HandleExpose(const XExposeEvent& event);
    void HandleConfigure(Connection& conn, const XConfigureEvent& event);
    // The window manager's frame of a window got other widths (_NET_FRAME_EXTENTS).
    void HandleFrameExtents(Connection& conn, const XPropertyEvent& event);
    // The window manager maximized or restored a window (_NET_WM_STATE).
    void HandleWmState(Connection& conn, const XPropertyEvent& event);
    void HandleClientMessage(Connection& conn, const XClientMessageEvent& event);
    void ReleaseStaleModifiers(Connection& conn);

    // x11_inject.cpp
    bool InjectKeycode(UINT vk, bool down);
    // Returns once the server has handled what the calling thread's connection sent before.
    void SyncThreadRequests();

    std::mutex lock_;
    std::unordered_map<HWND, NativeWindow> windows_;
    std::unordered_map<Window, HWND> byXid_;
    std::unordered_map<DWORD, std::shared_ptr<Connection>> connections_;
    HWND wantFocus_ = nullptr;               // to get the keyboard once it is shown
    std::shared_ptr<Connection> grabbing_;   // the connection holding the pointer for SetCapture
    std::unordered_set<UINT> modifiersDown_; // sided modifier keys delivered down

    std::shared_ptr<Connection> service_;
    std::mutex serviceLock_; // one XTest sequence at a time
    bool xtest_ = false;
    bool windowManager_ = false;
    FrameWidths frameGuess_; // the window manager's frames of a window whose own are not known yet
    bool wmMaximizes_ = false; // the window manager maximizes windows when asked
    unsigned long visualId_ = 0;
    wm::ScreenInfo screen_;
    SelectionClipboard clipboard_;
    // Shared with the surfaces handed out, which may outlive a window (and its connection's
    // place in connections_).
    std::shared_ptr<DrawingSync> drawing_ = std::make_shared<DrawingSync>();
};

} // namespace platform::drivers::x11
