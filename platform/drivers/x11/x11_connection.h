// One connection to the X server: each GUI thread has its own, so that the events of its
// windows arrive on its own queue (see x11_driver.h). Holds the atoms, the GLX-capable
// visual and its colormap, the input method, a hidden window (clipboard owner and requestor,
// server timestamps) and the cursors made on it. Internal to platform/drivers/x11.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/drivers/x11/x11_headers.h"

namespace platform::drivers::x11 {

struct Atoms {
    Atom clipboard;
    Atom targets;
    Atom timestamp;
    Atom multiple;
    Atom incr;
    Atom utf8String;
    Atom text;
    Atom textHtml;
    Atom wmProtocols;
    Atom wmDeleteWindow;
    Atom netWmPing;
    Atom netWmName;
    Atom netWmPid;
    Atom netWmWindowType;
    Atom netWmWindowTypeNormal;
    Atom netWmWindowTypeDialog;
    Atom netActiveWindow;
    Atom netWmState;
    Atom netWmStateModal;
    Atom netWmStateMaximizedVert;
    Atom netWmStateMaximizedHorz;
    Atom netSupported;
    Atom netSupportingWmCheck;
    Atom netFrameExtents;
    Atom netRequestFrameExtents;
    Atom transfer; // where this connection has selections put for it
    Atom stamp;    // appended to (with nothing) for a server timestamp
};

class Connection {
public:
    // A new connection whose windows use the visual `visualId` (0: the default visual);
    // with `inputMethod`, an input method is opened for its windows. Null when the display
    // cannot be opened.
    static std::shared_ptr<Connection> Open(unsigned long visualId, bool inputMethod);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Display* display = nullptr;
    int screen = 0;
    Window root = 0;
    Visual* visual = nullptr;
    int depth = 0;
    Colormap colormap = 0;
    Atoms atoms{};
    XIM im = nullptr;
    XIMStyle imStyle = 0;
    // The newest server time seen in this connection's events (CurrentTime before any).
    std::atomic<Time> lastTime{CurrentTime};

    // The hidden window, made on first use.
    Window Hidden();
    // A server timestamp (a property change on the hidden window and its notice), waiting
    // at most `timeoutMs`; lastTime when none came.
    Time ServerTime(DWORD timeoutMs);
    // The X cursor for a cursor handle (null: the blank cursor), made on first use and
    // kept for the connection's life. `shape` describes the handle; null for an unknown one.
    Cursor CursorFor(HCURSOR handle, const wm::CursorShape* shape);
    // An input context for a top-level window, or null without an input method. `filter`
    // gets the events the input method needs besides the driver's own.
    XIC CreateInputContext(Window window, long* filter);

    // Waits until an event that `match` accepts is queued and takes it into `out`; other
    // events stay queued, except those `serve` accepts, which are taken and handed to it at
    // once (the clipboard serves requests while this thread waits for another program).
    // False at `deadline` (a GetTickCount64 time).
    using EventMatch = std::function<bool(const XEvent&)>;
    bool TakeEvent(const EventMatch& match, XEvent* out, unsigned long long deadline,
                   const EventMatch& serve = nullptr, const std::function<void(XEvent&)>& served = nullptr);

private:
    Connection() = default;
    void OpenInputMethod();

    std::mutex lock_; // guards hidden_, cursors_ and blank_
    Window hidden_ = 0;
    std::unordered_map<UINT_PTR, Cursor> cursors_;
    Cursor blank_ = 0;
    bool ownColormap_ = false;
    XFontSet fontSet_ = nullptr;
};

} // namespace platform::drivers::x11
