// The numbers of an edited callout or dimension, as the stair editor reads them back: a run of
// digits (or the number at a text's front) is its whole number; only one that the field
// keeping it cannot hold is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"
#include "tolvek/ui/text/typed_number.h"

namespace mirvale {

// The whole number at the text's front (0 for none) when it lies in the field's range; else
// nothing, and `said` (when given) gets the refusal, naming the field, the text and the range.
// `said` is cleared for a number taken.
inline std::optional<std::int32_t> CalloutNumber(const ui::NumberField& field, std::wstring_view text,
                                                 std::wstring* said) {
    if (said != nullptr) said->clear();
    const std::int64_t read = sys::ReadTypedLeadingInteger(text);
    if (read >= field.low && read <= field.high) return static_cast<std::int32_t>(read);
    if (said != nullptr) *said = sys::TypedNumberRefusal(field, text, static_cast<double>(read));
    return std::nullopt;
}

// The thickness after "H=" of a flight's or a landing slab's callout, kept in an int32 (0 is
// the slab that is neither drawn nor reinforced).
inline constexpr ui::NumberField kCalloutThicknessField{L"H", 0.0, 2147483647.0, 0, L"mm"};

} // namespace mirvale
