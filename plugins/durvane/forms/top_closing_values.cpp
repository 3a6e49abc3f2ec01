#include "plugins/durvane/forms/top_closing_values.h"

#include <cmath>
#include <cwchar>

namespace durvane {

FengDingValues& ModuleFengDingValues() {
    static FengDingValues values;
    return values;
}

void ConfirmTopClosing(FengDingValues& values, const wchar_t* coverText, const wchar_t* hookText) {
    const double v = std::wcstod(coverText != nullptr ? coverText : L"", nullptr);
    // A number beyond the int32 range is held at its end.
    values.topCover = !(v == v) ? 0 : v >= 2147483647.0 ? 2147483647 : v <= -2147483647.0 ? -2147483647
                                                                                          : static_cast<std::int32_t>(v);
    values.hookLength = hookText != nullptr ? hookText : L"";
}

} // namespace durvane
