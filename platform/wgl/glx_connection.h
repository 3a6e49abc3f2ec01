// The display connection through which a thread's OpenGL contexts on windows talk to the X
// server, and what GLX says of a visual. Kept free of X11 and GLX headers (their names clash
// with the layer's). Internal to platform/wgl.
//
// The connection is the one the display driver hands the thread for OpenGL (wm::Driver::
// GetGlDisplay). A context keeps the connection it was made on for its whole life, wherever
// it is made current: a GLX context works only through the connection it belongs to. X
// windows are the server's, so any connection can draw on the driver's windows.
#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/wgl/wgl.h"

namespace platform::wgl {

struct GlxVisual {
    unsigned long id = 0;
    bool doubleBuffer = false;
    bool stereo = false;
    int red = 0, green = 0, blue = 0, alpha = 0;
    int redShift = 0, greenShift = 0, blueShift = 0, alphaShift = 0;
    int accumRed = 0, accumGreen = 0, accumBlue = 0, accumAlpha = 0;
    int depth = 0;
    int stencil = 0;
    int auxBuffers = 0;
};

class GlxConnection {
public:
    // The calling thread's connection from the display driver; null without a display with
    // GLX.
    static std::shared_ptr<GlxConnection> ForThisThread();
    ~GlxConnection() = default;
    GlxConnection(const GlxConnection&) = delete;
    GlxConnection& operator=(const GlxConnection&) = delete;

    // The GLX description of a visual; false when GLX cannot draw on it in RGBA.
    bool Visual(unsigned long visualId, GlxVisual* out);

    // A direct-rendering context for windows of that visual; null on failure.
    void* CreateContext(unsigned long visualId);
    void DestroyContext(void* context);
    // Current on the calling thread, drawing on the window; false on failure.
    bool MakeCurrent(unsigned long xid, void* context);
    void Release();
    // Shows the back buffer and waits until the server has it on the window, so that X
    // drawing that follows (on any connection) lands on top of the picture.
    void SwapBuffers(unsigned long xid);

    static PROC ProcAddress(const char* name);

private:
    GlxConnection() = default;
    bool DescribeVisual(unsigned long visualId, GlxVisual* out);

    void* display_ = nullptr;        // Display*
    std::shared_ptr<void> keepAlive_; // the driver's hold on it
    std::mutex lock_;                // guards the cache
    std::unordered_map<unsigned long, GlxVisual> visuals_;
};

} // namespace platform::wgl
