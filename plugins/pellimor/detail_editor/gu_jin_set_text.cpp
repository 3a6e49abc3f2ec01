// A stirrup's texts edited in place: the legend's bar, spacing, label and star, the notation
// at a shaped-node bar's longest leg, and the length of each of its legs. Each edit with a
// canvas is one undo step.
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <string>
#include <vector>

#include "plugins/pellimor/common/typed_refusal.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "tolvek/sys/plugin/digit_runs.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {
namespace {

// The count form's mark in the second diameter of a shaped-node notation typed as "4C8".
constexpr float kGuJinSetTextCountFormMark = 56;

bool IsSpacingNotation(const sys::RebarAltDenseSpacingSpec& notation) {
    return notation.Spec().IsValid() && notation.Spacing() > 0;
}

sys::RebarAltDenseSpacingSpec ReadSpacing(const std::wstring& text) {
    sys::RebarAltDenseSpacingSpec notation;
    notation.Parse(text.c_str());
    return notation;
}

} // namespace

void GuJin_TuY::SetText(std::uint64_t field, const wchar_t* text, unsigned length, sys::QuickDraw* canvas) {
    const std::wstring typed = text != nullptr ? std::wstring(text, length) : std::wstring();
    if (canvas != nullptr) {
        canvas->BeginRecord();
        canvas->RecordModify(this);
    }
    ApplyTypedText(field, typed);
    if (canvas != nullptr) canvas->EndRecord();
}

void GuJin_TuY::ApplyTypedText(std::uint64_t field, const std::wstring& typed) {
    const sys::RebarAltDenseSpacingSpec drawings =
        ownerDrawing != nullptr ? ownerDrawing->stirrupSpec : sys::RebarAltDenseSpacingSpec();
    sys::RebarAltDenseSpacingSpec own = GetSpec();
    switch (field) {
    case kBarField: {
        if (typed.empty()) {
            SetSpec(drawings);
            return;
        }
        // The bar alone is not a notation: a spacing is lent to read it and then dropped.
        const sys::RebarAltDenseSpacingSpec read = ReadSpacing(typed + L"@200");
        if (!IsSpacingNotation(read)) return;
        own.SetSpecs(read.Spec().grade, read.Spec().Diameter(), read.SecondSpec().Diameter());
        SetSpec(own);
        return;
    }
    case kSpacingField: {
        if (typed.empty()) {
            SetSpec(drawings);
            return;
        }
        wchar_t bar[sys::GradeDiameter::kFormatCapacity] = {};
        own.Spec().Format(bar, true);
        const sys::RebarAltDenseSpacingSpec read = ReadSpacing(bar + typed);
        if (!IsSpacingNotation(read)) return;
        own.SetSpacings(read.Spacing(), read.NormalSpacing());
        SetSpec(own);
        return;
    }
    case kLabelField:
        labelText = typed;
        SetWrappedBars(typed.find(L'=') != std::wstring::npos ? sys::DigitRuns(typed) : std::vector<std::int32_t>());
        return;
    case kStarField: {
        const sys::RebarAltDenseSpacingSpec read = ReadSpacing(typed);
        SetSpec(IsSpacingNotation(read) ? read : drawings);
        return;
    }
    case kShapedNotationField: {
        const int mode = ownerDrawing != nullptr ? ownerDrawing->mode : kColumnDetail;
        if (mode != kShapedNodeDetail && mode != kAnchoredShapedNodeDetail) return;
        if (mode == kShapedNodeDetail) {
            const sys::RebarAltDenseSpacingSpec read = sys::RebarAltDenseSpacingSpec::FromText(typed.c_str());
            if (IsSpacingNotation(read)) own = read;
        }
        const sys::RebarCountSpec count = sys::RebarCountSpec::FromText(typed.c_str());
        if (count.IsValid()) {
            const sys::GradeDiameter bar = count.Spec();
            own.SetSpecs(bar.grade, bar.Diameter(), mode == kShapedNodeDetail ? kGuJinSetTextCountFormMark : 0);
            own.SetSpacings(count.count, 0);
        }
        SetSpec(own);
        return;
    }
    default:
        break;
    }
    if (field < kFirstLegField) return;
    std::vector<sys::PolyVertex>& path = MutablePath();
    const std::uint64_t i = field - kFirstLegField;
    if (i + 1 >= path.size()) return;
    const std::size_t s = static_cast<std::size_t>(i);
    // The whole number at the start of the text. A leg of no length (none typed among them) or
    // of a negative one would leave the stirrup without its direction there: refused, aloud.
    const std::int32_t wanted = sys::ReadTypedLeadingInt32(typed.c_str());
    if (wanted <= 0) {
        SayTypedOutOfRange(L"长度", typed.c_str(), L"1～2147483647");
        return;
    }
    const sys::Point2d run = path[s + 1].point - path[s].point;
    const sys::Point2d u = run.Normalized();
    const double delta = std::hypot(run.x, run.y) - wanted;
    if (s == 0) {
        path[0].point = path[0].point + u * delta;
        path[0].bulge = 0;
        return;
    }
    // The later legs keep their shape and their places relative to each other.
    for (std::size_t k = s + 1; k < path.size(); ++k) {
        path[k].point = path[k].point - u * delta;
        path[k].bulge = 0;
    }
}

} // namespace pellimor
