// InSketchDraw: the host's sketch sink that paints bar sketches on a GDI+ surface (a page of
// the printed rebar list or a window), and on request writes each sketch's length formula
// and cut length.
#pragma once

#include <string>

#include "host/quantity/sketch_length_rules.h"
#include "tolvek/ui/grid/sketch_draw.h"
#include "tolvek/ui/sketch/sketch_composite.h"

namespace ui {
class GdiPlusHelper;
}

class InSketchDraw final : public ui::SketchDraw {
public:
    // Nothing is owned; lengthText and length may be null. The length is only produced with
    // a length text and an open document, and each sketch replaces the last one's.
    InSketchDraw(ui::GdiPlusHelper* surface, ui::SketchFont font, float diameter, std::wstring* lengthText,
                 int* length, SketchLengthRulesSource rules = ActiveSketchLengthRules);

    void Draw(const ui::SketchVertex* vertices, int count, std::uint32_t colour, float width, int fontIndex,
              int decimals, std::uint8_t tagByte) override;
    void Translate(float dx, float dy) override;
    int Measure(const ui::SketchVertex* vertices, int count, float* xExtent) override;
    float GetDpi() override;

private:
    ui::GdiPlusHelper* surface_;
    ui::SketchFont font_;
    float diameter_;
    std::wstring* lengthText_;
    int* length_;
    SketchLengthRulesSource rules_;
};
