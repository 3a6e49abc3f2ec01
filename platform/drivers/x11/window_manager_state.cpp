// Reading what a window manager says of its frames and maximized windows, and asking it about
// a frame before any is made.
#include "platform/drivers/x11/window_manager_state.h"

#include <algorithm>

#include "platform/kernel/timing.h"

namespace platform::drivers::x11 {

namespace {

// How long the window manager is given at the start to say what frame it gives a window.
constexpr DWORD kFrameAnswerWaitMs = 500;
// The widest frame side taken from a window manager.
constexpr long kMostFrameWidth = 200;

} // namespace

// `*frame` is written only on success, so a caller's earlier value survives a false return;
// GuessFrames relies on this for its empty default.
bool ReadFrameExtents(const Connection& c, Window window, RECT* frame) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length 4 counts 32-bit units, one for each side. A property of another type, format or
    // item count is refused whole rather than read in part.
    const bool ok = XGetWindowProperty(c.display, window, c.atoms.netFrameExtents, 0, 4, False, XA_CARDINAL, &type,
                                       &format, &count, &after, &data) == Success &&
                    data && type == XA_CARDINAL && format == 32 && count == 4;
    if (ok) {
        // In the property's order: left, right, top, bottom.
        const auto* v = reinterpret_cast<const long*>(data);
        // Clamping bounds what another client can put into our geometry: -5 becomes 0 and 1000
        // becomes 200. The values 5, 5, 30, 5 become RECT{5, 30, 5, 5}, because RECT wants top
        // before right.
        const auto width = [](long value) { return static_cast<LONG>(std::clamp(value, 0L, kMostFrameWidth)); };
        *frame = RECT{width(v[0]), width(v[2]), width(v[1]), width(v[3])};
    }
    // Xlib may hand back a buffer even when the checks above fail, so it is freed on both paths.
    if (data) XFree(data);
    return ok;
}

namespace {

// The frame of one unmapped window, maximized or not, as the window manager answers; false
// when it does not answer in time.
bool AskFrame(Connection& c, bool maximized, RECT* frame) {
    XSetWindowAttributes a{};
    // Property changes are selected at creation, before the request goes out, so the answer cannot
    // arrive unnoticed.
    a.event_mask = PropertyChangeMask;
    const Window probe = XCreateWindow(c.display, c.root, 0, 0, 200, 150, 0, CopyFromParent, InputOutput,
                                       CopyFromParent, CWEventMask, &a);
    if (!probe) return false;
    const long type = static_cast<long>(c.atoms.netWmWindowTypeNormal);
    XChangeProperty(c.display, probe, c.atoms.netWmWindowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    // The probe is never mapped, so its state is written straight into the property, and before
    // the request, for the window manager to find when it works out the frame.
    if (maximized) {
        const long states[] = {static_cast<long>(c.atoms.netWmStateMaximizedVert),
                               static_cast<long>(c.atoms.netWmStateMaximizedHorz)};
        XChangeProperty(c.display, probe, c.atoms.netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(states), 2);
    }
    XEvent ask{};
    ask.xclient.type = ClientMessage;
    ask.xclient.window = probe;
    ask.xclient.message_type = c.atoms.netRequestFrameExtents;
    ask.xclient.format = 32;
    // The message goes to the root with the substructure masks, which is how it reaches the window
    // manager; the probe is named only inside the event.
    XSendEvent(c.display, c.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
    XFlush(c.display);
    const Atom extents = c.atoms.netFrameExtents;
    const Connection::EventMatch answered = [probe, extents](const XEvent& e) {
        return e.type == PropertyNotify && e.xproperty.window == probe && e.xproperty.atom == extents &&
               e.xproperty.state == PropertyNewValue;
    };
    XEvent answer;
    // The deadline is an absolute tick count. The property is read while the probe still exists,
    // hence before the destroy below.
    const bool ok = c.TakeEvent(answered, &answer, GetTickCount64() + kFrameAnswerWaitMs) &&
                    ReadFrameExtents(c, probe, frame);
    XDestroyWindow(c.display, probe);
    // The sync brings in every event the server sent for the probe before it was destroyed, so the
    // loop can drop them; otherwise late notices for a dead window would stay in the queue.
    XSync(c.display, False);
    XEvent left;
    while (XCheckWindowEvent(c.display, probe, PropertyChangeMask, &left)) {
    }
    return ok;
}

} // namespace

FrameWidths GuessFrames(Connection& c) {
    FrameWidths frames;
    // Without a first answer the second question is skipped, which spares another wait, and both
    // frames stay zero.
    if (!AskFrame(c, false, &frames.restored)) return frames;
    if (!AskFrame(c, true, &frames.maximized)) frames.maximized = frames.restored;
    return frames;
}

// Client {100, 100, 300, 250} with frame {5, 30, 5, 5} gives {95, 70, 305, 255}.
RECT FrameAround(const RECT& client, const RECT& frame) {
    return RECT{client.left - frame.left, client.top - frame.top, client.right + frame.right,
                client.bottom + frame.bottom};
}

// Undoes FrameAround, except that a window smaller than its frame gives an empty rectangle, not an
// inverted one: {0, 0, 8, 20} with frame {5, 30, 5, 5} gives {5, 30, 5, 30}.
RECT ClientWithin(const RECT& window, const RECT& frame) {
    const LONG left = window.left + frame.left;
    const LONG top = window.top + frame.top;
    return RECT{left, top, std::max(left, window.right - frame.right), std::max(top, window.bottom - frame.bottom)};
}

bool NamesBothMaximizedStates(const Connection& c, Window on, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool vertical = false, horizontal = false;
    // At most 1024 atoms are read; names further down a longer list do not count.
    if (XGetWindowProperty(c.display, on, property, 0, 1024, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        data && type == XA_ATOM && format == 32) {
        // Xlib returns format 32 items as longs, even where a long has 64 bits, so the array is
        // stepped by long.
        const auto* atoms = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            vertical = vertical || static_cast<Atom>(atoms[i]) == c.atoms.netWmStateMaximizedVert;
            horizontal = horizontal || static_cast<Atom>(atoms[i]) == c.atoms.netWmStateMaximizedHorz;
        }
    }
    if (data) XFree(data);
    return vertical && horizontal;
}

} // namespace platform::drivers::x11
