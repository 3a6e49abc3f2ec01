#include "plugins/korvath/haunch/haunch_values.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string_view>

namespace korvath {

namespace {

constexpr std::size_t kAnchorageCapacity = 19;

} // namespace

ui::TypedNumber ReadHaunchHeight(const std::wstring& text) {
    constexpr ui::NumberField kHeight{L"高度(mm)", 100.0, 20000.0, 0, L"mm"};
    return ui::ReadTypedNumber(kHeight, text);
}

bool SetTypedGrade(const std::wstring& text, std::uint8_t* state, std::wstring* said) {
    constexpr ui::NumberField kGrade{L"砼强度", 1.0, 63.0, 0, nullptr};
    const ui::TypedNumber read = ui::ReadTypedNumber(kGrade, text.empty() ? std::wstring_view() : std::wstring_view(text).substr(1));
    if (said != nullptr) *said = read.message;
    if (!read.taken) return false;
    *state = static_cast<std::uint8_t>((*state & 0x01) | (static_cast<int>(read.value) << 1));
    return true;
}

void ParseAnchorage(const std::wstring& text, bool* hook, std::wstring* expression) {
    *hook = !text.empty() && text.front() == L'+';
    *expression = text.substr(*hook ? 1 : 0, kAnchorageCapacity);
}

} // namespace korvath
