// ui::SketchContext::Composite: the low-level target the rebar sketch drawer writes into.
// Painting, measuring and picking are each a Composite, so one drawer serves all three.
#pragma once

#include <cstdint>

namespace Gdiplus {
class Font;
}

namespace ui {

// The font of a sketch's texts: a GDI+ font of the grid or of the rebar list, only passed on.
using SketchFont = const Gdiplus::Font*;

namespace SketchContext {

// Coordinates are sketch units; path angles radians, text angles degrees; colours
// 0xAARRGGBB. The order of the operations is binding: composites are implemented and
// called across modules. Composites live on their caller's stack.
class Composite {
public:
    // A new bar path, dropping any unstroked one.
    virtual void BeginPath() = 0;
    // Draws the path collected since BeginPath and drops it.
    virtual void StrokePath(std::uint32_t colour, float width) = 0;
    virtual void PathLine(float x1, float y1, float x2, float y2, int tag) = 0;
    // The arc of the circle (cx, cy, r) from start over the signed sweep.
    virtual void PathArc(float cx, float cy, float r, float start, float sweep, int tag) = 0;
    // The tag of the texts that follow.
    virtual void SetTag(int tag) = 0;
    // A text anchored at (x, y), turned about the anchor; align bits 0-1 horizontal, 2-3
    // vertical (0 near, 1 centre, 2 far). Drawn opaque in the low 24 bits; a top byte 0x80
    // also puts an opaque white box behind it.
    virtual void DrawText(const wchar_t* text, int length, std::uint32_t colour, SketchFont font, float x,
                          float y, float angleDegrees, int align) = 0;
    // A line apart from the path.
    virtual void DrawLine(std::uint32_t colour, float width, float x1, float y1, float x2, float y2) = 0;
    virtual void FillDot(std::uint32_t colour, float x, float y, float r) = 0;
    // An arc of radius r whose circle's centre is (x - r, y - r).
    virtual void DrawArc(std::uint32_t colour, float width, float x, float y, float r, float start,
                         float sweep) = 0;

protected:
    Composite() = default;
    Composite(const Composite&) = default;
    Composite& operator=(const Composite&) = default;
    ~Composite() = default;
};

} // namespace SketchContext
} // namespace ui
