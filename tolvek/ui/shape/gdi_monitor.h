// ui::GdiMonitor: the shape canvas's painting sink. It draws the shapes through GDI+ into a
// back buffer of the control's window, one frame at a time, and adds the screen-space marks
// the control draws over them (grips, snap markers, tips).
//
// Index: gdi_monitor.cpp (frame, transform, pens, lines, arcs, fills, bars, dimensions,
// images), gdi_monitor_text.cpp (fonts, texts, SHX text), gdi_monitor_marks.cpp (check
// boxes, grips, snap markers, tips).
//
// Colour rules of every colour-taking operation: a top byte below 0x0A is made opaque; a
// colour then equal to the background is drawn in the inverted background (so the default
// white of schematic documents draws black on a white control). Highlight (a selected
// shape): strokes wider than one pixel get a trellis hatch in the colour over the
// background, thin strokes a {3, 3} dash; fills the hatch.
//
// y flip: with yUp every point reaching GDI+ has its y negated (arcs their angles, bulges
// their sign, texts their angle), so a document drawn y-up shows the right way round.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/windows.h"
#include "tolvek/sys/shx/shx_draw.h"
#include "tolvek/ui/shape/shape_monitor.h"

namespace ui {

class GdiMonitor final : public ShapeControl::Monitor {
public:
    // windowDc: the control window's DC, released to the window when the sink goes; every
    // frame takes the window's DC again (the one before is released), so that the frame
    // reaches the window as it is then. Flags bit 0: yUp.
    GdiMonitor(HWND window, HDC windowDc, std::uint32_t background, int flags);
    ~GdiMonitor();
    GdiMonitor(const GdiMonitor&) = delete;
    GdiMonitor& operator=(const GdiMonitor&) = delete;

    // ---- the frame ----
    // A back buffer of the size, cleared to the background; the graphics on it. The window's DC
    // is taken again first.
    void Begin(int width, int height);
    // Copies the back buffer to the window and frees it.
    void End();
    bool InFrame() const { return graphics_ != nullptr; }
    void SetAntiAlias(bool on);
    void SetHighlight(bool on) { highlight_ = on; }
    // The text of that number (counted from here) is left out; -1 draws all.
    void SetSkipText(int index);

    // ---- the view ----
    // {m11, m12, m21, m22, dx, dy}
    const float* Transform() const { return transform_; }
    void SetTransform(const float transform[6]);
    PointF ScreenToWorld(float x, float y) const;
    PointF WorldToScreen(PointF p) const;
    void Pan(float ddx, float ddy);
    void ZoomAt(float px, float py, float factor);
    bool YUp() const { return yUp_; }
    std::uint32_t Background() const { return background_; }
    HDC WindowDc() const { return windowDc_; }
    // During a frame: the frame's graphics.
    Gdiplus::Graphics* Graphics() const { return graphics_.get(); }
    int FrameWidth() const { return width_; }
    int FrameHeight() const { return height_; }

    // ---- screen-space marks (pixel sizes) ----
    void DrawGrip(const PointF* p, int kind);
    void DrawSnapMarker(const PointF* p, int kind);
    void DrawTip(const wchar_t* text, int length, int font, float x, float y);
    // A filled polygon (alternate fill) with the colour rules, y flip and highlight brush.
    void FillPolygon(const PointF* points, std::uint32_t count, std::uint32_t colour);

    // The closed or open figure of the bulged polyline; false (nothing added) for a null
    // list or fewer than two vertices.
    static bool BuildBulgePath(const BulgeVertex* vertices, std::uint32_t count, bool closed, bool yUp,
                               Gdiplus::GraphicsPath* path);

    // ---- the twenty operations ----
    int GetFont(const wchar_t* family, float height) override;
    void DrawLine(const PointF* from, const PointF* to, std::uint32_t colour, float width) override;
    void DrawBulgePolyline(const BulgeVertex* vertices, std::uint32_t count, std::uint32_t colour, float width,
                           bool closed) override;
    void DrawPolyline(const PointF* points, std::uint32_t count, std::uint32_t colour, float width,
                      bool closed) override;
    void DrawBulgeArc(const PointF* from, const PointF* to, float bulge, std::uint32_t colour,
                      float width) override;
    void DrawArc(const PointF* centre, float radius, float start, float sweep, std::uint32_t colour,
                 float width) override;
    void DrawCircle(const PointF* centre, float radius, std::uint32_t colour, float width) override;
    void FillCircle(const PointF* centre, float radius, std::uint32_t colour) override;
    void FillRect(float x, float y, float w, float h, std::uint32_t colour) override;
    void MeasureText(const wchar_t* text, int length, int font, float* size) override;
    void SetPartIndex(int) override {}
    void SetTextId(int) override {}
    void DrawText(const wchar_t* text, int length, const PointF* anchor, int font, float angle, int align,
                  std::uint32_t colour, float widthFactor) override;
    void DrawString(const wchar_t* text, const PointF* anchor, int font, float angle, int align,
                    std::uint32_t colour, float widthFactor) override;
    void DrawWidePolyline(const BulgeVertex* vertices, std::uint32_t count, int startHook, int endHook, float gap,
                          std::uint32_t colour, float width) override;
    void DrawDimension(const PointF* p1, const PointF* p2, const PointF* onLine, float angle,
                       const wchar_t* format, int font, const ShapeControl::DimStyle* style) override;
    void DrawCheckBox(const PointF* corner, float size, bool checked) override;
    void GetViewBounds(PointF* min, PointF* max) override;
    void DrawShxText(const wchar_t* text, float height, const PointF* anchor, float angle, int align,
                     std::uint32_t colour, float widthFactor) override;
    void DrawImage(Gdiplus::Image* image, float x, float y, float w, float h) override;

    // The stroke sink the host text style writes SHX glyphs into: lines from the pen
    // position, in the colour and width it was made with.
    class Shx_Draw final : public ShxDraw {
    public:
        Shx_Draw(GdiMonitor* monitor, std::uint32_t colour, float width)
            : monitor_(monitor), colour_(colour), width_(width) {}
        void BeginStroke(float x, float y) override { pen_ = PointF(x, y); }
        void EndStroke() override {}
        void LineTo(float x, float y) override;

    private:
        GdiMonitor* monitor_;
        std::uint32_t colour_;
        float width_;
        PointF pen_;
    };

    // The colour rules (public for the tests of the rules).
    std::uint32_t NormalColour(std::uint32_t colour) const;
    // The width rule: pixels (negative) to sink units.
    float SinkWidth(float width) const;
    // The pen of a stroke under the highlight rules.
    std::unique_ptr<Gdiplus::Pen> MakePen(std::uint32_t colour, float width) const;

private:
    std::unique_ptr<Gdiplus::Brush> MakeFillBrush(std::uint32_t colour) const;
    float Y(float y) const { return yUp_ ? -y : y; }
    // Counts the text for the skip; true when it is the one left out.
    bool SkipThisText();
    void FreeFrame();
    void RefreshWindowDc();

    HWND window_ = nullptr;
    HDC windowDc_ = nullptr;
    HDC memoryDc_ = nullptr;
    HBITMAP backBuffer_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    float transform_[6] = {1, 0, 0, 1, 0, 0};
    std::uint32_t background_ = 0xFF000000u;
    std::unique_ptr<Gdiplus::Graphics> graphics_;
    bool yUp_ = false;
    bool highlight_ = false;
    int skipIndex_ = -1;
    int textCounter_ = 0;
};

} // namespace ui
