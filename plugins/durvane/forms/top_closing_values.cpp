#include "plugins/durvane/forms/top_closing_values.h"

#include <cmath>
#include <cwchar>

namespace durvane {

FengDingValues& ModuleFengDingValues() {
    static FengDingValues values;
    return values;
}

void ConfirmTopClosing(FengDingValues& values, const wchar_t* coverText, const wchar_t* hookText) {
    const std::wstring cover = std::wstring(coverText != nullptr ? coverText : L"").substr(0, 9);
    const double v = std::wcstod(cover.c_str(), nullptr);
    // A number beyond the int32 range is held at its end.
    values.topCover = !(v == v) ? 0 : v >= 2147483647.0 ? 2147483647 : v <= -2147483647.0 ? -2147483647
                                                                                          : static_cast<std::int32_t>(v);
    values.hookLength = std::wstring(hookText != nullptr ? hookText : L"").substr(0, 9);
}

} // namespace durvane
