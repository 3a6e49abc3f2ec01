// ui::InSketchDraw: the painting sink of a kind-2 grid cell. It paints the sketch through a
// GDI+ composite into the grid's helper (already moved to the cell and scaled by the zoom)
// with the grid's font 0, leaving out the value that the grid's value editor is showing.
#pragma once

#include "tolvek/ui/grid/sketch_draw.h"

namespace ui {

class DataGridView;
class GdiPlusHelper;

class InSketchDraw final : public SketchDraw {
public:
    // hiddenTag: the tag of the value being edited in this cell, 0 for none.
    InSketchDraw(GdiPlusHelper* graphics, DataGridView* grid, int hiddenTag);

    // Nothing without a helper, a grid or its font 0.
    void Draw(const SketchVertex* vertices, int count, std::uint32_t colour, float width, int fontIndex,
              int decimals, std::uint8_t tagByte) override;
    // Moves the helper's world transform.
    void Translate(float dx, float dy) override;
    // sys::MeasureRebarSketch with the helper and the grid's font 0.
    int Measure(const SketchVertex* vertices, int count, float* xExtent) override;
    // The helper's vertical resolution.
    float GetDpi() override;

    // One text that the table model draws itself beside its sketch, as the sketch's own texts
    // are drawn: anchored at (x, y) in the sink's current frame, turned by angle degrees
    // about the anchor, aligned by align (bits 0-1 horizontal, bits 2-3 vertical: 0 near,
    // 1 centre, 2 far), drawn opaque in the colour's low 24 bits. The text whose tag is the
    // hidden tag is left out.
    void DrawText(const wchar_t* text, int length, std::uint32_t colour, float x, float y, float angle,
                  int align, int tag);

    int HiddenTag() const { return hiddenTag_; }

private:
    GdiPlusHelper* graphics_;
    DataGridView* grid_;
    int hiddenTag_;
};

} // namespace ui
