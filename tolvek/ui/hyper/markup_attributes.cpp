// Reading the attributes of one hyper-form markup element.
#include "tolvek/ui/hyper/markup_attributes.h"

#include <algorithm>
#include <cwchar>

#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"

namespace ui::hyper {

namespace {

constexpr int kMaxId = 65534;

// Hexadecimal with or without "0x"; an over-long value saturates (callers keep 24 bits).
int ParseHex(const wchar_t* text) {
    const unsigned long long value = std::wcstoull(text, nullptr, 16);
    // Only the low 32 bits survive: a value too long for 64 bits parses as all ones and becomes -1
    // here, which ReadColour masks to 0xFFFFFF.
    return static_cast<int>(static_cast<unsigned int>(value & 0xFFFFFFFFull));
}

} // namespace

bool HasAttribute(const sys::XmlNode* node, const wchar_t* name) {
    return node != nullptr && node->GetAttribute(name, nullptr) != nullptr;
}

std::wstring ReadText(const sys::XmlNode* node, const wchar_t* name) {
    const wchar_t* value = node != nullptr ? node->GetAttribute(name, nullptr) : nullptr;
    // A std::wstring must not be built from a null pointer, so a null node or absent attribute
    // leaves here as empty text.
    if (value == nullptr) return {};
    std::wstring text(value);
    if (text.size() > static_cast<std::size_t>(kMaxAttributeLength)) text.resize(kMaxAttributeLength);
    return text;
}

int ReadCoordinate(const sys::XmlNode* node, const wchar_t* name, int defaultValue) {
    // The default is clamped too: 70000 passed as defaultValue comes back as 65535.
    return std::clamp(GetIntAttribute(node, name, defaultValue), -kCoordinateLimit, kCoordinateLimit);
}

COLORREF ReadColour(const sys::XmlNode* node, const wchar_t* name, COLORREF defaultValue) {
    // Returning early hands the default back unmasked, so a caller's marker value above 24 bits
    // survives.
    if (!HasAttribute(node, name)) return defaultValue;
    return static_cast<COLORREF>(GetIntAttribute(node, name, 0, &ParseHex)) & 0xFFFFFFu;
}

int ReadId(const sys::XmlNode* node) {
    const int id = GetIntAttribute(node, L"id", 0);
    // An id of 65535 or -1 gives 0, just as an absent one does.
    return id >= 0 && id <= kMaxId ? id : 0;
}

} // namespace ui::hyper
