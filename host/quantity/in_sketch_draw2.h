// InSketchDraw2: the host's measuring sketch sink. Sketches drawn into it grow the extent of
// a measuring composite and, on request, add their cut lengths up (for a bar drawn in
// several lines, the whole bar's length).
#pragma once

#include <string>

#include "host/quantity/sketch_length_rules.h"
#include "tolvek/ui/grid/sketch_draw.h"
#include "tolvek/ui/sketch/sketch_composite.h"

namespace ui {
class GdiPlusHelper;
namespace SketchContext {
class Measure_Composite;
}
} // namespace ui

class InSketchDraw2 final : public ui::SketchDraw {
public:
    // composite (may be null) collects the extent; surface measures texts for Measure. Nothing
    // is owned; lengthText and length may be null. Lengths need a length text and an open
    // document, and each sketch adds to the length.
    InSketchDraw2(ui::SketchContext::Measure_Composite* composite, ui::GdiPlusHelper* surface, ui::SketchFont font,
                  float diameter, std::wstring* lengthText, int* length,
                  SketchLengthRulesSource rules = ActiveSketchLengthRules);

    void Draw(const ui::SketchVertex* vertices, int count, std::uint32_t colour, float width, int fontIndex,
              int decimals, std::uint8_t tagByte) override;
    // A measure has no origin to move; the measuring chain never asks. Throws "err".
    void Translate(float dx, float dy) override;
    int Measure(const ui::SketchVertex* vertices, int count, float* xExtent) override;
    float GetDpi() override { return 96.0f; }

private:
    ui::SketchContext::Measure_Composite* composite_;
    ui::GdiPlusHelper* surface_;
    ui::SketchFont font_;
    float diameter_;
    std::wstring* lengthText_;
    int* length_;
    SketchLengthRulesSource rules_;
};
