// ui::InPickTextDraw: finding the sketch value under a point, or by its tag, for the grid's
// value editor.
#include "tolvek/ui/grid/in_pick_text_draw.h"

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/grid/measure_rebar_sketch.h"
#include "tolvek/ui/grid/sketch_copy.h"
#include "tolvek/ui/grid/text_box_view.h"
#include "tolvek/ui/grid/window_dc.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/pick_text_composite.h"

namespace ui {

// Looks for one text among those a table model draws and copies the first hit into the grid's text
// editor. Draw and DrawText both go through Pick, which builds a fresh composite on the window's
// device context, lets it run over the texts and passes a hit to Keep. Translate shifts the pick
// point and the offset between those calls, so it has to come before the drawing it applies to.
// Once found_ is set it stays set, so a sink serves a single search.
InPickTextDraw::InPickTextDraw(Mode mode, DataGridView* grid, float x, float y, int wantedTag)
    : mode_(mode), grid_(grid), pickX_(x), pickY_(y), wantedTag_(wantedTag) {}

InPickTextDraw InPickTextDraw::AtPoint(DataGridView* grid, float x, float y) {
    return InPickTextDraw(kPoint, grid, x, y, 0);
}

InPickTextDraw InPickTextDraw::ForTag(DataGridView* grid, int wantedTag) {
    return InPickTextDraw(kFindTag, grid, 0, 0, wantedTag);
}

template <class DrawInto> void InPickTextDraw::Pick(int fontIndex, DrawInto draw) {
    if (found_ || grid_ == nullptr) return;
    const Gdiplus::Font* font = grid_->GetFont(0);
    if (font == nullptr) return;
    WindowDc dc(grid_->Hwnd());
    const float point[2] = {pickX_, pickY_};
    // The composite's measuring helper lives on the device context, so it goes first.
    SketchContext::PickText_Composite composite(dc.Get(), font, point, wantedTag_, mode_);
    draw(composite, font);
    // Any other state leaves the editor's contents as they were and lets the next draw go on
    // searching.
    if (composite.State() == SketchContext::PickText_Composite::kText) Keep(composite, fontIndex);
}

void InPickTextDraw::Keep(const SketchContext::PickText_Composite& found, int fontIndex) {
    DataGridView::TextBoxView& editor = grid_->GetTextBoxView();
    editor.text = found.text;
    editor.colour = found.colour;
    editor.fontIndex = fontIndex;
    // The composite works in the translated frame; adding the offset brings the position back to
    // the frame the pick started in.
    editor.positionX = found.x + offsetX_;
    editor.positionY = found.y + offsetY_;
    editor.angle = found.angle;
    editor.format = found.align & 0xF;
    editor.tag = found.tag;
    found_ = true;
}

void InPickTextDraw::Draw(const SketchVertex* vertices, int count, std::uint32_t colour, float width,
                          int fontIndex, int decimals, std::uint8_t tagByte) {
    Pick(fontIndex, [&](SketchContext::PickText_Composite& composite, const Gdiplus::Font* font) {
        SketchCopy copy(vertices, count);
        sys::DrawRebarSketch(&composite, colour, width, font, copy.Data(), copy.Count(), decimals, tagByte);
    });
}

void InPickTextDraw::Translate(float dx, float dy) {
    // With a pick at (50, 30), Translate(10, 5) leaves (40, 25) to test and an offset of (10, 5);
    // a text found at (38, 20) is then kept at (48, 25).
    pickX_ -= dx;
    pickY_ -= dy;
    offsetX_ += dx;
    offsetY_ += dy;
}

int InPickTextDraw::Measure(const SketchVertex* vertices, int count, float* xExtent) {
    if (grid_ == nullptr) return sys::MeasureRebarSketch(vertices, count, nullptr, nullptr, xExtent);
    WindowDc dc(grid_->Hwnd());
    if (dc.Get() == nullptr) return sys::MeasureRebarSketch(vertices, count, nullptr, nullptr, xExtent);
    GdiPlusHelper graphics(dc.Get());
    return sys::MeasureRebarSketch(vertices, count, &graphics, grid_->GetFont(0), xExtent);
}

void InPickTextDraw::DrawText(const wchar_t* text, int length, std::uint32_t colour, int fontIndex, float x,
                              float y, float angle, int align, int tag) {
    if (text == nullptr || length <= 0) return;
    Pick(fontIndex, [&](SketchContext::PickText_Composite& composite, const Gdiplus::Font* font) {
        // The tag is set before the text is drawn, so that the composite knows it while testing
        // that text.
        composite.SetTag(tag);
        composite.DrawText(text, length, colour, font, x, y, angle, align & 0xF);
    });
}

} // namespace ui
