// ui::ShapeControl::Monitor: the drawing sink every shape of the shape canvas draws into.
// The same drawing code paints (ui::GdiMonitor) and measures, picks and snaps
// (ui::PackMonitor), decided by the sink it is handed. The slot order is shared with the
// plug-ins' shapes: add nothing in between.
//
// Units: sink units (the document units of the control) as 32-bit floats; angles radians;
// colours 0xAARRGGBB. A negative width counts pixels (-2: two pixels), a positive one sink
// units, 0 the thinnest line.
#pragma once

#include <cstdint>

#include "tolvek/ui/shape/shape_control.h"

namespace ui {

// What DrawDimension reads, ten 32-bit fields in this order.
struct ShapeControl::DimStyle {
    std::uint32_t lineColour = 0;
    std::uint32_t extColour = 0;
    std::uint32_t textColour = 0;
    // End mark: 1 oblique tick, 3 closed arrow head, anything else none.
    std::int32_t markKind = 0;
    float markSize = 0;
    float extGap = 0;      // between a measured point and its extension line
    float textGap = 0;     // of the value text from the dimension line
    float extBeyond = 0;   // extension lines past the dimension line
    float lineBeyond = 0;  // dimension line past the extension lines
    float textWidthFactor = 1;
};
static_assert(sizeof(ShapeControl::DimStyle) == 40, "ten 32-bit fields");

class ShapeControl::Monitor {
public:
    // 1: the 1-based index of a font of the process-wide cache. "$" before the family asks
    // for bold, "#" italic, "%" underline; the height is in sink units.
    virtual int GetFont(const wchar_t* family, float height) = 0;
    // 2
    virtual void DrawLine(const PointF* from, const PointF* to, std::uint32_t colour, float width) = 0;
    // 3
    virtual void DrawBulgePolyline(const BulgeVertex* vertices, std::uint32_t count, std::uint32_t colour,
                                   float width, bool closed) = 0;
    // 4
    virtual void DrawPolyline(const PointF* points, std::uint32_t count, std::uint32_t colour, float width,
                              bool closed) = 0;
    // 5: the arc between two points with a bulge.
    virtual void DrawBulgeArc(const PointF* from, const PointF* to, float bulge, std::uint32_t colour,
                              float width) = 0;
    // 6: sweep signed, towards growing angles when positive.
    virtual void DrawArc(const PointF* centre, float radius, float start, float sweep, std::uint32_t colour,
                         float width) = 0;
    // 7, 8, 9
    virtual void DrawCircle(const PointF* centre, float radius, std::uint32_t colour, float width) = 0;
    virtual void FillCircle(const PointF* centre, float radius, std::uint32_t colour) = 0;
    virtual void FillRect(float x, float y, float w, float h, std::uint32_t colour) = 0;
    // 10: size[0] width, size[1] height; (0, 0) when nothing can be measured.
    virtual void MeasureText(const wchar_t* text, int length, int font, float* size) = 0;
    // 11: the part of the shape drawn next (a pick sink reports the part hit).
    virtual void SetPartIndex(int index) = 0;
    // 12: the value id of the next text or check box; 0 is not editable.
    virtual void SetTextId(int id) = 0;
    // 13: align bits 0-1 horizontal (0 left, 1 centre, 2 right), bits 2-3 vertical (0 on the
    // +y side of the anchor, 4 centred, 8 on the -y side).
    virtual void DrawText(const wchar_t* text, int length, const PointF* anchor, int font, float angle, int align,
                          std::uint32_t colour, float widthFactor) = 0;
    // 14: DrawText of a zero-terminated text.
    virtual void DrawString(const wchar_t* text, const PointF* anchor, int font, float angle, int align,
                            std::uint32_t colour, float widthFactor) = 0;
    // 15: a bar drawn as one line around the polyline at the distance width / 2 + gap, with
    // end hooks.
    virtual void DrawWidePolyline(const BulgeVertex* vertices, std::uint32_t count, int startHook, int endHook,
                                  float gap, std::uint32_t colour, float width) = 0;
    // 16: the dimension of p1-p2 along the angle, its line through onLine; format holds one
    // %d (null: "%d").
    virtual void DrawDimension(const PointF* p1, const PointF* p2, const PointF* onLine, float angle,
                               const wchar_t* format, int font, const DimStyle* style) = 0;
    // 17: the box covers [x, x + size] x [y, y + size] in world terms.
    virtual void DrawCheckBox(const PointF* corner, float size, bool checked) = 0;
    // 18: the visible area in sink coordinates.
    virtual void GetViewBounds(PointF* min, PointF* max) = 0;
    // 19: SHX vector text; a negative align draws the text raw (no %% codes expanded).
    virtual void DrawShxText(const wchar_t* text, float height, const PointF* anchor, float angle, int align,
                             std::uint32_t colour, float widthFactor) = 0;
    // 20
    virtual void DrawImage(Gdiplus::Image* image, float x, float y, float w, float h) = 0;

protected:
    // Sinks are made and destroyed by their own type.
    ~Monitor() = default;
};

} // namespace ui
