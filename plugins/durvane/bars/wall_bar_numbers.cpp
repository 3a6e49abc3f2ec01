#include "plugins/durvane/bars/wall_bar_numbers.h"

#include "tolvek/sys/prompt/typed_number_aloud.h"

namespace durvane {

const ui::NumberField kBarLengthField{L"长度", -2147483647.0, 2147483647.0, 0, L"mm"};
const ui::NumberField kVerticalHookField{L"弯钩", -65534.0, 65534.0, 0, L"mm"};
const ui::NumberField kStrengtheningHookField{L"弯钩", -2147483647.0, 2147483647.0, 0, L"mm"};
const ui::NumberField kLapLengthField{L"搭接长度", 0.0, 65535.0, 0, L"mm"};
const ui::NumberField kStirrupSideField{L"长度", 1.0, 2147483647.0, 0, L"mm"};
const ui::NumberField kBarCountField{L"根数", 1.0, 65535.0, 0, nullptr};

std::optional<std::int32_t> TypedBarNumber(const ui::NumberField& field, std::wstring_view text) {
    const std::optional<double> read = sys::ReadTypedNumberAloud(field, text);
    if (!read) return std::nullopt;
    return static_cast<std::int32_t>(*read);
}

} // namespace durvane
