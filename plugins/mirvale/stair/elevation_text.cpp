/*
 * Prints a stair's elevation row from millimetres and turns an edited row back into an offset,
 * comparing the number before the bracket with the current offset to tell which of the two was
 * changed.
 */
#include "plugins/mirvale/stair/elevation_text.h"

#include <cmath>
#include <sstream>
#include <string_view>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace mirvale {

namespace {

std::wstring Number(double value) {
    std::wostringstream s;
    s << value;
    return s.str();
}

std::optional<std::int64_t> Millimetres(std::wstring_view text) {
    const double mm = std::trunc(sys::ReadTypedDecimalAsConverted(text) * 1000.0);
    // Written as a negated range so that NaN fails too; the bounds lie just inside int64, which
    // keeps the cast defined.
    if (!(mm > -9.2e18 && mm < 9.2e18)) return std::nullopt;
    return static_cast<std::int64_t>(mm);
}

} // namespace

std::wstring ElevationText(int offset, int absolute) {
    const std::wstring head = offset == 0 ? L"随层" : Number(offset / 1000.0);
    return head + L"(" + Number(absolute / 1000.0) + L")";
}

std::optional<std::int64_t> TypedElevationOffset(const std::wstring& text, std::int32_t current, std::int64_t base) {
    const std::size_t bracket = text.find(L'(');
    const std::optional<std::int64_t> before = Millimetres(std::wstring_view(text).substr(0, bracket));
    // With current 1500 and base 3000, 1.5(5) still shows the old offset, so 5000 - 3000 gives
    // 2000; 2(4.5) gives 2000 from its front part.
    if (bracket == std::wstring::npos || before != current) return before;
    const std::optional<std::int64_t> actual = Millimetres(std::wstring_view(text).substr(bracket + 1));
    if (!actual) return std::nullopt;
    return *actual - base;
}

} // namespace mirvale
