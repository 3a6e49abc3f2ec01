/*
 * Packs a button's mode and callback address into a text of two to six characters.
 */
#include "plugins/durvane/common/property_button_choices.h"

#include <cstdint>

namespace durvane {

std::wstring PropertyButtonChoices(int mode, PropertyButtonFunction function) {
    // A mode outside 0 to 9 has no single digit and is written as 0.
    std::wstring text{L'&', static_cast<wchar_t>(L'0' + (mode >= 0 && mode <= 9 ? mode : 0))};
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(function));
    for (int i = 0; i < 4; ++i) {
        const auto unit = static_cast<wchar_t>((address >> (16 * i)) & 0xFFFFu);
        if (unit == 0) break;
        text.push_back(unit);
    }
    return text;
}

} // namespace durvane
