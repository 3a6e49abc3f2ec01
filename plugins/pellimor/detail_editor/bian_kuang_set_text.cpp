// The stirrup notation of an anchored shaped-node drawing, typed in place over the title the
// outline writes (bian_kuang_drawing.cpp): the title shows the normal spacing in brackets, so
// a number typed in brackets is taken back as the normal spacing.
#include <cwchar>
#include <string>

#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kBianKuangSetTextNotationField = 1;

// A whole stirrup notation: a grade of 1 to 10, a diameter and a spacing above 0.
bool IsWholeNotation(const sys::RebarAltDenseSpacingSpec& notation) {
    return notation.Spec().IsValid() && notation.Spacing() > 0;
}

} // namespace

void BianKuang_TuY::SetText(std::uint64_t field, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) {
    DaYang_Quick* drawing = ownerDrawing != nullptr ? ownerDrawing : dynamic_cast<DaYang_Quick*>(canvas);
    if (canvas != nullptr) {
        canvas->BeginRecord();
        canvas->RecordModify(this);
    }
    const std::wstring typed = text != nullptr ? std::wstring(text, length) : std::wstring();
    if (field == kBianKuangSetTextNotationField && drawing != nullptr) {
        const sys::RebarAltDenseSpacingSpec notation = sys::RebarAltDenseSpacingSpec::FromText(typed.c_str());
        if (IsWholeNotation(notation)) drawing->stirrupSpec = notation;
        // The bracket alone changes the normal spacing of the notation the drawing holds.
        const std::size_t open = typed.find(L'(');
        if (open != std::wstring::npos) {
            const long normal = std::wcstol(typed.c_str() + open + 1, nullptr, 10);
            // A negative number is no spacing: the notation keeps its own.
            sys::RebarAltDenseSpacingSpec& held = drawing->stirrupSpec;
            if (normal >= 0) held.SetSpacings(held.Spacing(), static_cast<int>(normal > 4095 ? 4095 : normal));
        }
    }
    if (canvas != nullptr)
        canvas->EndRecord();
}

} // namespace pellimor
