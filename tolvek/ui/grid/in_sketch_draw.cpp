// ui::InSketchDraw: painting a kind-2 cell's sketch into the grid's helper.
#include "tolvek/ui/grid/in_sketch_draw.h"

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/grid/measure_rebar_sketch.h"
#include "tolvek/ui/grid/sketch_copy.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/gdi_composite.h"

namespace ui {

// Paints a cell's sketch, and single texts beside it, onto a helper that the caller lends. Draw
// and DrawText each build a short-lived composite that carries the hidden tag, so both leave out
// the value under edit. Translate moves the helper itself, so the shift outlasts the call and
// affects whatever is drawn on that helper next.
InSketchDraw::InSketchDraw(GdiPlusHelper* graphics, DataGridView* grid, int hiddenTag)
    : graphics_(graphics), grid_(grid), hiddenTag_(hiddenTag) {}

void InSketchDraw::Draw(const SketchVertex* vertices, int count, std::uint32_t colour, float width, int,
                        int decimals, std::uint8_t tagByte) {
    if (graphics_ == nullptr || grid_ == nullptr) return;
    const Gdiplus::Font* font = grid_->GetFont(0);
    if (font == nullptr) return;
    SketchCopy copy(vertices, count);
    SketchContext::GDI_Composite composite(graphics_, hiddenTag_);
    sys::DrawRebarSketch(&composite, colour, width, font, copy.Data(), copy.Count(), decimals, tagByte);
}

void InSketchDraw::Translate(float dx, float dy) {
    if (graphics_ != nullptr) graphics_->Translate(dx, dy);
}

int InSketchDraw::Measure(const SketchVertex* vertices, int count, float* xExtent) {
    const Gdiplus::Font* font = grid_ != nullptr ? grid_->GetFont(0) : nullptr;
    // Either argument may be null here: the sketch is still measured, though without a helper its
    // texts do not count.
    return sys::MeasureRebarSketch(vertices, count, graphics_, font, xExtent);
}

float InSketchDraw::GetDpi() {
    return graphics_ != nullptr ? graphics_->GetDpiY() : 96.0f;
}

void InSketchDraw::DrawText(const wchar_t* text, int length, std::uint32_t colour, float x, float y,
                            float angle, int align, int tag) {
    if (graphics_ == nullptr || grid_ == nullptr || text == nullptr || length <= 0) return;
    SketchContext::GDI_Composite composite(graphics_, hiddenTag_);
    composite.SetTag(tag);
    // Only the low bits count: a colour of 0xFF102030 is drawn as 0x102030, and an align of 0x16
    // becomes 6, which is far horizontally (2) and centred vertically (1).
    composite.DrawText(text, length, colour & 0xFFFFFFu, grid_->GetFont(0), x, y, angle, align & 0xF);
}

} // namespace ui
