// ui::InPickTextDraw: the picking sink of a kind-2 grid cell. Run through the table model's
// DrawSketch, it looks for one value text of the sketch - the one under a point, or the one
// with a wanted tag - and writes the first one found into the grid's value editor: its text,
// font index, position (plus the translation the sketch applied), angle, alignment and tag.
#pragma once

#include "tolvek/ui/grid/sketch_draw.h"

namespace ui {

class DataGridView;
class GdiPlusHelper;

class InPickTextDraw final : public SketchDraw {
public:
    enum Mode { kFindTag = 0, kPoint = 1 };

    // Point mode: (x, y) in unzoomed cell units from the cell's top-left corner.
    static InPickTextDraw AtPoint(DataGridView* grid, float x, float y);
    static InPickTextDraw ForTag(DataGridView* grid, int wantedTag);

    // The vertex list is turned into texts by the rebar sketch drawer, which comes with the
    // rebar sketch editor; until then no text is found from vertices.
    void Draw(const SketchVertex* vertices, int count, std::uint32_t colour, float width, int fontIndex,
              int decimals, std::uint8_t tagByte) override;
    // The pick point moves by (-dx, -dy), the accumulated offset by (dx, dy).
    void Translate(float dx, float dy) override;
    // 0 until the rebar sketch drawer measures vertex lists.
    int Measure(const SketchVertex* vertices, int count, float* xExtent) override;
    float GetDpi() override { return 96.0f; }

    // One text of the sketch as the drawing sink gets it (see InSketchDraw::DrawText), with
    // the grid font the value editor shows it in. Nothing once a text was found. In point
    // mode the text is measured with the grid's font 0 and hit when the point lies in its box
    // (the text's extent with 4 units of margin left and right and 2 above and below); in
    // tag mode it is hit when its tag is the wanted one.
    void DrawText(const wchar_t* text, int length, std::uint32_t colour, int fontIndex, float x, float y,
                  float angle, int align, int tag);

    bool Found() const { return found_; }

private:
    InPickTextDraw(Mode mode, DataGridView* grid, float x, float y, int wantedTag);
    bool Hits(const wchar_t* text, int length, float x, float y, float angle, int align) const;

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
