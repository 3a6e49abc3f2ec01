#include "plugins/pellimor/detail_editor/bar_answers.h"

#include <cmath>
#include <cwchar>
#include <limits>

#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace pellimor {
namespace {

// The whole text read as a decimal number (blanks around it allowed).
bool ReadNumber(const wchar_t* text, double& value) {
    if (!text)
        return false;
    wchar_t* end = nullptr;
    const double v = std::wcstod(text, &end);
    if (end == text)
        return false;
    while (*end == L' ' || *end == L'\t')
        ++end;
    if (*end != L'\0' || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

// The whole part of a number as an int, when it has one that fits.
bool WholePart(double value, int& whole) {
    const double k = std::trunc(value);
    if (k < std::numeric_limits<int>::min() || k > std::numeric_limits<int>::max())
        return false;
    whole = static_cast<int>(k);
    return true;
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

// A typed diameter 4 < k <= 40, with the half mark for any fraction above 0.001.
bool ReadDiameter(double n, float& diameter) {
    int k = 0;
    if (!WholePart(n, k) || k <= 4 || k > 40)
        return false;
    diameter = static_cast<float>(k) + (n - k > 0.001 ? 0.5f : 0.0f);
    return true;
}

} // namespace

bool ApplyBarTypeAnswer(sys::GradeDiameter& barType, const wchar_t* text) {
    if (!text)
        return false;
    if (ApplyGradeForms(barType, text))
        return true;
    double n = 0;
    float d = 0;
    if (!ReadNumber(text, n) || !ReadDiameter(n, d))
        return false;
    barType.SetFrom(0, d); // grade 0 keeps the grade
    return true;
}

bool ParseCountAnswer(int& count, sys::GradeDiameter& barType, const wchar_t* text) {
    if (!text)
        return false;
    sys::RebarCountSpec spec;
    if (spec.Parse(text) && spec.IsValid()) {
        count = spec.count;
        barType = spec.Spec();
        return true;
    }
    if (ApplyGradeForms(barType, text))
        return true;
    double n = 0;
    return ReadNumber(text, n) && WholePart(n, count);
}

bool ParseSpacingAnswer(int& spacing, sys::GradeDiameter& barType, const wchar_t* text) {
    if (!text)
        return false;
    sys::RebarSpacingSpec spec;
    if (spec.Parse(text) && spec.IsValid()) {
        spacing = spec.Spacing();
        barType = spec.Spec();
        return true;
    }
    if (ApplyGradeForms(barType, text))
        return true;
    double n = 0;
    return ReadNumber(text, n) && WholePart(n, spacing);
}

bool ParseStirrupAnswer(sys::RebarAltDenseSpacingSpec& notation, const wchar_t* text) {
    if (!text)
        return false;
    sys::RebarAltDenseSpacingSpec read;
    if (read.Parse(text)) {
        notation = read;
        return true;
    }
    double n = 0;
    int k = 0;
    if (!ReadNumber(text, n) || !WholePart(n, k))
        return false;
    float d = 0;
    if (ReadDiameter(n, d)) {
        notation.SetSpecs(0, d, 0.0f);
        return true;
    }
    if (k > 40) {
        notation.SetSpacings(k, 0);
        return true;
    }
    return false;
}

} // namespace pellimor
