#include "tolvek/ui/text/typed_number.h"

#include <charconv>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <system_error>

#include "tolvek/ui/text/half_width.h"

namespace ui {

namespace {

// The ideographic space too: what is quoted back is what was typed, less its blanks.
bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\u3000';
}

std::wstring_view Trimmed(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EndsWithNoCase(std::wstring_view text, std::wstring_view end) {
    if (end.empty() || text.size() < end.size()) return false;
    const std::wstring_view tail = text.substr(text.size() - end.size());
    for (std::size_t i = 0; i < end.size(); ++i)
        if (std::towlower(tail[i]) != std::towlower(end[i])) return false;
    return true;
}

// The number's parts as typed: its sign, its whole digits and its decimal digits.
struct DecimalText {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

bool SplitDecimal(std::wstring_view text, DecimalText* out) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) out->negative = text[i++] == L'-';
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) out->whole.push_back(static_cast<char>(text[i]));
    if (i < text.size() && text[i] == L'.')
        for (++i; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i)
            out->fraction.push_back(static_cast<char>(text[i]));
    return i == text.size() && !(out->whole.empty() && out->fraction.empty());
}

// The magnitude of whole.fraction; from_chars reads the same in every locale. Beyond what a
// double holds it leaves the value untouched: a number that large is then infinite, beyond
// every range, and one that small is 0.
double Magnitude(const std::string& whole, const std::string& fraction) {
    const std::string text = (whole.empty() ? std::string("0") : whole) + "." + fraction + "0";
    double value = 0.0;
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range)
        return whole.find_first_not_of('0') != std::string::npos ? HUGE_VAL : 0.0;
    return value;
}

std::wstring RangeText(const NumberField& field) {
    return FieldNumberText(field, field.low) + L"～" + FieldNumberText(field, field.high);
}

} // namespace

std::wstring FieldNumberText(const NumberField& field, double value) {
    const int decimals = field.decimals < 0 ? 0 : (field.decimals > 9 ? 9 : field.decimals);
    // The largest double has 309 whole digits; with a sign, a point and nine decimals.
    wchar_t buffer[330] = {};
    std::swprintf(buffer, 330, L"%.*f", decimals, value);
    std::wstring text = buffer;
    if (text.find(L'.') != std::wstring::npos) {
        while (text.back() == L'0') text.pop_back();
        if (text.back() == L'.') text.pop_back();
    }
    if (text == L"-0") text = L"0";
    return text;
}

TypedNumber ReadTypedNumber(const NumberField& field, std::wstring_view typed) {
    TypedNumber result;
    const std::wstring shown(Trimmed(typed));
    const std::wstring folded = HalfWidthText(typed);
    std::wstring_view text = Trimmed(folded);
    if (field.unit != nullptr && EndsWithNoCase(text, field.unit)) {
        text.remove_suffix(std::wcslen(field.unit));
        text = Trimmed(text);
    }
    const std::wstring name = field.name != nullptr ? field.name : L"";
    if (text.empty()) {
        result.message = name + L" 未填写，请输入 " + RangeText(field) + L" 之间的数";
        return result;
    }
    DecimalText parts;
    if (!SplitDecimal(text, &parts)) {
        result.message = name + L" “" + shown + L"” 不是数，请输入 " + RangeText(field) + L" 之间的数";
        return result;
    }
    const double sign = parts.negative ? -1.0 : 1.0;
    const double typedValue = sign * Magnitude(parts.whole, parts.fraction);
    if (!(typedValue >= field.low && typedValue <= field.high)) {
        result.message = name + L" " + shown + L" 不在 " + RangeText(field) + L" 之间，请重新输入";
        return result;
    }
    result.taken = true;
    result.value = typedValue;
    const std::size_t kept = static_cast<std::size_t>(field.decimals < 0 ? 0 : field.decimals);
    if (parts.fraction.size() <= kept ||
        parts.fraction.find_first_not_of('0', kept) == std::string::npos) {
        // Decimals past the field's, all zero: the number is taken as typed.
        result.value = sign * Magnitude(parts.whole, parts.fraction.substr(0, kept));
        if (result.value == 0.0) result.value = 0.0;
        return result;
    }
    // Rounded half away from zero on the typed digits, so that 150.5 is 151 whatever its
    // binary neighbour.
    double magnitude = Magnitude(parts.whole, parts.fraction.substr(0, kept));
    if (parts.fraction[kept] >= '5') magnitude += std::pow(10.0, -static_cast<double>(kept));
    result.value = magnitude == 0.0 ? 0.0 : sign * magnitude;
    result.message = name + L" " + shown +
                     (kept == 0 ? L" 已取整为 " : L" 已取 " + std::to_wstring(kept) + L" 位小数为 ") +
                     FieldNumberText(field, result.value);
    return result;
}

} // namespace ui
