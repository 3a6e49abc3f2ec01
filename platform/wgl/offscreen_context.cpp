// Contexts that draw into an EGL pbuffer of their DC's size and copy the picture into the DC.
#include "platform/wgl/egl_display.h"
#include "platform/wgl/gl_context.h"

#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>

namespace platform::wgl {

namespace {

class OffscreenContext final : public GlContext {
public:
    OffscreenContext(const OffscreenSetup& setup, EGLContext context) : setup_(setup), context_(context) {}
    ~OffscreenContext() override {
        if (surface_ != EGL_NO_SURFACE) eglDestroySurface(setup_.display, surface_);
        eglDestroyContext(setup_.display, context_);
    }
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool Accepts(const Target& target) const override { return target.kind == TargetKind::Offscreen; }

    bool Bind(const Target& target) override {
        // A DC with nothing to draw on still gets a buffer, of one pixel.
        const int width = target.dc.width > 0 ? target.dc.width : 1;
        const int height = target.dc.height > 0 ? target.dc.height : 1;
        if ((setup_.maxWidth > 0 && width > setup_.maxWidth) ||
            (setup_.maxHeight > 0 && height > setup_.maxHeight))
            return false;
        // The buffer follows the DC's size; the context's objects (display lists, textures)
        // stay with the context.
        if (surface_ == EGL_NO_SURFACE || width != width_ || height != height_) {
            if (surface_ != EGL_NO_SURFACE) eglDestroySurface(setup_.display, surface_);
            const EGLint attributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
            surface_ = eglCreatePbufferSurface(setup_.display, setup_.config, attributes);
            if (surface_ == EGL_NO_SURFACE) return false;
            width_ = width;
            height_ = height;
            held_.clear();
        }
        eglBindAPI(EGL_OPENGL_API);
        if (eglMakeCurrent(setup_.display, surface_, surface_, context_) != EGL_TRUE) return false;
        // GL draws over what the DC shows, as on a bitmap that GL and GDI share.
        if (!windowPos_) windowPos_ = reinterpret_cast<WindowPosProc>(eglGetProcAddress("glWindowPos2i"));
        LoadPicture(target.hdc, width_, height_, windowPos_, picture_, held_);
        held_.clear(); // what is drawn while current is not known
        return true;
    }
    void Unbind() override {
        eglBindAPI(EGL_OPENGL_API);
        eglMakeCurrent(setup_.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    void Present(HDC hdc) override { StorePicture(hdc, width_, height_, picture_); }
    void Leave(HDC hdc) override {
        StorePicture(hdc, width_, height_, picture_);
        // Nothing draws on the buffer until the next Bind, which then compares it with the DC.
        held_.swap(picture_);
    }
    PROC ProcAddress(const char* name) override { return reinterpret_cast<PROC>(eglGetProcAddress(name)); }

private:
    const OffscreenSetup& setup_;
    EGLContext context_;
    EGLSurface surface_ = EGL_NO_SURFACE;
    int width_ = 0, height_ = 0;
    WindowPosProc windowPos_ = nullptr;
    std::vector<std::uint32_t> picture_;
    std::vector<std::uint32_t> held_; // the buffer's pixels while not current, when known
};

} // namespace

std::unique_ptr<GlContext> CreateOffscreenContext(const Target&) {
    const OffscreenSetup* setup = OffscreenDisplay();
    if (!setup) return nullptr;
    eglBindAPI(EGL_OPENGL_API);
    EGLContext context = eglCreateContext(setup->display, setup->config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) return nullptr;
    return std::make_unique<OffscreenContext>(*setup, context);
}

} // namespace platform::wgl
