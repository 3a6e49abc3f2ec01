/*
 * Keeps one module-wide set of wall-top closing values and turns confirmed texts into a set,
 * checking the cover before writing.
 */
#include "plugins/durvane/forms/top_closing_values.h"

#include <optional>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

FengDingValues& ModuleFengDingValues() {
    // Built with the header's defaults on the first call, then shared.
    static FengDingValues values;
    return values;
}

bool ConfirmTopClosing(FengDingValues& values, const wchar_t* coverText, const wchar_t* hookText) {
    const std::optional<std::int32_t> cover =
        sys::CutToInt32(sys::ReadImeDecimal(coverText != nullptr ? coverText : L""));
    if (!cover) return false;
    values.topCover = *cover;
    values.hookLength = hookText != nullptr ? hookText : L"";
    return true;
}

} // namespace durvane
