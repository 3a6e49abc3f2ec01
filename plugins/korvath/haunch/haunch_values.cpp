#include "plugins/korvath/haunch/haunch_values.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace korvath {

namespace {

constexpr std::size_t kAnchorageCapacity = 19;

} // namespace

std::uint16_t HaunchHeightFromText(const std::wstring& text) {
    double value = std::wcstod(text.c_str(), nullptr);
    if (!std::isfinite(value)) value = 0;
    value = std::clamp(std::trunc(value), 100.0, 20000.0);
    return static_cast<std::uint16_t>(value);
}

bool SetTypedGrade(const std::wstring& text, std::uint8_t* state) {
    if (text.size() < 2) return false;
    const long grade = std::wcstol(text.c_str() + 1, nullptr, 10);
    if (grade < 1 || grade > 63) return false;
    *state = static_cast<std::uint8_t>((*state & 0x01) | (grade << 1));
    return true;
}

void ParseAnchorage(const std::wstring& text, bool* hook, std::wstring* expression) {
    *hook = !text.empty() && text.front() == L'+';
    *expression = text.substr(*hook ? 1 : 0, kAnchorageCapacity);
}

} // namespace korvath
