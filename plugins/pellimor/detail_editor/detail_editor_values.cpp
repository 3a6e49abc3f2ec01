/*
 * Reads the bar-type box's text as a count notation, then a spacing notation, then a plain bar
 * type; the first that both parses and is valid sets the fields and gives the text to show.
 */
#include "plugins/pellimor/detail_editor/detail_editor_values.h"

#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace pellimor {

std::wstring DetailEditorValues::ApplyBarTypeBoxText(const std::wstring& text, const std::wstring& previous) {
    const std::wstring t = text.substr(0, 29);
    sys::RebarCountSpec count;
    if (count.Parse(t.c_str()) && count.IsValid()) {
        wchar_t out[sys::RebarCountSpec::kFormatCapacity] = {};
        count.Format(out, true);
        barSpacing = 0;
        barCount = count.count;
        barType = count.Spec();
        return out;
    }
    sys::RebarSpacingSpec spacing;
    if (spacing.Parse(t.c_str()) && spacing.IsValid()) {
        wchar_t out[sys::RebarSpacingSpec::kFormatCapacity] = {};
        spacing.Format(out, true);
        // barCount is left alone: C16@200 typed after 4C16 gives spacing 200 with the count still
        // 4.
        barSpacing = spacing.Spacing();
        barType = spacing.Spec();
        return out;
    }
    sys::GradeDiameter type;
    if (type.Parse(t.c_str()) && type.IsValid()) {
        wchar_t out[sys::GradeDiameter::kFormatCapacity] = {};
        type.Format(out, true);
        barSpacing = 0;
        barCount = 2;
        barType = type;
        return out;
    }
    return previous;
}

} // namespace pellimor
