// The notation a stirrup carries: an annotation whose leader touches it decides first, then
// its own notation, then the drawing's. The detail file stores what this answers, so a
// stirrup labelled by an annotation is saved with the annotation's notation.
#include <string>
#include <vector>

#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"

namespace pellimor {

bool GuJin_TuY::ApplyAnnotationText(const std::wstring& text, sys::RebarAltDenseSpacingSpec& notation) {
    const sys::RebarAltDenseSpacingSpec spacing = sys::RebarAltDenseSpacingSpec::FromText(text.c_str());
    if (spacing.Spacing() != 0 && spacing.Spec().IsValid()) {
        notation = spacing;
        return true;
    }
    const sys::RebarCountSpec count = sys::RebarCountSpec::FromText(text.c_str());
    if (!count.IsValid()) return false;
    const sys::GradeDiameter bar = count.Spec();
    notation.SetSpecs(bar.grade, static_cast<float>(bar.DiameterInt()), 0);
    notation.SetSpacings(count.count, 0);
    return true;
}

sys::RebarAltDenseSpacingSpec GuJin_TuY::EffectiveNotation(const DaYang_Quick* canvas) const {
    if (canvas != nullptr) {
        std::vector<YinXianBZ_TuY*> annotations;
        canvas->CollectAnnotations(annotations);
        // An annotation whose text is no notation lets the next one decide.
        for (const YinXianBZ_TuY* annotation : annotations) {
            if (!IsTouchedBy(*annotation)) continue;
            sys::RebarAltDenseSpacingSpec read = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
            if (ApplyAnnotationText(annotation->Text(), read)) return read;
        }
    }
    const sys::RebarAltDenseSpacingSpec& own = GetSpec();
    if (own.Spacing() != 0 && own.Spec().IsValid()) return own;
    const DaYang_Quick* drawing = ownerDrawing != nullptr ? ownerDrawing : canvas;
    return drawing != nullptr ? drawing->stirrupSpec : sys::RebarAltDenseSpacingSpec();
}

} // namespace pellimor
