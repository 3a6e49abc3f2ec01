#include "plugins/korvath/common/leading_number.h"

#include <climits>
#include <string>

#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/truncated_int32.h"

namespace korvath {

namespace {

bool IsBlank(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\v' || c == L'\f';
}

} // namespace

int LeadingInt(std::wstring_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        value = value * 10 + (text[i] - L'0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

double LeadingDouble(std::wstring_view text)
{
    // The conversion reads up to a terminator: the view is copied to give it one, and a NUL
    // inside the text ends the number there as it ends the C string.
    const std::wstring terminated(text);
    return sys::ParseDouble(terminated.c_str());
}

int LeadingWholeNumber(std::wstring_view text)
{
    return sys::TruncatedInt32(LeadingDouble(text));
}

} // namespace korvath
