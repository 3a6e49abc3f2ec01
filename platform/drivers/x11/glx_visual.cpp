// Choosing the GLX-capable visual: through the frame-buffer configurations of GLX 1.3,
// else glXChooseVisual.
#include "platform/drivers/x11/glx_visual.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <initializer_list>

namespace platform::drivers::x11 {

namespace {

unsigned long FromConfigs(Display* display, int screen, int depthBits) {
    const int attributes[] = {GLX_X_RENDERABLE,
                              True,
                              GLX_DRAWABLE_TYPE,
                              GLX_WINDOW_BIT,
                              GLX_RENDER_TYPE,
                              GLX_RGBA_BIT,
                              GLX_X_VISUAL_TYPE,
                              GLX_TRUE_COLOR,
                              GLX_RED_SIZE,
                              8,
                              GLX_GREEN_SIZE,
                              8,
                              GLX_BLUE_SIZE,
                              8,
                              GLX_DEPTH_SIZE,
                              depthBits,
                              GLX_DOUBLEBUFFER,
                              True,
                              None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, screen, attributes, &count);
    if (!configs) return 0;
    unsigned long chosen = 0;
    unsigned long fallback = 0;
    // The configurations come best first; a 24-bit visual is taken over a 32-bit one, whose
    // alpha channel would make a compositing window manager show the window translucent.
    for (int i = 0; i < count && !chosen; ++i) {
        XVisualInfo* info = glXGetVisualFromFBConfig(display, configs[i]);
        if (!info) continue;
        if (info->depth == 24)
            chosen = info->visualid;
        else if (!fallback)
            fallback = info->visualid;
        XFree(info);
    }
    XFree(configs);
    return chosen ? chosen : fallback;
}

unsigned long FromChooseVisual(Display* display, int screen, int depthBits) {
    int attributes[] = {GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8,   GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE,
                        8,        GLX_DEPTH_SIZE,   depthBits,    None};
    XVisualInfo* info = glXChooseVisual(display, screen, attributes);
    if (!info) return 0;
    const unsigned long id = info->visualid;
    XFree(info);
    return id;
}

} // namespace

unsigned long ChooseGlxVisual(void* display, int screen) {
    auto* d = static_cast<Display*>(display);
    int errorBase = 0, eventBase = 0;
    if (!glXQueryExtension(d, &errorBase, &eventBase)) return 0;
    int major = 0, minor = 0;
    const bool configs = glXQueryVersion(d, &major, &minor) && (major > 1 || minor >= 3);
    for (int depthBits : {24, 16}) {
        const unsigned long id =
            configs ? FromConfigs(d, screen, depthBits) : FromChooseVisual(d, screen, depthBits);
        if (id) return id;
    }
    return 0;
}

} // namespace platform::drivers::x11
