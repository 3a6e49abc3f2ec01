// sys::Quick_GL_Draw: creation and destruction, frames, the command channel and the view.
#include "tolvek/sys/quickgl/quick_gl_draw.h"

// GLEW before the GL header, after the layer's (which gives the system headers APIENTRY).
#include "platform/windows.h"
#include <GL/glew.h>

#include "tolvek/sys/gl/polygon_stipple.h"
#include "tolvek/sys/quick/quick_text_box.h"
#include "tolvek/sys/quickgl/quick_gl_records.h"

namespace sys {

// ---- creation and destruction ----------------------------------------------------------

std::unique_ptr<Quick_GL_Draw> Quick_GL_Draw::Create(HWND window) {
    // GetDC of no window would answer the screen's DC.
    if (window == nullptr) return nullptr;
    HDC dc = GetDC(window);
    if (dc == nullptr) return nullptr;
    // The renderer owns the DC from here on, so every failure below releases it.
    std::unique_ptr<Quick_GL_Draw> renderer(new Quick_GL_Draw());
    renderer->window_ = window;
    renderer->dc_ = dc;
    SetBkMode(dc, TRANSPARENT);
    renderer->pen_ = CreatePen(PS_SOLID, 1, 0xFFFFFF);
    if (renderer->pen_ != nullptr) renderer->oldPen_ = SelectObject(dc, renderer->pen_);
    SetROP2(dc, R2_XORPEN);

    // The window's DC answers the logical pixels per inch of the screen the window is on.
    renderer->view_.pixelSize = GetDeviceCaps(dc, LOGPIXELSX) / 96.0;

    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cStencilBits = 1;
    pfd.iLayerType = PFD_MAIN_PLANE;
    int format = ChoosePixelFormat(dc, &pfd);
    if (format == 0) {
        // No format has everything asked for: take the DC's first one.
        format = 1;
        if (DescribePixelFormat(dc, format, sizeof pfd, &pfd) == 0) return nullptr;
    }
    if (!SetPixelFormat(dc, format, &pfd)) return nullptr;
    renderer->glrc_ = wglCreateContext(dc);
    if (renderer->glrc_ == nullptr) return nullptr;

    wglMakeCurrent(dc, renderer->glrc_);
    glewExperimental = GL_TRUE;
    glewInit(); // only entry points beyond 1.1 depend on it; the answer is not needed
    return renderer;
}

Quick_GL_Draw::~Quick_GL_Draw() {
    // A creation that failed before the context leaves the thread's current context alone.
    if (glrc_ != nullptr) {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(glrc_);
    }
    if (dc_ != nullptr) {
        if (oldPen_ != nullptr) SelectObject(dc_, oldPen_);
        ReleaseDC(window_, dc_);
    }
    if (pen_ != nullptr) DeleteObject(pen_);
}

// ---- command channel ---------------------------------------------------------------------

std::intptr_t Quick_GL_Draw::Command(int code, void* data) {
    switch (code) {
    case 1:
        if (data != nullptr) BeginFrame(*static_cast<const RECT*>(data));
        return 0;
    case 2:
        EndFrame();
        return 0;
    case 3:
        if (data != nullptr) {
            glEnable(GL_LINE_STIPPLE);
            glEnable(GL_POLYGON_STIPPLE);
        } else {
            glDisable(GL_LINE_STIPPLE);
            glDisable(GL_POLYGON_STIPPLE);
        }
        return 0;
    case 4:
        if (data != nullptr) {
            const auto& pan = *static_cast<const quick::PanRecord*>(data);
            std::lock_guard lock(viewLock_);
            view_.PanBy(pan.dx, pan.dy);
        }
        return 0;
    case 5:
        if (data != nullptr) {
            const auto& zoom = *static_cast<const quick::ZoomRecord*>(data);
            std::lock_guard lock(viewLock_);
            view_.Zoom(zoom.x, zoom.y, zoom.delta);
        }
        return 0;
    case 6:
        return PickQuery(data);
    case 8:
        textBox_ = static_cast<QuickDraw::ITextBox*>(data);
        return 0;
    case 9:
        if (data != nullptr) {
            auto* box = static_cast<QuickDraw::ITextBox*>(data);
            // The box may still be set for drawing; it must not be drawn after this.
            if (textBox_ == box) textBox_ = nullptr;
            // Every box is made by the pick renderer of this module, as a Quick_TextBox.
            std::unique_ptr<Quick_TextBox> owned(static_cast<Quick_TextBox*>(box));
        }
        return 0;
    case 10:
        if (data == nullptr) return 0;
        return ScreenToWorld(*static_cast<Point2d*>(data)) ? 1 : 0;
    case 11:
        if (data != nullptr) {
            auto& p = *static_cast<Point2d*>(data);
            p = View().WorldToScreen(p);
        }
        return 0;
    case 12:
        DrawGrip(data);
        return 0;
    case 13:
        if (data != nullptr) *static_cast<double*>(data) = view_.pixelSize;
        return 0;
    case 14:
        if (data != nullptr) {
            std::lock_guard lock(viewLock_);
            view_.pixelSize = *static_cast<const double*>(data);
        }
        return 0;
    case 15:
        if (data != nullptr) *static_cast<Matrix44*>(data) = view_.view;
        return 0;
    case 16:
        if (data != nullptr) {
            std::lock_guard lock(viewLock_);
            view_.view = *static_cast<const Matrix44*>(data);
        }
        return 0;
    case 17:
        DrawImage(data);
        return 0;
    case 18:
        DrawSelectionWindow(data);
        return 0;
    case 19:
        if (data != nullptr) {
            std::lock_guard lock(viewLock_);
            view_.Fit(*static_cast<const Bound2d*>(data));
        }
        return 0;
    case 20:
        DrawSnapMarker(data);
        return 0;
    case 21:
        DrawRubberBand(data);
        return 0;
    case 22:
        if (data != nullptr) {
            std::lock_guard lock(viewLock_);
            view_.CentreOn(*static_cast<const Point2d*>(data));
        }
        return 0;
    case 100:
        return 1;
    default: // 7 (the end of a pick query) and every unlisted code
        return 0;
    }
}

// ---- frame and view ------------------------------------------------------------------------

quick::QuickView Quick_GL_Draw::View() const {
    std::lock_guard lock(viewLock_);
    return view_;
}

bool Quick_GL_Draw::ScreenToWorld(Point2d& p) const {
    return View().ScreenToWorld(p);
}

void Quick_GL_Draw::BeginFrame(const RECT& client) {
    textTag_ = 0;
    textBox_ = nullptr;
    {
        std::lock_guard lock(viewLock_);
        view_.SetViewport(client);
    }
    wglMakeCurrent(dc_, glrc_);
    glLoadIdentity();
    glViewport(client.left, client.top, static_cast<GLsizei>(view_.viewportWidth),
               static_cast<GLsizei>(view_.viewportHeight));
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(&view_.projection.m[0][0]);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(&view_.view.m[0][0]);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_MULTISAMPLE);
    glFrontFace(GL_CCW);
    glLineStipple(3, 0xAAAA);
    glPolygonStipple(HighlightStipple());
}

void Quick_GL_Draw::EndFrame() {
    glFlush();
    SwapBuffers(dc_);
    wglMakeCurrent(nullptr, nullptr);
}

std::intptr_t Quick_GL_Draw::PickQuery(const void* data) {
    if (data == nullptr) return 0;
    const auto& query = *static_cast<const quick::PickRecord*>(data);
    const quick::QuickView view = View();
    pick_.Reset(view.ViewportRect(), view.WorldToNormal(),
                RECT{query.left, query.top, query.right, query.bottom}, query.mode);
    return reinterpret_cast<std::intptr_t>(static_cast<QuickDraw::IRender*>(&pick_));
}

} // namespace sys
