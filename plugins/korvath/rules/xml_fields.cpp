/*
 * Reads and writes XML attributes as text, numbers, ids and yes/no words. The readers ask
 * GetAttribute with a null default, so a null result means the attribute is absent and the
 * caller's fallback or old value applies. Numbers are parsed by hand from the start of the text:
 * what follows the digits is ignored, and long runs stop at the largest value instead of wrapping.
 */
#include "plugins/korvath/rules/xml_fields.h"

#include <cstdint>
#include <limits>

#include "tolvek/sys/xml/xml_node.h"

namespace korvath {

std::wstring CutText(std::wstring text, std::size_t capacity)
{
    if (text.size() > capacity) text.resize(capacity);
    return text;
}

std::wstring AttributeText(const sys::XmlNode& element, const wchar_t* name, const wchar_t* missing,
                           std::size_t capacity)
{
    const wchar_t* value = element.GetAttribute(name, nullptr);
    // The fallback is cut to the capacity as well, and a null fallback gives an empty text.
    return CutText(value != nullptr ? value : (missing != nullptr ? missing : L""), capacity);
}

void ReadAttributeText(const sys::XmlNode& element, const wchar_t* name, std::size_t capacity, std::wstring* field)
{
    if (const wchar_t* value = element.GetAttribute(name, nullptr)) *field = CutText(value, capacity);
}

bool HasAttribute(const sys::XmlNode& element, const wchar_t* name)
{
    return element.GetAttribute(name, nullptr) != nullptr;
}

std::int64_t LeadingNumber(const wchar_t* text)
{
    if (text == nullptr) return 0;
    while (*text == L' ' || *text == L'\t' || *text == L'\r' || *text == L'\n') ++text;
    bool negative = false;
    // Steps over one sign of either kind; in "+-5" the second sign ends the number before any
    // digit, giving 0.
    if (*text == L'-' || *text == L'+') negative = *text++ == L'-';
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text) {
        const int digit = *text - L'0';
        // The test comes before the multiplication because signed overflow is undefined. Once at
        // kMax the value stays there for all further digits.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    // The value never exceeds kMax, so negating it cannot overflow.
    return negative ? -value : value;
}

std::int64_t AttributeNumber(const sys::XmlNode& element, const wchar_t* name, std::int64_t missing)
{
    const wchar_t* value = element.GetAttribute(name, nullptr);
    return value != nullptr ? LeadingNumber(value) : missing;
}

std::uint64_t AttributeId(const sys::XmlNode& element, const wchar_t* name, std::uint64_t missing)
{
    const wchar_t* text = element.GetAttribute(name, nullptr);
    if (text == nullptr) return missing;
    while (*text == L' ' || *text == L'\t' || *text == L'\r' || *text == L'\n') ++text;
    // A sign or other non-digit goes through the signed reader, and the cast keeps the bit
    // pattern: "-1" becomes 18446744073709551615.
    if (*text < L'0' || *text > L'9') return static_cast<std::uint64_t>(LeadingNumber(text));
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (; *text >= L'0' && *text <= L'9'; ++text) {
        const auto digit = static_cast<std::uint64_t>(*text - L'0');
        // Saturates as LeadingNumber does, but at the unsigned limit.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}

const wchar_t* YesNoText(bool on)
{
    return on ? L"是" : L"否";
}

bool IsYes(const std::wstring& text)
{
    return text == L"是";
}

void SetAttributeNumber(sys::XmlNode* element, const wchar_t* name, std::int64_t value)
{
    // The temporary string lives until the call returns, so the pointer is valid for its duration.
    element->SetAttribute(name, std::to_wstring(value).c_str());
}

void SetAttributeText(sys::XmlNode* element, const wchar_t* name, const std::wstring& value)
{
    element->SetAttribute(name, value.c_str());
}

} // namespace korvath
