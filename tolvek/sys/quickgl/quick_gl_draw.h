// sys::Quick_GL_Draw: the window renderer of the quick sketch canvas, drawing with OpenGL
// (immediate mode) into the canvas window through a context of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/types.h"
#include "platform/wgl/wgl.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_pack_draw.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quickgl/quick_view.h"

namespace sys {

class Quick_TextBox;

// The host makes one for a canvas window when the canvas asks for it and destroys it when the
// canvas hands it back; it crosses into the plug-ins as a QuickDraw::IRender pointer only
// (handed out with release(), taken back by static_cast to Quick_GL_Draw into an owner).
//
// Life:  Create (context current, no frame) --> frames: command 1 ... command 2 (the context
//        is current only in between; every drawing operation needs one) --> destroyed.
// The view (pixel size, view matrix) outlives the frames and changes only by commands 4, 5,
// 14, 16, 19 and 22, all on the UI thread. The canvas's hover thread runs pick queries
// (commands 6, 7, 10, 11), which touch no OpenGL; the view is copied under a lock for them.
// Command codes: see quick_render.h; their records: quick_gl_records.h.
class Quick_GL_Draw final : public QuickDraw::IRender {
public:
    // Null for no window, or when the window has no device context or no pixel format can
    // be set on it.
    static std::unique_ptr<Quick_GL_Draw> Create(HWND window);
    Quick_GL_Draw(const Quick_GL_Draw&) = delete;
    Quick_GL_Draw& operator=(const Quick_GL_Draw&) = delete;
    // Releases the context, the pen made at creation and the device context.
    ~Quick_GL_Draw();

    std::intptr_t Command(int code, void* data) override;
    void PushMatrix() override;
    void PopMatrix() override;
    void Translate(double dx, double dy) override;
    void Rotate(double angle) override;
    void Scale(double sx, double sy) override;
    // 0x00RRGGBB; the bits above are ignored.
    void SetColor(int color) override;
    void SetItem(const void* item) override;
    void DrawLine(const Point2d& a, const Point2d& b) override;
    void DrawBulgePolyline(const PolyVertex* vertices, int count, double width,
                           bool closed) override;
    void DrawPolyline(const Point2d* points, int count, double width, bool closed) override;
    void DrawBulgeSegment(const Point2d& a, const Point2d& b, double bulge, double width) override;
    void DrawArc(const Point2d& centre, double radius, double startAngle, double sweep,
                 double width) override;
    void DrawCircle(const Point2d& centre, double radius) override;
    void FillCircle(const Point2d& centre, double radius) override;
    void SetTextKey(std::uint64_t key) override;
    QuickDraw::IRender* DrawText(const wchar_t* text, int length, const Point2d& position, double height,
                                 double angle, int alignment, double widthFactor) override;
    QuickDraw::IRender* DrawMText(const wchar_t* text, unsigned length, const Point2d* position,
                                  double height, double angle, int alignment, double widthFactor,
                                  double linePitch) override;
    double MeasureText(const wchar_t* text, double height, double widthFactor) override;

    HWND Window() const { return window_; }

private:
    Quick_GL_Draw() = default;
    // A copy of the view, as a hover thread may read it.
    quick::QuickView View() const;

    // ---- frame and view (quick_gl_draw.cpp) ----
    void BeginFrame(const RECT& client);
    void EndFrame();
    std::intptr_t PickQuery(const void* data);
    bool ScreenToWorld(Point2d& p) const;

    // ---- markers (quick_gl_markers.cpp) ----
    void DrawGrip(const void* data);
    void DrawImage(const void* data);
    void DrawSelectionWindow(const void* data);
    void DrawSnapMarker(const void* data);
    void DrawRubberBand(const void* data);
    double PixelSize() const { return view_.pixelSize; }

    // ---- texts (quick_gl_text.cpp) ----
    QuickDraw::IRender* Text(const wchar_t* text, const Point2d* position, double height, double angle,
                             int alignment, double widthFactor, double linePitch, bool multiLine);
    void DrawTextBoxOverlay(const Quick_TextBox& box);

    HWND window_ = nullptr;
    HDC dc_ = nullptr;
    HGLRC glrc_ = nullptr;
    HGDIOBJ pen_ = nullptr;
    HGDIOBJ oldPen_ = nullptr;
    std::intptr_t textTag_ = 0;
    QuickDraw::ITextBox* textBox_ = nullptr;
    // Written on the UI thread under the lock; the UI thread reads it without.
    quick::QuickView view_;
    mutable std::mutex viewLock_;
    Quick_Pack_Draw pick_;
};

} // namespace sys
