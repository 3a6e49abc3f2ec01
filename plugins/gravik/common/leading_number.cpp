#include "plugins/gravik/common/leading_number.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace gravik {

namespace {

bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f' || c == L'\u3000';
}

// The text with the ideographic space, which a Chinese input method types as a blank, made a
// plain one, which the C library's conversions skip.
std::wstring Blanked(std::wstring_view text) {
    std::wstring copy(text);
    for (wchar_t& c : copy)
        if (c == L'\u3000') c = L' ';
    return copy;
}

} // namespace

std::int32_t LeadingInt(std::wstring_view text) {
    // The 32-bit conversion holds a number past its range at the range's end.
    const std::int64_t value = sys::ReadTypedLeadingInteger(Blanked(text));
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool BeginsWithNumber(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) ++i;
    return i < text.size() && text[i] >= L'0' && text[i] <= L'9';
}

double LeadingDecimal(std::wstring_view text) {
    return sys::ReadTypedDecimal(Blanked(text));
}

std::optional<std::int32_t> CutToInt32(double value) {
    const double cut = std::trunc(value);
    if (!(cut >= std::numeric_limits<std::int32_t>::min() && cut <= std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    return static_cast<std::int32_t>(cut);
}

std::optional<std::int32_t> MetresToMillimetres(double metres) {
    return sys::CutToMillimetres(metres);
}

} // namespace gravik
