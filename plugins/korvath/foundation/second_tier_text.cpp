#include "plugins/korvath/foundation/second_tier_text.h"

#include "tolvek/sys/prompt/typed_number_aloud.h"

namespace korvath {

namespace {

// The block's sides go up to 100 m (the size texts' range): a step is no longer.
constexpr ui::NumberField kStep{L"台阶", 0.0, 100000.0, 0, L"mm"};

} // namespace

std::optional<SecondTierText> ReadSecondTierText(std::wstring_view typed) {
    SecondTierText read;
    read.symmetric = !typed.empty() && typed.front() == L'=';
    if (read.symmetric) typed.remove_prefix(1);
    read.both = read.symmetric && !typed.empty() && typed.front() == L'=';
    if (read.both) typed.remove_prefix(1);
    const std::optional<double> value = sys::ReadTypedNumberAloud(kStep, typed);
    if (!value) return std::nullopt;
    read.value = static_cast<int>(*value);
    return read;
}

} // namespace korvath
