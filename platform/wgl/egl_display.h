// The process's EGL display for off-screen contexts: Mesa's display-less ("surfaceless")
// platform where it has one, so that printing and memory DCs need no X server; its one
// frame-buffer configuration (RGBA 8-8-8-8 with depth and stencil, desktop OpenGL, pbuffers).
// Kept free of EGL headers. Internal to platform/wgl.
#pragma once

#include "platform/types.h"

namespace platform::wgl {

struct OffscreenSetup {
    void* display = nullptr; // EGLDisplay
    void* config = nullptr;  // EGLConfig
    int red = 0, green = 0, blue = 0, alpha = 0;
    int depth = 0;
    int stencil = 0;
    int maxWidth = 0, maxHeight = 0; // the largest pbuffer
};

// Set up on first use; null when EGL cannot make desktop OpenGL pbuffers.
const OffscreenSetup* OffscreenDisplay();

} // namespace platform::wgl
