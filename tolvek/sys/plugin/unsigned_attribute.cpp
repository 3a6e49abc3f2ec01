/*
 * Reads unsigned attributes by choosing the base from the text's prefix and leaving the digits to
 * wcstoull.
 */
#include "tolvek/sys/plugin/unsigned_attribute.h"

#include <cwchar>

#include "tolvek/sys/xml/xml_node.h"

namespace sys {

std::uint64_t UnsignedAttribute(const XmlNode& element, const wchar_t* name, std::uint64_t absent) {
    const wchar_t* text = element.GetAttribute(name, nullptr);
    if (text == nullptr) return absent;
    while (*text == L' ' || *text == L'\t') ++text;
    int base = 10;
    if (text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
        text += 2;
        base = 16;
    }
    // Parsing stops at the first character that is no digit of the base: "12px" gives 12.
    return std::wcstoull(text, nullptr, base);
}

std::uint32_t UnsignedAttribute32(const XmlNode& element, const wchar_t* name, std::uint32_t absent) {
    // Keeps the low 32 bits: 0x1FF000000 gives 0xFF000000.
    return static_cast<std::uint32_t>(UnsignedAttribute(element, name, absent));
}

} // namespace sys
