// ui::InSketchOutDataDraw: the sink through which a table hands a sketch cell to the sketch
// editor. It draws nothing: the vertex array goes to the editor and the centring offset is
// kept for the editor's view.
#pragma once

#include "tolvek/ui/grid/sketch_draw.h"
#include "tolvek/ui/sketch/sketch_geometry.h"

namespace ui {

class DataGridView;
class SketchEditControl;

class InSketchOutDataDraw final : public SketchDraw {
public:
    // Neither is owned; the grid gives its font 0 to the editor's texts.
    InSketchOutDataDraw(DataGridView* grid, SketchEditControl* editor) : grid_(grid), editor_(editor) {}

    void Draw(const SketchVertex* vertices, int count, std::uint32_t colour, float width, int fontIndex,
              int decimals, std::uint8_t tagByte) override;
    // Replaces the offset (it is not added up).
    void Translate(float dx, float dy) override { offset_ = {dx, dy}; }
    int Measure(const SketchVertex*, int, float*) override { return 0; }
    float GetDpi() override { return 96; }

    Vec2f Offset() const { return offset_; }

private:
    DataGridView* grid_;
    SketchEditControl* editor_;
    Vec2f offset_;
};

} // namespace ui
