/*
 * Narrows the library's leading-number reads to int or passes them on as double.
 */
#include "plugins/korvath/common/leading_number.h"

#include <climits>

#include "tolvek/sys/plugin/truncated_int32.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace korvath {

int LeadingInt(std::wstring_view text)
{
    const std::int64_t value = sys::ReadTypedLeadingInteger(text);
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

double LeadingDouble(std::wstring_view text) { return sys::ReadTypedDecimal(text); }

// Reads the decimal first, so an exponent counts: "2e3" gives 2000 here but 2 from LeadingInt.
int LeadingWholeNumber(std::wstring_view text) { return sys::TruncatedInt32(LeadingDouble(text)); }

} // namespace korvath
