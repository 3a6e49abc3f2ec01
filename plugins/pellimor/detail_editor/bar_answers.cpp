#include "plugins/pellimor/detail_editor/bar_answers.h"

#include "plugins/pellimor/common/starts_with_number.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

#include <cmath>
#include <string>

#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace pellimor {
namespace {

// A number typed alone is read as its whole part. A count and a spacing the notations would not
// keep as typed are refused, said in `said`: no count or spacing below 1, no count above the
// 65535 a count holds, no spacing above the notation's 12-bit 4095 (wider would wrap).
constexpr int kMostCount = 65535;
constexpr int kMostSpacing = 4095;
// A diameter is a whole part above 4 and up to 40; a stirrup's number above that its spacing.
constexpr double kLeastDiameter = 4.0;
constexpr double kMostDiameter = 40.0;

// The decimal at the start of the text, when the text starts with one.
bool ReadNumber(const wchar_t* text, double& value) {
    if (!StartsWithNumber(text)) return false;
    value = sys::ReadTypedDecimal(text);
    return true;
}

// The whole part of a count or spacing; false, the refusal in `said`, outside 1 to most.
bool WholeInRange(const wchar_t* field, double n, int most, const wchar_t* text, int& value,
                  std::wstring* said) {
    const double k = std::trunc(n);
    if (k >= 1 && k <= most) {
        value = static_cast<int>(k);
        return true;
    }
    if (said != nullptr)
        *said =
            std::wstring(field) + L" " + text + L" 不在 1～" + std::to_wstring(most) + L" 之间，请重新输入";
    return false;
}

// A grade with a diameter, or a lone grade letter: the shared first two rules.
bool ApplyGradeForms(sys::GradeDiameter& barType, const wchar_t* text) {
    sys::GradeDiameter read;
    if (read.Parse(text)) {
        barType = read;
        return true;
    }
    const wchar_t c = text[0];
    if (c >= L'A' && c <= L'I') {
        barType.grade = static_cast<std::uint8_t>(c - L'A' + 1);
        return true;
    }
    if (c >= L'a' && c <= L'i') {
        barType.grade = static_cast<std::uint8_t>(c - L'a' + 1);
        return true;
    }
    return false;
}

// A typed diameter to the half millimetre: its whole part k when 4 < k <= 40, and a half for any
// fraction above 0.001; false for another number, which changes nothing.
bool DiameterOf(double n, float& diameter) {
    const double k = std::floor(n);
    if (!(k > kLeastDiameter && k <= kMostDiameter)) return false;
    diameter = static_cast<float>(k + (n - k > 0.001 ? 0.5 : 0.0));
    return true;
}

void Clear(std::wstring* said) {
    if (said != nullptr) said->clear();
}

} // namespace

bool ApplyBarTypeAnswer(sys::GradeDiameter& barType, const wchar_t* text, std::wstring* said) {
    Clear(said);
    if (!text)
        return false;
    if (ApplyGradeForms(barType, text))
        return true;
    double n = 0;
    if (!ReadNumber(text, n)) return false;
    float d = 0;
    if (DiameterOf(n, d)) barType.SetFrom(0, d); // grade 0 keeps the grade
    return true;
}

bool ParseCountAnswer(int& count, sys::GradeDiameter& barType, const wchar_t* text, std::wstring* said) {
    Clear(said);
    if (!text)
        return false;
    sys::RebarCountSpec spec;
    if (spec.Parse(text) && spec.IsValid()) {
        count = spec.count;
        barType = spec.Spec();
        return true;
    }
    if (ApplyGradeForms(barType, text)) return true;
    double n = 0;
    if (!ReadNumber(text, n)) return false;
    WholeInRange(L"根数", n, kMostCount, text, count, said);
    return true;
}

bool ParseSpacingAnswer(int& spacing, sys::GradeDiameter& barType, const wchar_t* text, std::wstring* said) {
    Clear(said);
    if (!text)
        return false;
    sys::RebarSpacingSpec spec;
    if (spec.Parse(text) && spec.IsValid()) {
        spacing = spec.Spacing();
        barType = spec.Spec();
        return true;
    }
    if (ApplyGradeForms(barType, text)) return true;
    double n = 0;
    if (!ReadNumber(text, n)) return false;
    WholeInRange(L"间距", n, kMostSpacing, text, spacing, said);
    return true;
}

bool ParseStirrupAnswer(sys::RebarAltDenseSpacingSpec& notation, const wchar_t* text, std::wstring* said) {
    Clear(said);
    if (!text)
        return false;
    sys::RebarAltDenseSpacingSpec read;
    if (read.Parse(text)) {
        notation = read;
        return true;
    }
    double n = 0;
    if (!ReadNumber(text, n)) return false;
    float d = 0;
    if (DiameterOf(n, d)) {
        notation.SetSpecs(0, d, 0.0f);
    } else if (std::floor(n) > kMostDiameter) {
        int spacing = 0;
        if (WholeInRange(L"间距", n, kMostSpacing, text, spacing, said)) notation.SetSpacings(spacing, 0);
    }
    return true;
}

} // namespace pellimor
