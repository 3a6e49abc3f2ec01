#include "tolvek/sys/prompt/typed_number_refusal.h"

#include <cmath>

#include "tolvek/sys/geometry/number_text.h"

namespace sys {

namespace {

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

} // namespace

std::wstring TypedNumberRefusal(const ui::NumberField& field, std::wstring_view typed, double value) {
    // A number the rule reads whole from the text is named as typed, and so is a text in which
    // the rule finds no number and that does not begin with one; else the number read from it.
    const ui::TypedNumber asTyped = ui::ReadTypedNumber(field, typed);
    if (!asTyped.taken && asTyped.message.find(L" 不在 ") != std::wstring::npos) return asTyped.message;
    std::size_t i = 0;
    while (i < typed.size() && IsBlank(typed[i]))
        ++i;
    if (i < typed.size() && (typed[i] == L'-' || typed[i] == L'+')) ++i;
    if (i < typed.size() && typed[i] == L'.') ++i;
    const bool number = i < typed.size() && typed[i] >= L'0' && typed[i] <= L'9';
    if ((number || asTyped.taken) && std::isfinite(value)) {
        wchar_t shown[kFormatNumberBufferSize] = {};
        FormatNumber(value, field.decimals, shown);
        const ui::TypedNumber read = ui::ReadTypedNumber(field, shown);
        if (!read.taken && read.message.find(L" 不在 ") != std::wstring::npos) return read.message;
    }
    return asTyped.message;
}

} // namespace sys
