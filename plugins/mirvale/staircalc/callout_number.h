// The numbers of an edited callout or dimension, read by the one rule for typed numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace mirvale {

// The number by the one rule for typed numbers, its field's decimals within an int32; empty when
// it is refused. `said` (when given) gets the refusal, naming the field, the text and the range,
// or the rounding note; it is cleared for a number taken as typed.
inline std::optional<std::int32_t> TypedCalloutNumber(const ui::NumberField& field, std::wstring_view text,
                                                      std::wstring* said) {
    const ui::TypedNumber read = ui::ReadTypedNumber(field, text);
    if (said != nullptr) *said = read.message;
    if (!read.taken) return std::nullopt;
    return static_cast<std::int32_t>(read.value);
}

// The thickness after "H=" of a flight's or a landing slab's callout.
inline constexpr ui::NumberField kCalloutThicknessField{L"H", 1.0, 2147483647.0, 0, L"mm"};

} // namespace mirvale
