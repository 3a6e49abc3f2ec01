// ui::InPickTextDraw: finding the sketch value under a point, or by its tag, for the grid's
// value editor.
#include "tolvek/ui/grid/in_pick_text_draw.h"

#include <cmath>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/grid/text_box_view.h"

namespace ui {

InPickTextDraw::InPickTextDraw(Mode mode, DataGridView* grid, float x, float y, int wantedTag)
    : mode_(mode), grid_(grid), pickX_(x), pickY_(y), wantedTag_(wantedTag) {}

InPickTextDraw InPickTextDraw::AtPoint(DataGridView* grid, float x, float y) {
    return InPickTextDraw(kPoint, grid, x, y, 0);
}

InPickTextDraw InPickTextDraw::ForTag(DataGridView* grid, int wantedTag) {
    return InPickTextDraw(kFindTag, grid, 0, 0, wantedTag);
}

void InPickTextDraw::Draw(const SketchVertex*, int, std::uint32_t, float, int, int, std::uint8_t) {}

void InPickTextDraw::Translate(float dx, float dy) {
    pickX_ -= dx;
    pickY_ -= dy;
    offsetX_ += dx;
    offsetY_ += dy;
}

int InPickTextDraw::Measure(const SketchVertex*, int, float* xExtent) {
    if (xExtent != nullptr) xExtent[0] = xExtent[1] = 0;
    return 0;
}

bool InPickTextDraw::Hits(const wchar_t* text, int length, float x, float y, float angle, int align) const {
    // Measured on the grid window's device context, as the editor that opens will draw it.
    HWND window = grid_->Hwnd();
    HDC dc = GetDC(window);
    if (dc == nullptr) return false;
    float w = 0;
    float h = 0;
    {
        GdiPlusHelper graphics(dc);
        graphics.MeasureText(text, length, grid_->GetFont(0), &w, &h);
    }
    ReleaseDC(window, dc);

    float lx = pickX_ - x;
    float ly = pickY_ - y;
    if (angle != 0) {
        const float a = -angle / 57.29578f;
        const float rx = lx * std::cos(a) - ly * std::sin(a);
        const float ry = lx * std::sin(a) + ly * std::cos(a);
        lx = rx;
        ly = ry;
    }
    const int horizontal = align & 3;
    const int vertical = (align >> 2) & 3;
    const float ox = horizontal == 1 ? -w / 2 : horizontal == 2 ? -w : 0.0f;
    const float oy = vertical == 1 ? -h / 2 : vertical == 2 ? -h : 0.0f;
    return lx >= ox - 4 && lx <= ox + w + 4 && ly >= oy - 2 && ly <= oy + h + 2;
}

void InPickTextDraw::DrawText(const wchar_t* text, int length, std::uint32_t, int fontIndex, float x, float y,
                              float angle, int align, int tag) {
    if (found_ || grid_ == nullptr || text == nullptr || length < 0) return;
    const bool hit = mode_ == kFindTag ? tag == wantedTag_ : Hits(text, length, x, y, angle, align);
    if (!hit) return;
    DataGridView::TextBoxView& editor = grid_->GetTextBoxView();
    editor.text.assign(text, static_cast<std::size_t>(length));
    editor.fontIndex = fontIndex;
    editor.positionX = x + offsetX_;
    editor.positionY = y + offsetY_;
    editor.angle = angle;
    editor.format = align & 0xF;
    editor.tag = tag;
    found_ = true;
}

} // namespace ui
