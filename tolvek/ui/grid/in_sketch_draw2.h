// ui::InSketchDraw2: the measuring sink of sketch cells. A table model's DrawSketch draws
// into its measuring composite, which grows a box over everything the sketch draws, texts
// included; given a formula text or a length accumulator it also computes the bar's length
// from each sketch drawn (ui::SketchLength), writing the formula into the text and adding
// the length to the accumulator.
#pragma once

#include <string>

#include "tolvek/ui/grid/sketch_draw.h"
#include "tolvek/ui/sketch/sketch_composite.h"

namespace ui {

class DataGridView;

namespace SketchContext {
class Measure_Composite;
}

class InSketchDraw2 final : public SketchDraw {
public:
    // grid: the fonts (may be none for the plain entry); composite: where the box grows;
    // formula, accumulator and bendTable (seven factors) are optional. Nothing is owned.
    InSketchDraw2(DataGridView* grid, SketchContext::Measure_Composite* composite, std::wstring* formula,
                  int* accumulator, float diameter, const float* bendTable);

    // Texts measured with the grid's font 0; then the length, when asked for.
    void Draw(const SketchVertex* vertices, int count, std::uint32_t colour, float width, int fontIndex,
              int decimals, std::uint8_t tagByte) override;
    // A measure does not move.
    void Translate(float, float) override {}
    // Draws the vertices with colour 0 and width 2 and answers the box's width so far (0 when
    // negative) in 96-DPI units of the screen, rounded; extent receives its minimum and
    // maximum x, then its minimum and maximum y.
    int Measure(const SketchVertex* vertices, int count, float* xExtent) override;
    float GetDpi() override { return 96.0f; }

    // The plain entry: texts measured with the given font, colour 0, width 2, tag byte 0,
    // and no length.
    void DrawPlain(const SketchVertex* vertices, int count, SketchFont font, int decimals);

private:
    DataGridView* grid_;
    SketchContext::Measure_Composite* composite_;
    std::wstring* formula_;
    int* accumulator_;
    float diameter_;
    const float* bendTable_;
};

} // namespace ui
