// A thread's display connection for OpenGL on windows, over GLX.
#include "platform/wgl/glx_connection.h"

#include <bit>

#include "platform/wm/driver.h"

// After the layer's headers: Xlib's macros would otherwise rename the layer's names.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::wgl {

namespace {

Display* D(void* display) {
    return static_cast<Display*>(display);
}

// The connection the driver handed this thread last, and its GLX side (null: no GLX on it).
// A thread whose queue ended and began again may be handed a new connection.
struct ThreadHolder {
    std::shared_ptr<void> driverHold;
    std::shared_ptr<GlxConnection> conn;
};
thread_local ThreadHolder threadHolder;

// The first connection on which GLX loads the OpenGL driver (asking for a visual's
// configuration does, as making a context does) stays open for the life of the process, and
// with it the driver. Otherwise GLX unloads the driver when the last connection that uses it
// closes, that is whenever the last thread that described a pixel format or drew with OpenGL
// ends (or the main thread, at exit): the next one would load it again, and the blocks the
// driver keeps for itself would lose their owner; the leak checker then reports them from a
// module it can no longer name, so no suppression can match them. The hold is never let go.
void KeepDriverLoaded(const std::shared_ptr<void>& connection) {
    static const std::shared_ptr<void>* const keeper = new std::shared_ptr<void>(connection);
    static_cast<void>(keeper);
}

void MaskToBits(unsigned long mask, int* bits, int* shift) {
    *bits = std::popcount(mask);
    *shift = mask ? std::countr_zero(mask) : 0;
}

} // namespace

std::shared_ptr<GlxConnection> GlxConnection::ForThisThread() {
    wm::GlDisplayInfo info = wm::ActiveDriver().GetGlDisplay();
    if (!info.display || !info.keepAlive) return nullptr;
    ThreadHolder& h = threadHolder;
    if (h.driverHold == info.keepAlive) return h.conn;
    h.driverHold = info.keepAlive;
    h.conn = nullptr;
    int errorBase = 0, eventBase = 0;
    if (!glXQueryExtension(D(info.display), &errorBase, &eventBase)) return nullptr;
    std::shared_ptr<GlxConnection> conn(new GlxConnection);
    conn->display_ = info.display;
    conn->keepAlive_ = std::move(info.keepAlive);
    h.conn = conn;
    return conn;
}

bool GlxConnection::DescribeVisual(unsigned long visualId, GlxVisual* out) {
    Display* d = D(display_);
    XVisualInfo pattern{};
    pattern.visualid = visualId;
    int count = 0;
    XVisualInfo* info = XGetVisualInfo(d, VisualIDMask, &pattern, &count);
    if (!info || count < 1) {
        if (info) XFree(info);
        return false;
    }
    KeepDriverLoaded(keepAlive_);
    auto get = [&](int attribute) {
        int value = 0;
        return glXGetConfig(d, info, attribute, &value) == 0 ? value : 0;
    };
    const bool usable = get(GLX_USE_GL) && get(GLX_RGBA) && get(GLX_LEVEL) == 0;
    GlxVisual v;
    v.id = visualId;
    v.doubleBuffer = get(GLX_DOUBLEBUFFER) != 0;
    v.stereo = get(GLX_STEREO) != 0;
    MaskToBits(info->red_mask, &v.red, &v.redShift);
    MaskToBits(info->green_mask, &v.green, &v.greenShift);
    MaskToBits(info->blue_mask, &v.blue, &v.blueShift);
    v.alpha = get(GLX_ALPHA_SIZE);
    v.alphaShift = v.alpha ? v.red + v.green + v.blue : 0;
    v.accumRed = get(GLX_ACCUM_RED_SIZE);
    v.accumGreen = get(GLX_ACCUM_GREEN_SIZE);
    v.accumBlue = get(GLX_ACCUM_BLUE_SIZE);
    v.accumAlpha = get(GLX_ACCUM_ALPHA_SIZE);
    v.depth = get(GLX_DEPTH_SIZE);
    v.stencil = get(GLX_STENCIL_SIZE);
    v.auxBuffers = get(GLX_AUX_BUFFERS);
    XFree(info);
    if (!usable) return false;
    *out = v;
    return true;
}

bool GlxConnection::Visual(unsigned long visualId, GlxVisual* out) {
    {
        std::lock_guard guard(lock_);
        auto it = visuals_.find(visualId);
        if (it != visuals_.end()) {
            *out = it->second;
            return true;
        }
    }
    GlxVisual v;
    if (!DescribeVisual(visualId, &v)) return false;
    std::lock_guard guard(lock_);
    visuals_[visualId] = v;
    *out = v;
    return true;
}

void* GlxConnection::CreateContext(unsigned long visualId) {
    Display* d = D(display_);
    XVisualInfo pattern{};
    pattern.visualid = visualId;
    int count = 0;
    XVisualInfo* info = XGetVisualInfo(d, VisualIDMask, &pattern, &count);
    if (!info) return nullptr;
    GLXContext context = count > 0 ? glXCreateContext(d, info, nullptr, True) : nullptr;
    XFree(info);
    if (context) KeepDriverLoaded(keepAlive_);
    return context;
}

void GlxConnection::DestroyContext(void* context) {
    if (context) glXDestroyContext(D(display_), static_cast<GLXContext>(context));
}

bool GlxConnection::MakeCurrent(unsigned long xid, void* context) {
    return glXMakeCurrent(D(display_), xid, static_cast<GLXContext>(context)) == True;
}

void GlxConnection::Release() {
    glXMakeCurrent(D(display_), 0, nullptr);
}

void GlxConnection::SwapBuffers(unsigned long xid) {
    glXSwapBuffers(D(display_), xid);
    // The picture goes to the window through this connection; GDI reads and writes the
    // window through the driver's. Once the server has answered here, it has drawn it.
    XSync(D(display_), False);
}

PROC GlxConnection::ProcAddress(const char* name) {
    return reinterpret_cast<PROC>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

} // namespace platform::wgl

// X11 names a constant None; the sources built after this one in a batch use the word for their own.
#undef None
