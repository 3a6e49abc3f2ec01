// Readers of schematic attributes (schematic_attributes.h).
#include "tolvek/ui/shape/schematic_attributes.h"

#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>

#include "tolvek/sys/xml/xml_node.h"

namespace ui {

namespace {

// A 32-bit integer read as the run-time's readers of 32-bit values do: a value beyond the
// range stays at its end.
std::int32_t Clamped32(long long value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

} // namespace

float GetFloatAttribute(const sys::XmlNode* element, const wchar_t* name, float defaultValue) {
    if (element == nullptr) return defaultValue;
    const wchar_t* text = element->GetAttribute(name, nullptr);
    if (text == nullptr) return defaultValue;
    const float value = std::wcstof(text, nullptr);
    return std::isfinite(value) ? value : defaultValue;
}

std::uint32_t ParseColorText(const wchar_t* text) {
    if (text == nullptr) return 0;
    const std::int32_t decimal = Clamped32(std::wcstoll(text, nullptr, 10));
    if (decimal != 0) return static_cast<std::uint32_t>(decimal);
    return static_cast<std::uint32_t>(Clamped32(std::wcstoll(text, nullptr, 16)));
}

std::uint32_t ParseColorAttribute(const sys::XmlNode* element, const wchar_t* name, std::uint32_t defaultValue) {
    if (element == nullptr) return defaultValue;
    const wchar_t* text = element->GetAttribute(name, nullptr);
    if (text == nullptr) return defaultValue;
    return ParseColorText(text);
}

} // namespace ui
