// The display-driver interface of the window manager: what the core asks of a display, and
// the entry points by which a display feeds its input into the core. Internal to the layer.
//
// Index
//   SurfaceInfo         what a window is drawn on (handed to the GDI floor)
//   CursorShape         a cursor as the driver shows it
//   ScreenInfo          size and resolution of the screen
//   NativeWindowState   what the driver is told of a window
//   GlWindowInfo        what an OpenGL context draws on (handed to the WGL floor)
//   GlDisplayInfo       the connection OpenGL contexts are made on
//   Driver              the operations; each has a null default, so the base class is a
//                       working display of nothing (Wine's null-driver style)
//   choosing            RegisterDriver (the X11 driver's registration point), ChooseDriver,
//                       ActiveDriver
//   Deliver*            display input into the core
//
// Threads. Windows belong to threads; the core calls the window operations on whatever thread
// asks for the change (usually the owner's). WaitForEvents and PumpEvents are called on the
// thread whose queue waits, so a driver with one display connection per GUI thread reads
// that thread's events there. The core never holds its own lock while it calls a driver, so
// a driver may call back into the core (the Deliver* functions, or any API).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::wm {

// What a window is drawn on. The GDI floor builds its drawing context from it:
//   Memory: 32-bit pixels, premultiplied ARGB in native byte order, `stride` bytes a row
//           (cairo's CAIRO_FORMAT_ARGB32 layout), `width` x `height`;
//   Xlib:   the Display*, Drawable and Visual* that cairo_xlib_surface_create takes, kept
//           opaque here so that the core needs no X11 header.
// Empty: the driver has no pixels for the window (nothing is drawn).
// The surface covers the window rectangle from `origin` (window coordinates of its (0, 0))
// to the window's lower right corner: the whole window, non-client area included, unless a
// window manager frames the window, whose frame is no pixels of ours and whose surface is
// then the client area alone. `keepAlive`
// holds the memory (or the native surface) for as long as a DC keeps this record, so a
// window resized or destroyed meanwhile never leaves a DC drawing into freed memory.
// `beforeRead` and `drew` (either may be empty) let a display that reaches its pixels by
// more than one way keep reads after writes: GDI calls `beforeRead` before it reads pixels
// of a native surface and `drew` after it has sent drawing to it.
struct SurfaceInfo {
    // Xlib's headers define None as a macro: code that includes them uses Kind::Empty, and
    // the None spelling is left out when that macro is already defined.
    enum class Kind {
#ifndef None
        None = 0,
#endif
        Empty = 0,
        Memory,
        Xlib
    };
    Kind kind = Kind::Empty;
    int width = 0;
    int height = 0;
    POINT origin{0, 0};
    unsigned char* pixels = nullptr;
    int stride = 0;
    void* display = nullptr;
    unsigned long drawable = 0;
    void* visual = nullptr;
    std::shared_ptr<void> keepAlive;
    std::function<void()> beforeRead;
    std::function<void()> drew;
};

// What an OpenGL context draws on straight, for a window (GetGlWindow): the native window
// covering the whole window rectangle and the id of its visual, kept opaque like the Xlib
// members of SurfaceInfo. Empty (`drawable` 0): the window has no native window that GL can
// draw on, and GL draws off screen into the window's pixels instead.
struct GlWindowInfo {
    unsigned long drawable = 0;
    unsigned long visualId = 0;
};

// The display connection through which the calling thread makes OpenGL contexts
// (GetGlDisplay): the Display*, and `keepAlive`, which holds it open for as long as a
// context made on it lives (a context belongs to the connection it was made on, wherever it
// is made current later). Null `display`: the driver has none.
struct GlDisplayInfo {
    void* display = nullptr;
    std::shared_ptr<void> keepAlive;
};

// A cursor: a system cursor (its IDC_ number) or an image with a hot spot.
struct CursorShape {
    WORD systemId = 0;
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<DWORD> argb; // width * height pixels, row by row, straight (not premultiplied) alpha
};

struct ScreenInfo {
    int width = 1920;
    int height = 1080;
    int dpi = 96;
    RECT workArea{0, 0, 1920, 1080}; // what a maximized window covers
};

// A window as the driver sees it. Rectangles are in the parent's client coordinates (screen
// coordinates for a top-level window); `client` lies inside `window`.
struct NativeWindowState {
    HWND parent = nullptr; // null for a top-level window
    HWND owner = nullptr;
    RECT window{};
    RECT client{};
    RECT normal{}; // the window rectangle when restored: `window` unless minimized or maximized
    DWORD style = 0;
    DWORD exStyle = 0;
    UINT classStyle = 0;
    bool visible = false;   // WS_VISIBLE of the window itself
    bool minimized = false; // WS_MINIMIZE
    bool maximized = false; // WS_MAXIMIZE
};

class Driver {
public:
    virtual ~Driver() = default;
    virtual const char* Name() const { return "none"; }

    // ---- windows ----
    // A native window for a new HWND, not yet visible; false fails CreateWindowExW.
    virtual bool CreateWindow(HWND /*hwnd*/, const NativeWindowState& /*state*/) { return true; }
    virtual void DestroyWindow(HWND /*hwnd*/) {}
    // Parent (null: top-level) or owner changed.
    virtual void SetParent(HWND /*hwnd*/, const NativeWindowState& /*state*/) {}
    // Position, size, Z order (the window now lies just below `insertAfter`, HWND_TOP when
    // it is the topmost sibling), visibility or show state changed; `swpFlags` tell which.
    virtual void WindowPosChanged(HWND /*hwnd*/, const NativeWindowState& /*state*/, HWND /*insertAfter*/,
                                  UINT /*swpFlags*/) {}
    virtual void SetWindowText(HWND /*hwnd*/, const std::wstring& /*text*/) {}
    virtual void SetWindowStyle(HWND /*hwnd*/, const NativeWindowState& /*state*/) {}

    // ---- input state ----
    // The window that holds the mouse (null: released).
    virtual void SetCapture(HWND /*hwnd*/) {}
    // The top-level window that should receive the keyboard from the display.
    virtual void SetForeground(HWND /*hwnd*/) {}
    // The pointer's look over `hwnd` (the window under it or the capture window); null
    // cursor hides the pointer.
    virtual void SetCursor(HWND /*hwnd*/, HCURSOR /*cursor*/, const CursorShape* /*shape*/) {}
    // The pointer position on the display, when the driver knows it better than the last
    // delivered move.
    virtual bool GetCursorPos(POINT* /*point*/) { return false; }
    // Moves the pointer; the default moves it as a delivered mouse move would.
    virtual void SetCursorPos(int x, int y);
    // Where the input method's composition spot belongs (client coordinates of `hwnd`).
    virtual void SetImeSpot(HWND /*hwnd*/, POINT /*spot*/) {}

    // ---- drawing ----
    virtual SurfaceInfo GetSurface(HWND /*hwnd*/) { return {}; }
    // A DC on the window was released or a paint ended: what was drawn may be shown now.
    virtual void SurfaceUpdated(HWND /*hwnd*/) {}

    // ---- OpenGL (hooks for the WGL floor) ----
    // The native window and visual a context draws on for `hwnd` (any thread may ask).
    virtual GlWindowInfo GetGlWindow(HWND /*hwnd*/) { return {}; }
    // The calling thread's connection for OpenGL, opened on first use. Any thread may use it
    // (a context made on it may be made current on another thread).
    virtual GlDisplayInfo GetGlDisplay() { return {}; }

    // ---- events ----
    // Feeds pending display events of the calling thread to the core; never blocks.
    virtual void PumpEvents() {}
    // Feeds pending display events of the calling thread to the core; when there were none,
    // waits up to `timeout` ms (INFINITE: no limit) until an event comes or `wakeFd` (the
    // queue's wake-up descriptor, readable when something was queued) becomes readable. The
    // default polls `wakeFd` only.
    virtual void WaitForEvents(int wakeFd, DWORD timeout);
    // True when display events can arrive outside WaitForEvents' descriptor wait, so that a
    // wait on kernel objects must also look at the display now and then.
    virtual bool HasEventSource() const { return false; }
    // The calling thread's queue is going away (thread end): drop its display connection.
    virtual void ThreadDetach() {}

    // ---- clipboard (hooks for the clipboard floor) ----
    // This program now owns the clipboard (after EmptyClipboard).
    virtual void ClipboardAcquired(HWND /*owner*/) {}
    // Data that another program holds on the display's clipboard, in a format of ours.
    virtual bool ClipboardFetch(UINT /*format*/, std::vector<BYTE>* /*data*/) { return false; }
    // The formats of ours that another program offers on the display's clipboard (text as
    // CF_UNICODETEXT); false when there is no other program's data.
    virtual bool ClipboardFormats(std::vector<UINT>* /*formats*/) { return false; }

    // ---- screen ----
    virtual ScreenInfo Screen() { return {}; }
    // The non-client frame of a top-level window (`hwnd`; null when only its styles are
    // asked about, as AdjustWindowRectEx asks): by default the core reserves the borders and
    // caption a Windows desktop would (computed into `insets`); a display whose window
    // manager draws a frame of its own gives that frame's widths, so that the window
    // rectangle is the frame's outer rectangle, as on Windows.
    virtual void AdjustFrame(HWND /*hwnd*/, DWORD /*style*/, DWORD /*exStyle*/, RECT* /*insets*/) {}

    // ---- input injection (tests) ----
    // Input as if it came from the display. The default delivers straight to the core (so
    // the messages are queued when the call returns); a real display driver may send it
    // through its server instead.
    virtual void InjectMouseMove(int x, int y, DWORD time);
    virtual void InjectMouseButton(UINT vkButton, bool down, DWORD time);
    virtual void InjectMouseWheel(int delta, DWORD time);
    virtual void InjectKey(UINT vk, bool down, WCHAR character, DWORD time);
    virtual void InjectChar(WCHAR character, DWORD time);
};

// ---- choosing the driver ----
using DriverFactory = std::unique_ptr<Driver> (*)();

// Drivers register themselves at load time, from a static initializer in their folder:
//     static const bool registered = platform::wm::RegisterDriver("null", &CreateNullDriver);
// >>> X11 REGISTRATION POINT: platform/drivers/x11/ registers "x11" the same way. The core
// chooses it when QUARNEL_DRIVER is unset (or "x11") and DISPLAY is set; a factory that
// answers null (no display could be opened) falls back to "null". <<<
bool RegisterDriver(const char* name, DriverFactory factory);
// Chooses the driver if none is chosen yet: the one PlatformUseNullDriver asked for, else
// QUARNEL_DRIVER=null, else "x11" when registered and DISPLAY is set, else "null". The core
// chooses at the first window, or at the first question about the screen (a screen DC, the
// screen's metrics or resolution), whichever comes first.
Driver& ChooseDriver();
// Chooses "null" unless another driver is chosen already; true when "null" is the driver.
bool ChooseNullDriver();
// The chosen driver, or a do-nothing base Driver before the first window.
Driver& ActiveDriver();
// The chosen driver's name, or "" before the choice.
const char* ActiveDriverName();

// ---- display input into the core ----
// Called by drivers (any thread; the X11 driver on the thread whose connection got the
// event). Coordinates are screen pixels; `time` is the display's millisecond time stamp
// (GetTickCount when the display has none). Buttons are VK_LBUTTON, VK_RBUTTON, VK_MBUTTON,
// VK_XBUTTON1 and VK_XBUTTON2.
void DeliverMouseMove(POINT screen, DWORD time);
void DeliverMouseButton(UINT vkButton, bool down, POINT screen, DWORD time);
void DeliverMouseWheel(int delta, POINT screen, DWORD time);
// A key going down or up; `character` is what it types (0: nothing), which
// TranslateMessage turns into WM_CHAR.
void DeliverKey(UINT vk, UINT scanCode, bool down, WCHAR character, DWORD time);
// Text that no key typed (an input method's result): WM_IME_CHAR to the focus window when
// `fromInputMethod`, else WM_CHAR.
void DeliverChar(WCHAR character, bool fromInputMethod, DWORD time);
// The display lost part of a window's pixels: the rectangle (client coordinates; null for
// the whole window) is invalidated with erasing.
void DeliverExpose(HWND hwnd, const RECT* rect);
// The display's window manager moved or resized a top-level window (screen coordinates of
// the window rectangle); the owner thread gets the WM_WINDOWPOSCHANGING/CHANGED sequence.
// `frameChanged`: the frame's widths changed too (AdjustFrame answers the new ones), so the
// client area is worked out again even when the window only moved.
void DeliverWindowMoved(HWND hwnd, const RECT& window, bool frameChanged = false);
// The user asked to close a top-level window (its frame's close button): WM_SYSCOMMAND
// SC_CLOSE is posted to it.
void DeliverCloseRequest(HWND hwnd);
// The display gave the keyboard to a top-level window of ours (null: to another program).
void DeliverActivation(HWND hwnd);

} // namespace platform::wm

// ---- the clipboard floor's side (appended with the X11 driver) ----
// A display driver serves this program's clipboard to other programs and names formats when
// it asks them for data; for that it reads the in-process clipboard through these hooks. The
// clipboard floor fills them once at load time, from a static initializer; a member left
// null makes the driver offer nothing of that kind. Each member takes the clipboard's own
// lock only for the time of the call and never calls the driver, so it may be called from
// the driver's event handling on any GUI thread.
namespace platform::wm {

struct ClipboardSource {
    // The formats on the clipboard now.
    std::vector<UINT> (*formats)() = nullptr;
    // A copy of the block of a format; false when the clipboard has none. A format whose
    // rendering the owner delayed is rendered first: the owner's window procedure runs
    // (sent WM_RENDERFORMAT) before this answers.
    bool (*data)(UINT format, std::vector<BYTE>* bytes) = nullptr;
    // The name a registered format (0xC000 up) was registered with; empty for other numbers.
    std::wstring (*formatName)(UINT format) = nullptr;
    // The number a name was registered as (names compared as RegisterClipboardFormatW
    // compares them); 0 when it never was. Never registers anything.
    UINT (*formatOf)(const std::wstring& name) = nullptr;
    // Another program took the display's clipboard: this program's data is no longer on it
    // (the floor empties its copy, so that the next read asks the driver).
    void (*lost)() = nullptr;
};

inline ClipboardSource& CurrentClipboardSource() {
    static ClipboardSource source; // one per process: the layer is one shared library
    return source;
}

} // namespace platform::wm
