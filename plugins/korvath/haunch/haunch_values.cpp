/*
 * Converts typed property text into the haunch's stored forms; only the grade can be refused,
 * while height and anchorage are cut to fit.
 */
#include "plugins/korvath/haunch/haunch_values.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string_view>

#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/common/range_refusal.h"

namespace korvath {

namespace {

// Counts the expression without its leading "+", so a hooked text may be 20 characters long.
constexpr std::size_t kAnchorageCapacity = 19;

} // namespace

std::uint16_t TypedHaunchHeight(const std::wstring& text) {
    return static_cast<std::uint16_t>(std::clamp(LeadingWholeNumber(text), 100, 20000));
}

bool SetTypedGrade(const std::wstring& text, std::uint8_t* state) {
    constexpr ui::NumberField kGrade{L"砼强度", 0.0, 63.0, 0, nullptr};
    // substr(1) would throw on an empty text, hence the empty view.
    const int grade = LeadingInt(text.empty() ? std::wstring_view() : std::wstring_view(text).substr(1));
    // "C35" on a state of 0x01 gives 35 << 1 | 1 = 0x47.
    if (!FitsFieldAloud(kGrade, grade)) return false;
    *state = static_cast<std::uint8_t>((*state & 0x01) | (grade << 1));
    return true;
}

void ParseAnchorage(const std::wstring& text, bool* hook, std::wstring* expression) {
    *hook = !text.empty() && text.front() == L'+';
    *expression = text.substr(*hook ? 1 : 0, kAnchorageCapacity);
}

} // namespace korvath
