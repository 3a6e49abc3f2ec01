// Choosing the GLX-capable visual from the frame-buffer configurations that the X server
// lists (the GLX 1.3 GetFBConfigs request), chosen and ordered as glXChooseFBConfig does.
//
// Asking the server directly costs one round trip. Asking GLX's client library instead
// makes it load the OpenGL driver for the screen (Mesa's software rasteriser with its
// compiler, a good part of a second), and every program that only shows forms would pay
// for it at its first window. So the driver is loaded only when a window first gets an
// OpenGL context (platform/wgl). Servers older than GLX 1.3 still go through the client
// library (glXChooseVisual).
#include "platform/drivers/x11/glx_visual.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xlibint.h>
#include <X11/Xutil.h>
// The protocol's request and reply layouts need Xlib's internal types first.
#include <GL/glxproto.h>
// Xlib's internal header defines these as macros.
#undef min
#undef max

namespace platform::drivers::x11 {

namespace {

// GLX_VISUAL_SELECT_GROUP_SGIX: the servers that send it want configurations of a lower
// group taken first.
constexpr int kVisualSelectGroup = 0x8028;

// The attributes of one configuration that the choice reads, with the values GLX's client
// library assumes for those a server leaves out.
struct ServerConfig {
    unsigned long visualId = 0;
    int visualType = 0;
    int xRenderable = 0;
    int renderType = GLX_RGBA_BIT;
    int drawableType = 0;
    int caveat = GLX_NONE;
    int transparentType = GLX_NONE;
    int level = 0;
    int stereo = 0;
    int doubleBuffer = 0;
    int bufferSize = 0;
    int red = 0, green = 0, blue = 0, alpha = 0;
    int auxBuffers = 0;
    int sampleBuffers = 0, samples = 0;
    int depth = 0, stencil = 0;
    int accum[4] = {0, 0, 0, 0};
    int selectGroup = 0;
    int maxPbufferWidth = 0, maxPbufferHeight = 0, maxPbufferPixels = 0;
};

void SetAttribute(ServerConfig& c, unsigned attribute, unsigned value) {
    const int v = static_cast<int>(value);
    switch (attribute) {
    case GLX_VISUAL_ID: c.visualId = value; break;
    case GLX_X_VISUAL_TYPE: c.visualType = v; break;
    case GLX_X_RENDERABLE: c.xRenderable = v; break;
    case GLX_RENDER_TYPE: c.renderType = v; break;
    case GLX_DRAWABLE_TYPE: c.drawableType = v; break;
    case GLX_CONFIG_CAVEAT: c.caveat = v; break;
    case GLX_TRANSPARENT_TYPE: c.transparentType = v; break;
    case GLX_LEVEL: c.level = v; break;
    case GLX_STEREO: c.stereo = v; break;
    case GLX_DOUBLEBUFFER: c.doubleBuffer = v; break;
    case GLX_BUFFER_SIZE: c.bufferSize = v; break;
    case GLX_RED_SIZE: c.red = v; break;
    case GLX_GREEN_SIZE: c.green = v; break;
    case GLX_BLUE_SIZE: c.blue = v; break;
    case GLX_ALPHA_SIZE: c.alpha = v; break;
    case GLX_AUX_BUFFERS: c.auxBuffers = v; break;
    case GLX_SAMPLE_BUFFERS: c.sampleBuffers = v; break;
    case GLX_SAMPLES: c.samples = v; break;
    case GLX_DEPTH_SIZE: c.depth = v; break;
    case GLX_STENCIL_SIZE: c.stencil = v; break;
    case GLX_ACCUM_RED_SIZE: c.accum[0] = v; break;
    case GLX_ACCUM_GREEN_SIZE: c.accum[1] = v; break;
    case GLX_ACCUM_BLUE_SIZE: c.accum[2] = v; break;
    case GLX_ACCUM_ALPHA_SIZE: c.accum[3] = v; break;
    case kVisualSelectGroup: c.selectGroup = v; break;
    case GLX_MAX_PBUFFER_WIDTH: c.maxPbufferWidth = v; break;
    case GLX_MAX_PBUFFER_HEIGHT: c.maxPbufferHeight = v; break;
    case GLX_MAX_PBUFFER_PIXELS: c.maxPbufferPixels = v; break;
    default: break;
    }
}

// The GLX version of the server; false when it does not answer. (Xlib's SyncHandle reads
// the display as `dpy`.)
bool ServerVersion(Display* dpy, int opcode, int* major, int* minor) {
    LockDisplay(dpy);
    auto* req = static_cast<xGLXQueryVersionReq*>(_XGetRequest(dpy, static_cast<CARD8>(opcode),
                                                               sz_xGLXQueryVersionReq));
    req->glxCode = X_GLXQueryVersion;
    req->majorVersion = 1;
    req->minorVersion = 4;
    xGLXQueryVersionReply reply{};
    const bool ok = _XReply(dpy, reinterpret_cast<xReply*>(&reply), 0, False) != 0;
    UnlockDisplay(dpy);
    SyncHandle();
    if (!ok) return false;
    *major = static_cast<int>(reply.majorVersion);
    *minor = static_cast<int>(reply.minorVersion);
    return true;
}

// The server's configurations of the screen, in the order it lists them; false when it
// does not answer or the answer does not hold together.
bool ServerConfigs(Display* dpy, int opcode, int screen, std::vector<ServerConfig>* out) {
    LockDisplay(dpy);
    auto* req = static_cast<xGLXGetFBConfigsReq*>(_XGetRequest(dpy, static_cast<CARD8>(opcode),
                                                               sz_xGLXGetFBConfigsReq));
    req->glxCode = X_GLXGetFBConfigs;
    req->screen = static_cast<CARD32>(screen);
    xGLXGetFBConfigsReply reply{};
    if (!_XReply(dpy, reinterpret_cast<xReply*>(&reply), 0, False)) {
        UnlockDisplay(dpy);
        SyncHandle();
        return false;
    }
    // Each configuration is numAttribs (attribute, value) pairs of 32-bit words; anything
    // else is not read.
    const unsigned long configs = reply.numFBConfigs, attributes = reply.numAttribs;
    const bool sane = configs <= 65536 && attributes <= 1024 && reply.length == configs * attributes * 2;
    std::vector<CARD32> words;
    if (sane) {
        words.resize(reply.length);
        if (!words.empty()) _XRead(dpy, reinterpret_cast<char*>(words.data()), static_cast<long>(words.size() * 4));
    } else {
        _XEatDataWords(dpy, reply.length);
    }
    UnlockDisplay(dpy);
    SyncHandle();
    if (!sane) return false;
    out->clear();
    out->reserve(configs);
    for (unsigned long i = 0; i < configs; ++i) {
        ServerConfig c;
        const CARD32* pairs = words.data() + i * attributes * 2;
        for (unsigned long k = 0; k < attributes; ++k)
            SetAttribute(c, pairs[2 * k], pairs[2 * k + 1]);
        // Servers that leave the drawable types out draw on everything.
        if (c.drawableType == 0) c.drawableType = GLX_WINDOW_BIT | GLX_PIXMAP_BIT | GLX_PBUFFER_BIT;
        out->push_back(c);
    }
    return true;
}

// What the request asks for: a window-renderable TrueColor RGBA configuration of at least
// 8 bits a colour channel and depthBits of depth, double-buffered; and what GLX takes for
// what it leaves out (main layer, not stereo, no transparency).
bool Matches(const ServerConfig& c, int depthBits) {
    const bool transparent = c.transparentType != GLX_NONE && c.transparentType != 0;
    return c.xRenderable != 0 && (c.drawableType & GLX_WINDOW_BIT) != 0 && (c.renderType & GLX_RGBA_BIT) != 0 &&
           c.visualType == GLX_TRUE_COLOR && c.red >= 8 && c.green >= 8 && c.blue >= 8 && c.depth >= depthBits &&
           c.doubleBuffer != 0 && c.level == 0 && c.stereo == 0 && !transparent;
}

// GLX's order of matching configurations (best first), comparing as its client library
// does: a smaller value first, a larger one first, or 0 before anything and then larger.
int Compare(const ServerConfig& a, const ServerConfig& b) {
    auto smaller = [](int x, int y) { return x - y; };
    auto larger = [](int x, int y) { return y - x; };
    auto largerOrZero = [](int x, int y) {
        if (x == y) return 0;
        if (x == 0) return -1;
        if (y == 0) return 1;
        return y - x;
    };
    for (const int r : {smaller(a.selectGroup, b.selectGroup), smaller(a.caveat, b.caveat),
                        largerOrZero(a.red, b.red), largerOrZero(a.green, b.green), largerOrZero(a.blue, b.blue),
                        largerOrZero(a.alpha, b.alpha), smaller(a.bufferSize, b.bufferSize),
                        smaller(a.doubleBuffer != 0, b.doubleBuffer != 0), smaller(a.auxBuffers, b.auxBuffers),
                        smaller(a.sampleBuffers, b.sampleBuffers), smaller(a.samples, b.samples),
                        largerOrZero(a.depth, b.depth), smaller(a.stencil, b.stencil),
                        largerOrZero(a.accum[0], b.accum[0]), largerOrZero(a.accum[1], b.accum[1]),
                        largerOrZero(a.accum[2], b.accum[2]), largerOrZero(a.accum[3], b.accum[3]),
                        smaller(a.visualType, b.visualType), larger(a.maxPbufferWidth, b.maxPbufferWidth),
                        larger(a.maxPbufferHeight, b.maxPbufferHeight),
                        larger(a.maxPbufferPixels, b.maxPbufferPixels)}) {
        if (r != 0) return r;
    }
    return 0;
}

int VisualDepth(Display* d, int screen, unsigned long id) {
    XVisualInfo wanted{};
    wanted.visualid = id;
    wanted.screen = screen;
    int count = 0;
    XVisualInfo* info = XGetVisualInfo(d, VisualIDMask | VisualScreenMask, &wanted, &count);
    if (!info) return 0;
    const int depth = count > 0 ? info[0].depth : 0;
    XFree(info);
    return depth;
}

// The first matching configuration in GLX's order whose visual is 24 bits deep, else the
// first matching one: a 32-bit visual's alpha channel would make a compositing window
// manager show the window translucent.
unsigned long FromServerConfigs(Display* d, int screen, const std::vector<ServerConfig>& all, int depthBits) {
    std::vector<const ServerConfig*> matching;
    for (const ServerConfig& c : all) {
        if (c.visualId != 0 && Matches(c, depthBits)) matching.push_back(&c);
    }
    std::stable_sort(matching.begin(), matching.end(),
                     [](const ServerConfig* a, const ServerConfig* b) { return Compare(*a, *b) < 0; });
    unsigned long fallback = 0;
    for (const ServerConfig* c : matching) {
        const int depth = VisualDepth(d, screen, c->visualId);
        if (depth == 24) return c->visualId;
        if (depth != 0 && !fallback) fallback = c->visualId;
    }
    return fallback;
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
    int opcode = 0, eventBase = 0, errorBase = 0;
    if (!XQueryExtension(d, "GLX", &opcode, &eventBase, &errorBase)) return 0;
    int major = 0, minor = 0;
    if (!ServerVersion(d, opcode, &major, &minor)) return 0;
    std::vector<ServerConfig> configs;
    const bool listed = (major > 1 || minor >= 3) && ServerConfigs(d, opcode, screen, &configs);
    for (int depthBits : {24, 16}) {
        const unsigned long id =
            listed ? FromServerConfigs(d, screen, configs, depthBits) : FromChooseVisual(d, screen, depthBits);
        if (id) return id;
    }
    return 0;
}

} // namespace platform::drivers::x11
