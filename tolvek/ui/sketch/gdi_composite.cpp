// Painting a sketch through GDI+.
#include "tolvek/ui/sketch/gdi_composite.h"

#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace ui::SketchContext {

// Forwards the drawing calls of a sketch to the GDI+ drawing object it was given. Path pieces are
// collected between BeginPath and StrokePath; outside that pair pathOpen_ is false and they are
// dropped. A text is drawn or left out according to the tag last set, so SetTag has to come before
// the text it belongs to.
void GDI_Composite::BeginPath() {
    graphics_->BeginPath();
    pathOpen_ = true;
}

void GDI_Composite::StrokePath(std::uint32_t colour, float width) {
    if (!pathOpen_) return;
    graphics_->SetPen(colour, width);
    graphics_->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    graphics_->DrawPath();
    // Antialiasing is switched on for the path stroke and put back here, before later lines and
    // dots are drawn.
    graphics_->SetSmoothingMode(Gdiplus::SmoothingModeDefault);
    graphics_->FreePath();
    pathOpen_ = false;
}

void GDI_Composite::PathLine(float x1, float y1, float x2, float y2, int) {
    if (pathOpen_) graphics_->PathAddLine(x1, y1, x2, y2);
}

void GDI_Composite::PathArc(float cx, float cy, float r, float start, float sweep, int) {
    if (pathOpen_) graphics_->PathAddArc(cx, cy, r, start, sweep);
}

void GDI_Composite::DrawText(const wchar_t* text, int length, std::uint32_t colour, SketchFont font, float x,
                             float y, float angleDegrees, int align) {
    // With hiddenTag_ 0 the test fails at once, so untagged texts, whose tag is also 0, are still
    // drawn.
    if (hiddenTag_ != 0 && (hiddenTag_ == currentTag_ || hiddenTag_ == kHideAllTexts)) return;
    graphics_->SetTextAlign(align);
    const Gdiplus::GraphicsState state = graphics_->SaveState();
    graphics_->Translate(x, y);
    graphics_->Rotate(angleDegrees);
    // A top byte of 0x80 asks for a white box behind the text. It is filled after the rotation, so
    // it turns with the text.
    if ((colour >> 24) == 0x80) {
        float w = 0;
        float h = 0;
        graphics_->MeasureText(text, length, font, &w, &h);
        // Align 5 centres both ways: a 40 by 12 text gets ox -20 and oy -6.
        const int horizontal = align & 3;
        const int vertical = (align >> 2) & 3;
        const float ox = horizontal == 1 ? -w / 2 : (horizontal == 2 ? -w : 0);
        const float oy = vertical == 1 ? -h / 2 : (vertical == 2 ? -h : 0);
        graphics_->SetFillColor(0xFFFFFF);
        graphics_->FillRectangle(ox, oy, w, h);
    }
    graphics_->SetFillColor(colour & 0xFFFFFF);
    graphics_->DrawTextAt(text, length, font, 0, 0);
    graphics_->RestoreState(state);
}

void GDI_Composite::DrawLine(std::uint32_t colour, float width, float x1, float y1, float x2, float y2) {
    graphics_->SetPen(colour, width);
    graphics_->DrawLine(x1, y1, x2, y2);
}

void GDI_Composite::FillDot(std::uint32_t colour, float x, float y, float r) {
    graphics_->SetFillColor(colour);
    graphics_->FillCircle(x, y, r);
}

// The radius is taken off x and y here, so DrawRingSketch passes cx + r, cy + r to have cx, cy
// arrive.
void GDI_Composite::DrawArc(std::uint32_t colour, float width, float x, float y, float r, float start,
                            float sweep) {
    graphics_->SetPen(colour, width);
    graphics_->DrawArc(x - r, y - r, r, start, sweep);
}

} // namespace ui::SketchContext
