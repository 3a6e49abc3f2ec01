/*
 * Writes an offset and a level, both held in whole millimetres, as metres, and turns an edited
 * text back into an offset by finding out which of the two numbers was changed.
 */
#include "plugins/durvane/wall/member_level_text.h"

#include <limits>
#include <sstream>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

std::wstring MemberLevelText(std::int32_t offset, std::int32_t absolute) {
    std::wostringstream out;
    if (offset == 0)
        out << L"随层";
    else
        out << offset * 0.001;
    out << L"(" << absolute * 0.001 << L")";
    return out.str();
}

std::optional<std::int32_t> ReadMemberLevelText(std::wstring_view text, std::int32_t current,
                                                std::int32_t reference) {
    const std::size_t bracket = text.find(L'(');
    if (bracket == std::wstring_view::npos) {
        if (text == L"随层") return 0;
        return sys::CutToMillimetres(sys::ReadImeDecimal(text));
    }
    const std::optional<std::int32_t> before =
        sys::CutToMillimetres(sys::ReadImeDecimal(text.substr(0, bracket)));
    if (!before) return std::nullopt;
    // With current -500 and reference 3000, "-0.5(2.75)" has its offset untouched, so the level
    // gives 2750 - 3000 = -250; "-0.25(2.5)" returns -250 at once and its bracket is not read.
    if (*before != current) return before;
    const std::optional<std::int32_t> level =
        sys::CutToMillimetres(sys::ReadImeDecimal(text.substr(bracket + 1)));
    if (!level) return std::nullopt;
    // Subtracted in 64 bits, so that the range check sees the true difference.
    const long long offset = static_cast<long long>(*level) - reference;
    if (offset < std::numeric_limits<std::int32_t>::min() || offset > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(offset);
}

} // namespace durvane
