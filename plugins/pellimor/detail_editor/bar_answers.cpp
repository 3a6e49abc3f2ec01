#include "plugins/pellimor/detail_editor/bar_answers.h"

#include <cmath>
#include <string>

#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/ui/text/typed_number.h"

namespace pellimor {
namespace {

// The numbers typed alone, by the one rule for typed numbers. A diameter keeps half
// millimetres, 5 to 40 and a half; a count and a spacing are what their notations keep.
constexpr ui::NumberField kDiameterField{L"直径", 5.0, 40.5, 1, L"mm"};
constexpr ui::NumberField kCountField{L"根数", 1.0, 65535.0, 0, nullptr};
constexpr ui::NumberField kSpacingField{L"间距", 1.0, 4095.0, 0, L"mm"};
// A stirrup's number is its diameter up to 41, its spacing from there.
constexpr double kStirrupSpacingFrom = 41.0;
constexpr ui::NumberField kStirrupSpacingField{L"间距", kStirrupSpacingFrom, 4095.0, 0, L"mm"};
// Whatever the rule reads as a number, so that a number out of its field's range is an answer
// of the prompt, refused, not a text that is no point.
constexpr ui::NumberField kAnyNumber{L"", -1e300, 1e300, 20, L"mm"};

bool IsNumber(const wchar_t* text) { return ui::ReadTypedNumber(kAnyNumber, text).taken; }

// The number read by its field; false, the refusal in `said`, when it is not taken.
bool ReadNumber(const ui::NumberField& field, const wchar_t* text, double& value, std::wstring* said) {
    const ui::TypedNumber read = ui::ReadTypedNumber(field, text);
    if (said != nullptr) *said = read.message;
    if (!read.taken) return false;
    value = read.value;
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

// A typed diameter to the half millimetre: its whole part k, and a half for any fraction above
// 0.001, said when that is not the number typed.
bool ReadDiameter(const wchar_t* text, float& diameter, std::wstring* said) {
    double n = 0;
    if (!ReadNumber(kDiameterField, text, n, said)) return false;
    const double k = std::floor(n);
    const double half = k + (n - k > 0.001 ? 0.5 : 0.0);
    if (half != n && said != nullptr) {
        const std::wstring typed(text);
        const std::size_t from = typed.find_first_not_of(L" \t\u3000");
        const std::size_t to = typed.find_last_not_of(L" \t\u3000");
        *said = std::wstring(kDiameterField.name) + L" " + typed.substr(from, to - from + 1) + L" 已取为 " +
                ui::FieldNumberText(kDiameterField, half);
    }
    diameter = static_cast<float>(half);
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
    if (!IsNumber(text))
        return false;
    float d = 0;
    if (ReadDiameter(text, d, said))
        barType.SetFrom(0, d); // grade 0 keeps the grade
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
    if (ApplyGradeForms(barType, text))
        return true;
    if (!IsNumber(text))
        return false;
    double n = 0;
    if (ReadNumber(kCountField, text, n, said))
        count = static_cast<int>(n);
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
    if (ApplyGradeForms(barType, text))
        return true;
    if (!IsNumber(text))
        return false;
    double n = 0;
    if (ReadNumber(kSpacingField, text, n, said))
        spacing = static_cast<int>(n);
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
    const ui::TypedNumber number = ui::ReadTypedNumber(kAnyNumber, text);
    if (!number.taken)
        return false;
    if (number.value < kStirrupSpacingFrom) {
        float d = 0;
        if (ReadDiameter(text, d, said))
            notation.SetSpecs(0, d, 0.0f);
        return true;
    }
    double n = 0;
    if (ReadNumber(kStirrupSpacingField, text, n, said))
        notation.SetSpacings(static_cast<int>(n), 0);
    return true;
}

} // namespace pellimor
