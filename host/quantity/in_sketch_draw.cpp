/*
 * Paints sketches on a GDI+ surface and, if asked, writes their length text and cut length. Draw
 * does the two jobs independently: without a surface or font nothing is painted, but the length is
 * still worked out. The rules source is asked anew on each Draw with a length text, so a document
 * opened or closed in between takes effect.
 */
#include "host/quantity/in_sketch_draw.h"

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/measure_rebar_sketch.h"
#include "tolvek/ui/grid/sketch_copy.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"
#include "tolvek/ui/sketch/gdi_composite.h"
#include "tolvek/ui/sketch/sketch_length.h"

InSketchDraw::InSketchDraw(ui::GdiPlusHelper* surface, ui::SketchFont font, float diameter, std::wstring* lengthText,
                           int* length, SketchLengthRulesSource rules)
    : surface_(surface), font_(font), diameter_(diameter), lengthText_(lengthText), length_(length), rules_(rules) {}

void InSketchDraw::Draw(const ui::SketchVertex* vertices, int count, std::uint32_t colour, float width, int,
                        int decimals, std::uint8_t tagByte) {
    // The drawer writes joint positions back, so it gets a copy of the caller's items.
    ui::SketchCopy copy(vertices, count);
    if (surface_ && font_ && copy.Count() > 0) {
        ui::SketchContext::GDI_Composite composite(surface_, 0);
        sys::DrawRebarSketch(&composite, colour, width, font_, copy.Data(), copy.Count(), decimals, tagByte);
    }
    if (!lengthText_)
        return;
    const SketchLengthRules rules = rules_ ? rules_() : SketchLengthRules{};
    // Returning before the clear leaves the text and length of an earlier sketch standing when no
    // document is open.
    if (!rules.documentOpen)
        return;
    lengthText_->clear();
    // Measures the caller's vertices, not the copy, whose joint positions the drawer may have
    // changed.
    const int cut = ui::SketchLength(vertices, count, diameter_, rules.bendTable.data(), lengthText_);
    if (length_)
        *length_ = cut;
}

void InSketchDraw::Translate(float dx, float dy) {
    if (surface_)
        surface_->Translate(dx, dy);
}

int InSketchDraw::Measure(const ui::SketchVertex* vertices, int count, float* xExtent) {
    return sys::MeasureRebarSketch(vertices, count, surface_, font_, xExtent);
}

// Without a surface the standard Windows density of 96 dpi is given.
float InSketchDraw::GetDpi() { return surface_ ? surface_->GetDpiY() : 96.0f; }
