// ui::InSketchDraw: painting a kind-2 cell's sketch texts into the grid's helper.
#include "tolvek/ui/grid/in_sketch_draw.h"

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/data_grid_view.h"

namespace ui {

InSketchDraw::InSketchDraw(GdiPlusHelper* graphics, DataGridView* grid, int hiddenTag)
    : graphics_(graphics), grid_(grid), hiddenTag_(hiddenTag) {}

void InSketchDraw::Draw(const SketchVertex*, int, std::uint32_t, float, int, int, std::uint8_t) {}

void InSketchDraw::Translate(float dx, float dy) {
    if (graphics_ != nullptr) graphics_->Translate(dx, dy);
}

int InSketchDraw::Measure(const SketchVertex*, int, float* xExtent) {
    if (xExtent != nullptr) xExtent[0] = xExtent[1] = 0;
    return 0;
}

float InSketchDraw::GetDpi() {
    return graphics_ != nullptr ? graphics_->GetDpiY() : 96.0f;
}

void InSketchDraw::DrawText(const wchar_t* text, int length, std::uint32_t colour, float x, float y,
                            float angle, int align, int tag) {
    if (graphics_ == nullptr || grid_ == nullptr || text == nullptr || length <= 0) return;
    if (hiddenTag_ != 0 && tag == hiddenTag_) return;
    const auto state = graphics_->SaveState();
    graphics_->Translate(x, y);
    if (angle != 0) graphics_->Rotate(angle);
    graphics_->SetFillColor(colour & 0xFFFFFFu);
    graphics_->SetTextAlign(align & 0xF);
    graphics_->DrawTextAt(text, length, grid_->GetFont(0), 0, 0);
    graphics_->RestoreState(state);
}

} // namespace ui
