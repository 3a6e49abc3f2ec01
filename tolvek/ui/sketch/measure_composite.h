// ui::SketchContext::Measure_Composite: the bounding box of everything a sketch draws,
// texts included (measured with the drawing object and the font the sink set).
#pragma once

#include <cfloat>

#include "tolvek/ui/sketch/sketch_composite.h"

namespace ui {

class GdiPlusHelper;

namespace SketchContext {

class Measure_Composite final : public Composite {
public:
    // graphics measures the texts; not owned.
    explicit Measure_Composite(GdiPlusHelper* graphics) : graphics_(graphics) {}

    // The font texts are measured with; the font passed with a text is used without one.
    void SetFont(SketchFont font) { font_ = font; }

    void BeginPath() override {}
    void StrokePath(std::uint32_t, float) override {}
    void PathLine(float x1, float y1, float x2, float y2, int tag) override;
    // Grows by the whole circle.
    void PathArc(float cx, float cy, float r, float start, float sweep, int tag) override;
    void SetTag(int) override {}
    void DrawText(const wchar_t* text, int length, std::uint32_t colour, SketchFont font, float x, float y,
                  float angleDegrees, int align) override;
    void DrawLine(std::uint32_t colour, float width, float x1, float y1, float x2, float y2) override;
    void FillDot(std::uint32_t colour, float x, float y, float r) override;
    void DrawArc(std::uint32_t colour, float width, float x, float y, float r, float start,
                 float sweep) override;

    // Empty at first: minima at the largest float, maxima at the lowest. A sketch lying wholly
    // at negative coordinates (a hook drawn above the line before the shift) then measures from
    // its lowest to its highest point; maxima at the smallest positive float would stretch it
    // to 0. Readers test max > min before they take a size.
    float minX = FLT_MAX;
    float maxX = -FLT_MAX;
    float minY = FLT_MAX;
    float maxY = -FLT_MAX;

private:
    void Grow(float x, float y);

    GdiPlusHelper* graphics_;
    SketchFont font_ = nullptr;
};

} // namespace SketchContext
} // namespace ui
