/*
 * Runs sketches through the same drawer as a painting sink, but into a composite that gathers
 * their extent. Draw also works out cut lengths, and does so even without a composite. The extent
 * and the running length live with the caller and build up over successive Draw calls.
 */
#include "host/quantity/in_sketch_draw2.h"

#include "tolvek/ui/grid/measure_rebar_sketch.h"
#include "tolvek/ui/grid/sketch_copy.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/measure_composite.h"
#include "tolvek/ui/sketch/sketch_length.h"

InSketchDraw2::InSketchDraw2(ui::SketchContext::Measure_Composite* composite, ui::GdiPlusHelper* surface,
                             ui::SketchFont font, float diameter, std::wstring* lengthText, int* length,
                             SketchLengthRulesSource rules)
    : composite_(composite), surface_(surface), font_(font), diameter_(diameter), lengthText_(lengthText),
      length_(length), rules_(rules) {}

void InSketchDraw2::Draw(const ui::SketchVertex* vertices, int count, std::uint32_t colour, float width, int,
                         int decimals, std::uint8_t tagByte) {
    ui::SketchCopy copy(vertices, count);
    if (composite_ && copy.Count() > 0) {
        composite_->SetFont(font_);
        sys::DrawRebarSketch(composite_, colour, width, font_, copy.Data(), copy.Count(), decimals, tagByte);
    }
    if (!lengthText_)
        return;
    const SketchLengthRules rules = rules_ ? rules_() : SketchLengthRules{};
    if (!rules.documentOpen)
        return;
    lengthText_->clear();
    const int cut = ui::SketchLength(vertices, count, diameter_, rules.bendTable.data(), lengthText_);
    // Adds to what the caller's integer already holds, so it must be set beforehand: from 0,
    // sketches of 1200 and 800 leave 2000. The text was cleared above and covers the last sketch
    // alone.
    if (length_)
        *length_ += cut;
}

// Throws a string literal, which a handler for std::exception does not catch.
void InSketchDraw2::Translate(float, float) { throw "err"; }

int InSketchDraw2::Measure(const ui::SketchVertex* vertices, int count, float* xExtent) {
    return sys::MeasureRebarSketch(vertices, count, surface_, font_, xExtent);
}
