// ui::SketchContext::GDI_Composite: paints a sketch through the toolkit's GDI+ drawing
// object, leaving out the texts of one tag (the value being edited) or all texts.
#pragma once

#include "tolvek/ui/sketch/sketch_composite.h"

namespace ui {

class GdiPlusHelper;

namespace SketchContext {

class GDI_Composite final : public Composite {
public:
    // Hides every text.
    static constexpr int kHideAllTexts = 0x7FFFFFFF;

    // graphics is not owned; hiddenTag 0 hides nothing.
    GDI_Composite(GdiPlusHelper* graphics, int hiddenTag) : graphics_(graphics), hiddenTag_(hiddenTag) {}

    void BeginPath() override;
    void StrokePath(std::uint32_t colour, float width) override;
    void PathLine(float x1, float y1, float x2, float y2, int tag) override;
    void PathArc(float cx, float cy, float r, float start, float sweep, int tag) override;
    void SetTag(int tag) override { currentTag_ = tag; }
    void DrawText(const wchar_t* text, int length, std::uint32_t colour, SketchFont font, float x, float y,
                  float angleDegrees, int align) override;
    void DrawLine(std::uint32_t colour, float width, float x1, float y1, float x2, float y2) override;
    void FillDot(std::uint32_t colour, float x, float y, float r) override;
    void DrawArc(std::uint32_t colour, float width, float x, float y, float r, float start,
                 float sweep) override;

private:
    GdiPlusHelper* graphics_;
    int hiddenTag_;
    int currentTag_ = 0;
    bool pathOpen_ = false;
};

} // namespace SketchContext
} // namespace ui
