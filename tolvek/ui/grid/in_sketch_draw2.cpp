// ui::InSketchDraw2: measuring sketch cells and computing their bar lengths.
#include "tolvek/ui/grid/in_sketch_draw2.h"

#include <algorithm>

#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/grid/sketch_copy.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/measure_composite.h"
#include "tolvek/ui/sketch/sketch_length.h"

namespace ui {

// Measures sketches by drawing them into a composite that the caller owns, and can work out bar
// lengths on the way. The box is kept in that composite and not reset here, so it grows over
// successive calls until the caller reads it. DrawPlain serves callers that have a font but no
// grid.
InSketchDraw2::InSketchDraw2(DataGridView* grid, SketchContext::Measure_Composite* composite,
                             std::wstring* formula, int* accumulator, float diameter, const float* bendTable)
    : grid_(grid), composite_(composite), formula_(formula), accumulator_(accumulator), diameter_(diameter),
      bendTable_(bendTable) {}

void InSketchDraw2::Draw(const SketchVertex* vertices, int count, std::uint32_t colour, float width, int,
                         int decimals, std::uint8_t tagByte) {
    if (composite_ == nullptr) return;
    const SketchFont font = grid_ != nullptr ? grid_->GetFont(0) : nullptr;
    composite_->SetFont(font);
    SketchCopy copy(vertices, count);
    sys::DrawRebarSketch(composite_, colour, width, font, copy.Data(), copy.Count(), decimals, tagByte);
    if (formula_ == nullptr && accumulator_ == nullptr) return;
    // The text receives this sketch's formula; lengths add up in the accumulator.
    if (formula_ != nullptr) formula_->clear();
    // Runs on the copy after the drawer has been over it, so it sees the joint positions written
    // back there.
    const int length = SketchLength(copy.Data(), copy.Count(), diameter_, bendTable_, formula_);
    // Starting from 0, sketches of length 1200 and 800 leave 2000 here, while the formula text
    // holds only the second one's formula.
    if (accumulator_ != nullptr) *accumulator_ += length;
}

int InSketchDraw2::Measure(const SketchVertex* vertices, int count, float* xExtent) {
    if (composite_ == nullptr) return 0;
    SketchCopy copy(vertices, count);
    const SketchFont font = grid_ != nullptr ? grid_->GetFont(0) : nullptr;
    sys::DrawRebarSketch(composite_, 0, 2.0f, font, copy.Data(), copy.Count(), 0, 0);
    if (xExtent != nullptr) {
        xExtent[0] = composite_->minX;
        xExtent[1] = composite_->maxX;
    }
    const float width = composite_->maxX - composite_->minX;
    // The negated test also catches a NaN width, besides the empty box, whose maximum lies below
    // its minimum.
    if (!(width > 0)) return 0;
    // Adding 0.5 before the cut rounds to nearest; the cap stays under the int limit of
    // 2147483647, beyond which the conversion is undefined.
    return static_cast<int>(std::min(width / UiScale() + 0.5f, 2.0e9f));
}

void InSketchDraw2::DrawPlain(const SketchVertex* vertices, int count, SketchFont font, int decimals) {
    if (composite_ == nullptr) return;
    composite_->SetFont(font);
    SketchCopy copy(vertices, count);
    sys::DrawRebarSketch(composite_, 0, 2.0f, font, copy.Data(), copy.Count(), decimals, 0);
}

} // namespace ui
