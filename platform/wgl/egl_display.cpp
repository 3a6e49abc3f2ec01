// Setting up EGL once for the process.
#include "platform/wgl/egl_display.h"

#include <cstring>
#include <mutex>

#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace platform::wgl {

namespace {

// Matches whole words in the space-separated list: "EGL_KHR_image" is not found in
// "EGL_KHR_image_base", since '_' follows it there. A null list holds nothing. The name must not
// be empty, or the search could not advance.
bool HasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t n = std::strlen(name);
    for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += n)
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

EGLDisplay OpenDisplay() {
    // Without a display this asks for the client extensions, which can be read before any
    // eglInitialize; null where EGL has no such list.
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (HasExtension(client, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay d = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor)) return d;
    }
    // Reached when the surfaceless platform is absent or when it fails to initialize.
    EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint major = 0, minor = 0;
    if (d != EGL_NO_DISPLAY && eglInitialize(d, &major, &minor)) return d;
    return EGL_NO_DISPLAY;
}

// Writes to s only once everything has succeeded; on false it is untouched.
bool SetUp(OffscreenSetup* s) {
    EGLDisplay d = OpenDisplay();
    if (d == EGL_NO_DISPLAY) return false;
    // The bound API is per thread, so this serves only the thread that runs the setup;
    // OffscreenContext binds it again before its own calls.
    if (!eglBindAPI(EGL_OPENGL_API)) return false;
    // clang-format off
    const EGLint attributes[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
        EGL_COLOR_BUFFER_TYPE, EGL_RGB_BUFFER,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24,
        EGL_STENCIL_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // EGL reports success with a count of 0 when nothing matches, hence both tests. The sizes
    // asked for are minimums.
    if (!eglChooseConfig(d, attributes, &config, 1, &count) || count < 1) {
        // Depth matters more than stencil: take any stencil size.
        // clang-format off
        const EGLint fewer[] = {
            EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
            EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
            EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
            EGL_DEPTH_SIZE, 16,
            EGL_NONE};
        // clang-format on
        if (!eglChooseConfig(d, fewer, &config, 1, &count) || count < 1) return false;
    }
    // Reads what the chosen configuration really has; a failed query gives 0, which Bind takes as
    // no limit for the pbuffer sizes.
    auto get = [&](EGLint attribute) {
        EGLint value = 0;
        return eglGetConfigAttrib(d, config, attribute, &value) ? static_cast<int>(value) : 0;
    };
    s->display = d;
    s->config = config;
    s->red = get(EGL_RED_SIZE);
    s->green = get(EGL_GREEN_SIZE);
    s->blue = get(EGL_BLUE_SIZE);
    s->alpha = get(EGL_ALPHA_SIZE);
    s->depth = get(EGL_DEPTH_SIZE);
    s->stencil = get(EGL_STENCIL_SIZE);
    s->maxWidth = get(EGL_MAX_PBUFFER_WIDTH);
    s->maxHeight = get(EGL_MAX_PBUFFER_HEIGHT);
    return true;
}

} // namespace

// Threads that arrive during the first call wait for it. A failure is kept too: later calls return
// null without trying again. The setup is static, so contexts may hold a reference to it.
const OffscreenSetup* OffscreenDisplay() {
    static OffscreenSetup setup;
    static bool ready = false;
    static std::once_flag once;
    std::call_once(once, [] { ready = SetUp(&setup); });
    return ready ? &setup : nullptr;
}

} // namespace platform::wgl
