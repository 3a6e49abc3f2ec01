// The connection through which the tests ask GLX's client library about visuals and
// configurations. Asking loads the OpenGL driver on that connection, and closing it would
// unload the driver again while the program runs, leaving the blocks the driver keeps for
// itself without an owner: the leak checker reports them at exit from a module it can no
// longer name. So there is one such connection, opened at first use and left open until the
// process ends, as the layer keeps its own once GLX is set up on it.
#pragma once

#include <X11/Xlib.h>

namespace x11test {

// Null when no display can be opened.
inline Display* GlxQueryDisplay() {
    static Display* const display = XOpenDisplay(nullptr);
    return display;
}

} // namespace x11test
