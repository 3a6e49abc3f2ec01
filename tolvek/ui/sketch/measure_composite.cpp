// The bounding box of a sketch.
#include "tolvek/ui/sketch/measure_composite.h"

#include <cmath>

#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace ui::SketchContext {

// Reduces lines, arcs, dots and texts to extreme points and widens the box minX to maxY with them
// through Grow. Both ends of an axis are tested without an else, since the first point has to set
// minimum and maximum together. Pen widths are ignored, so a thick stroke can reach past the box.
void Measure_Composite::Grow(float x, float y) {
    if (x < minX) minX = x;
    if (x > maxX) maxX = x;
    if (y < minY) minY = y;
    if (y > maxY) maxY = y;
}

void Measure_Composite::PathLine(float x1, float y1, float x2, float y2, int) {
    Grow(x1, y1);
    Grow(x2, y2);
}

void Measure_Composite::PathArc(float cx, float cy, float r, float, float, int) {
    Grow(cx - r, cy - r);
    Grow(cx + r, cy + r);
}

void Measure_Composite::DrawText(const wchar_t* text, int length, std::uint32_t, SketchFont font, float x,
                                 float y, float angleDegrees, int align) {
    if (graphics_ == nullptr) return;
    float w = 0;
    float h = 0;
    graphics_->MeasureText(text, length, font_ != nullptr ? font_ : font, &w, &h);
    // A text without size must not pull the box out to its anchor.
    if (w == 0 || h == 0) return;
    const int horizontal = align & 3;
    const int vertical = (align >> 2) & 3;
    const float ox = horizontal == 1 ? -w / 2 : (horizontal == 2 ? -w : 0);
    const float oy = vertical == 1 ? -h / 2 : (vertical == 2 ? -h : 0);
    const float a = angleDegrees / 57.29578f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    const float corners[4][2] = {{ox, oy}, {ox + w, oy}, {ox + w, oy + h}, {ox, oy + h}};
    // The corners are turned about the anchor, not the box about its centre. A 40 by 10 text with
    // align 0 at (100, 100) and 90 degrees covers x 90 to 100 and y 100 to 140.
    for (const auto& p : corners)
        Grow(x + p[0] * c - p[1] * s, y + p[0] * s + p[1] * c);
}

void Measure_Composite::DrawLine(std::uint32_t, float, float x1, float y1, float x2, float y2) {
    Grow(x1, y1);
    Grow(x2, y2);
}

void Measure_Composite::FillDot(std::uint32_t, float x, float y, float r) {
    Grow(x - r, y - r);
    Grow(x + r, y + r);
}

void Measure_Composite::DrawArc(std::uint32_t, float, float x, float y, float r, float, float) {
    Grow(x - r, y - r);
    Grow(x + r, y + r);
}

} // namespace ui::SketchContext
