#include "plugins/durvane/forms/top_closing_values.h"


namespace durvane {

FengDingValues& ModuleFengDingValues() {
    static FengDingValues values;
    return values;
}

ui::TypedNumber ConfirmTopClosing(FengDingValues& values, const wchar_t* coverName, const wchar_t* coverText,
                                  const wchar_t* hookText) {
    // A cover below the wall's top, in whole mm; a negative one would raise the bars above it.
    const ui::NumberField field{coverName, 0.0, 2147483647.0, 0, L"mm"};
    const ui::TypedNumber read = ui::ReadTypedNumber(field, coverText != nullptr ? coverText : L"");
    if (!read.taken) return read;
    values.topCover = static_cast<std::int32_t>(read.value);
    values.hookLength = hookText != nullptr ? hookText : L"";
    return read;
}

} // namespace durvane
