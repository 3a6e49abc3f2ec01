// Opening and closing a connection, its hidden window, timestamps, cursors, the input
// method and waiting for one event.
#include "platform/drivers/x11/x11_connection.h"

#include <X11/XKBlib.h>
#include <poll.h>

#include <algorithm>
#include <clocale>
#include <cstring>

#include "platform/drivers/x11/x11_cursor.h"
#include "platform/kernel/timing.h"

namespace platform::drivers::x11 {

namespace {

// Opens an X connection and then supplies what hangs on it: the hidden window, server timestamps,
// cursors and input contexts. Open comes first and fills the atoms and, if asked, the input
// method; CreateInputContext relies on the im, imStyle and fontSet_ settled there. Hidden and
// CursorFor make their objects on demand under lock_, and the destructor frees them. ServerTime
// provokes a notice on the hidden window and collects it through TakeEvent, whose std::function
// predicates reach Xlib's C callback through the trampoline here.
Bool MatchTrampoline(Display*, XEvent* event, XPointer arg) {
    const auto* match = reinterpret_cast<const Connection::EventMatch*>(arg);
    return (*match)(*event) ? True : False;
}

void InternAtoms(Display* display, Atoms* atoms) {
    struct Name {
        const char* name;
        Atom* atom;
    };
    // Each row ties a name to the field that receives its atom, so a new atom needs both a field
    // in Atoms and a row here. The two arrays below share the row's index.
    const Name names[] = {
        {"CLIPBOARD", &atoms->clipboard},
        {"TARGETS", &atoms->targets},
        {"TIMESTAMP", &atoms->timestamp},
        {"MULTIPLE", &atoms->multiple},
        {"INCR", &atoms->incr},
        {"UTF8_STRING", &atoms->utf8String},
        {"TEXT", &atoms->text},
        {"text/html", &atoms->textHtml},
        {"WM_PROTOCOLS", &atoms->wmProtocols},
        {"WM_DELETE_WINDOW", &atoms->wmDeleteWindow},
        {"_NET_WM_PING", &atoms->netWmPing},
        {"_NET_WM_NAME", &atoms->netWmName},
        {"_NET_WM_PID", &atoms->netWmPid},
        {"_NET_WM_WINDOW_TYPE", &atoms->netWmWindowType},
        {"_NET_WM_WINDOW_TYPE_NORMAL", &atoms->netWmWindowTypeNormal},
        {"_NET_WM_WINDOW_TYPE_DIALOG", &atoms->netWmWindowTypeDialog},
        {"_NET_ACTIVE_WINDOW", &atoms->netActiveWindow},
        {"_NET_WM_STATE", &atoms->netWmState},
        {"_NET_WM_STATE_MODAL", &atoms->netWmStateModal},
        {"_NET_WM_STATE_MAXIMIZED_VERT", &atoms->netWmStateMaximizedVert},
        {"_NET_WM_STATE_MAXIMIZED_HORZ", &atoms->netWmStateMaximizedHorz},
        {"_NET_SUPPORTED", &atoms->netSupported},
        {"_NET_SUPPORTING_WM_CHECK", &atoms->netSupportingWmCheck},
        {"_NET_FRAME_EXTENTS", &atoms->netFrameExtents},
        {"_NET_REQUEST_FRAME_EXTENTS", &atoms->netRequestFrameExtents},
        {"_QUARNEL_SELECTION", &atoms->transfer},
        {"_QUARNEL_TIMESTAMP", &atoms->stamp},
    };
    constexpr int count = sizeof names / sizeof names[0];
    char* list[count];
    Atom values[count] = {};
    for (int i = 0; i < count; ++i)
        list[i] = const_cast<char*>(names[i].name);
    // False makes the server create names it does not know yet, so a field is not left None just
    // because no other program has used the name.
    XInternAtoms(display, list, count, False, values); // one round trip for all
    for (int i = 0; i < count; ++i)
        *names[i].atom = values[i];
}

// The input styles in the order they are wanted: the composition drawn by the input method
// at the spot the program names (over the spot), else wherever the input method likes.
constexpr XIMStyle kWantedStyles[] = {
    XIMPreeditPosition | XIMStatusNothing, XIMPreeditNothing | XIMStatusNothing,
    XIMPreeditNothing | XIMStatusNone,     XIMPreeditNone | XIMStatusNothing,
    XIMPreeditNone | XIMStatusNone,
};

} // namespace

std::shared_ptr<Connection> Connection::Open(unsigned long visualId, bool inputMethod) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return nullptr;
    std::shared_ptr<Connection> c(new Connection);
    c->display = display;
    c->screen = DefaultScreen(display);
    c->root = RootWindow(display, c->screen);
    c->visual = DefaultVisual(display, c->screen);
    c->depth = DefaultDepth(display, c->screen);
    c->colormap = DefaultColormap(display, c->screen);
    // When the lookup finds nothing, the default visual, depth and colormap set above stay
    // together as a matching set.
    if (visualId && visualId != XVisualIDFromVisual(c->visual)) {
        XVisualInfo wanted{};
        wanted.visualid = visualId;
        wanted.screen = c->screen;
        int count = 0;
        if (XVisualInfo* info = XGetVisualInfo(display, VisualIDMask | VisualScreenMask, &wanted, &count)) {
            if (count > 0) {
                c->visual = info[0].visual;
                c->depth = info[0].depth;
                // A window's colormap must belong to its visual, so the default one cannot serve
                // here. The flag below tells the destructor to free this one; the screen's default
                // colormap is not ours to free.
                c->colormap = XCreateColormap(display, c->root, c->visual, AllocNone);
                c->ownColormap_ = true;
            }
            XFree(info);
        }
    }
    InternAtoms(display, &c->atoms);
    // Held keys repeat as presses only, as Windows repeats WM_KEYDOWN.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
    // A failed input method does not fail Open: im stays null and CreateInputContext then gives
    // null.
    if (inputMethod) c->OpenInputMethod();
    return c;
}

Connection::~Connection() {
    for (auto& [handle, cursor] : cursors_)
        XFreeCursor(display, cursor);
    if (blank_) XFreeCursor(display, blank_);
    if (hidden_) XDestroyWindow(display, hidden_);
    // The input method closes before the font set that its contexts were given, and the display
    // goes last because every call above needs it.
    if (im) XCloseIM(im);
    if (fontSet_) XFreeFontSet(display, fontSet_);
    if (ownColormap_) XFreeColormap(display, colormap);
    XCloseDisplay(display);
}

void Connection::OpenInputMethod() {
    // The modifiers name the input method server (XMODIFIERS, e.g. "@im=fcitx"); without one
    // Xlib's built-in method still turns keys into text in the process locale.
    static std::once_flag modifiers;
    // The modifiers are process-wide rather than per display, so they are read from the
    // environment once for all connections.
    std::call_once(modifiers, [] {
        if (!XSetLocaleModifiers("")) XSetLocaleModifiers("@im=none");
    });
    if (!XSupportsLocale()) return;
    im = XOpenIM(display, nullptr, nullptr, nullptr);
    if (!im) {
        XSetLocaleModifiers("@im=none");
        im = XOpenIM(display, nullptr, nullptr, nullptr);
    }
    if (!im) return;
    XIMStyles* styles = nullptr;
    // XGetIMValues returns null on success and otherwise the name of the argument that failed, so
    // a non-null result means failure.
    if (XGetIMValues(im, XNQueryInputStyle, &styles, nullptr) != nullptr || !styles) {
        XCloseIM(im);
        im = nullptr;
        return;
    }
    // The outer loop follows our order and the inner one the method's, so our preference wins. If
    // the method lists XIMPreeditNothing | XIMStatusNothing first and XIMPreeditPosition |
    // XIMStatusNothing second, the latter is still taken, at i = 1. The inner break leaves only
    // the inner loop; the imStyle test ends the outer one.
    for (XIMStyle wanted : kWantedStyles) {
        if (imStyle) break;
        for (unsigned short i = 0; i < styles->count_styles; ++i) {
            if (styles->supported_styles[i] != wanted) continue;
            if (wanted & XIMPreeditPosition) {
                // Over-the-spot asks for a font set for the composition text.
                char** missing = nullptr;
                int missingCount = 0;
                char* fallback = nullptr;
                fontSet_ = XCreateFontSet(
                    display, "-*-*-medium-r-normal--16-*-*-*-*-*-*-*,-*-*-*-*-*--16-*-*-*-*-*-*-*", &missing,
                    &missingCount, &fallback);
                // A set that lacks some character sets is still used; only a null set rules this
                // style out and lets the search go on to the next one.
                if (missing) XFreeStringList(missing);
                if (!fontSet_) continue;
            }
            imStyle = wanted;
            break;
        }
    }
    XFree(styles);
    if (!imStyle) {
        XCloseIM(im);
        im = nullptr;
    }
}

XIC Connection::CreateInputContext(Window window, long* filter) {
    *filter = 0;
    if (!im) return nullptr;
    XIC ic = nullptr;
    if (imStyle & XIMPreeditPosition) {
        XPoint spot{0, 0};
        // The list holds pointers, not copies, so spot must stay alive until XCreateIC returns;
        // only then is the list freed.
        XVaNestedList preedit = XVaCreateNestedList(0, XNSpotLocation, &spot, XNFontSet, fontSet_, nullptr);
        ic = XCreateIC(im, XNInputStyle, imStyle, XNClientWindow, window, XNFocusWindow, window,
                       XNPreeditAttributes, preedit, nullptr);
        XFree(preedit);
    } else {
        ic = XCreateIC(im, XNInputStyle, imStyle, XNClientWindow, window, XNFocusWindow, window, nullptr);
    }
    if (!ic) return nullptr;
    unsigned long mask = 0;
    // Null means success here as well. On failure the context is still returned and the filter
    // stays 0, so the caller can OR it into its mask either way.
    if (XGetICValues(ic, XNFilterEvents, &mask, nullptr) == nullptr) *filter = static_cast<long>(mask);
    return ic;
}

Window Connection::Hidden() {
    std::lock_guard guard(lock_);
    if (!hidden_) {
        XSetWindowAttributes a{};
        // Without this mask the server would send no PropertyNotify for the window, and ServerTime
        // would run into its timeout each time.
        a.event_mask = PropertyChangeMask;
        hidden_ =
            XCreateWindow(display, root, -10, -10, 1, 1, 0, 0, InputOnly, CopyFromParent, CWEventMask, &a);
        XFlush(display);
    }
    return hidden_;
}

Time Connection::ServerTime(DWORD timeoutMs) {
    // Hidden takes and releases lock_ itself, so the lock is not held during the wait below.
    const Window window = Hidden();
    const Atom stampAtom = atoms.stamp;
    // Appending zero bytes leaves the property's content alone but still raises a PropertyNotify,
    // which carries the server's time.
    XChangeProperty(display, window, stampAtom, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XFlush(display);
    XEvent event;
    // Window and atom are both compared so that notices for other properties, such as those of a
    // clipboard transfer, stay queued for their own readers.
    const EventMatch match = [window, stampAtom](const XEvent& e) {
        return e.type == PropertyNotify && e.xproperty.window == window && e.xproperty.atom == stampAtom;
    };
    if (TakeEvent(match, &event, GetTickCount64() + timeoutMs)) {
        lastTime = event.xproperty.time;
        return event.xproperty.time;
    }
    return lastTime;
}

Cursor Connection::CursorFor(HCURSOR handle, const wm::CursorShape* shape) {
    std::lock_guard guard(lock_);
    if (!handle || !shape) {
        if (!blank_) blank_ = MakeBlankCursor(display, root);
        return blank_;
    }
    // The handle alone is the key: once a cursor is kept for it, the shape passed along is no
    // longer looked at.
    const auto key = reinterpret_cast<UINT_PTR>(handle);
    auto it = cursors_.find(key);
    if (it != cursors_.end()) return it->second;
    const Cursor cursor = MakeCursor(display, *shape);
    // A failed cursor is not kept, so the next call for the handle tries again.
    if (cursor) cursors_.emplace(key, cursor);
    return cursor;
}

bool Connection::TakeEvent(const EventMatch& match, XEvent* out, unsigned long long deadline,
                           const EventMatch& serve, const std::function<void(XEvent&)>& served) {
    for (;;) {
        // The queue is searched before the deadline is tested, so an event already there is taken
        // even when the deadline has passed. Predicates run inside Xlib with the display locked
        // and must not call Xlib; served runs after the event is removed and may.
        if (XCheckIfEvent(display, out, &MatchTrampoline,
                          reinterpret_cast<XPointer>(const_cast<EventMatch*>(&match))))
            return true;
        if (serve && served) {
            XEvent other;
            while (XCheckIfEvent(display, &other, &MatchTrampoline,
                                 reinterpret_cast<XPointer>(const_cast<EventMatch*>(&serve))))
                served(other);
        }
        const unsigned long long now = GetTickCount64();
        // Returning here also keeps the unsigned deadline - now below from wrapping round.
        if (now >= deadline) return false;
        // Short slices: another thread drawing through this connection may read our events
        // off the socket, and they are then only seen in the queue.
        pollfd p{ConnectionNumber(display), POLLIN, 0};
        // With 500 ms left this waits at most 20, with 7 left at most 7. The result is ignored
        // because the next turn searches the queue in any case.
        poll(&p, 1, static_cast<int>(std::min<unsigned long long>(deadline - now, 20)));
        XEventsQueued(display, QueuedAfterReading);
    }
}

} // namespace platform::drivers::x11
