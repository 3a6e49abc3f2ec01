// ui::InPickTextDraw: the picking sink of a kind-2 grid cell. Run through the table model's
// DrawSketch, it looks for one value text of the sketch - the one under a point, or the first
// of a wanted tag's kind from the tag's index on - and writes the first one found into the
// grid's value editor: its text, colour, font index, position (plus the translation the
// model applied), angle, alignment and tag.
#pragma once

#include "tolvek/ui/grid/sketch_draw.h"

namespace ui {

class DataGridView;
class GdiPlusHelper;

namespace SketchContext {
class PickText_Composite;
}

class InPickTextDraw final : public SketchDraw {
public:
    enum Mode { kFindTag = 0, kPoint = 1 };

    // Point mode: (x, y) in unzoomed cell units from the cell's top-left corner.
    static InPickTextDraw AtPoint(DataGridView* grid, float x, float y);
    static InPickTextDraw ForTag(DataGridView* grid, int wantedTag);

    // Nothing once a value was found. The texts are measured on the grid window's device
    // context with the grid's font 0; nothing without that font.
    void Draw(const SketchVertex* vertices, int count, std::uint32_t colour, float width, int fontIndex,
              int decimals, std::uint8_t tagByte) override;
    // The pick point moves by (-dx, -dy), the accumulated offset by (dx, dy).
    void Translate(float dx, float dy) override;
    // sys::MeasureRebarSketch on the grid window's device context with the grid's font 0.
    int Measure(const SketchVertex* vertices, int count, float* xExtent) override;
    float GetDpi() override { return 96.0f; }

    // One text that the table model draws itself (see InSketchDraw::DrawText), tested as the
    // sketch's own texts are, with the grid font the value editor is to show it in.
    void DrawText(const wchar_t* text, int length, std::uint32_t colour, int fontIndex, float x, float y,
                  float angle, int align, int tag);

    bool Found() const { return found_; }

private:
    InPickTextDraw(Mode mode, DataGridView* grid, float x, float y, int wantedTag);
    // Runs draw on a pick composite over the grid window's device context and hands a found
    // text to the editor.
    template <class DrawInto> void Pick(int fontIndex, DrawInto draw);
    void Keep(const SketchContext::PickText_Composite& found, int fontIndex);

    Mode mode_;
    DataGridView* grid_;
    float pickX_;
    float pickY_;
    float offsetX_ = 0;
    float offsetY_ = 0;
    int wantedTag_;
    bool found_ = false;
};

} // namespace ui
