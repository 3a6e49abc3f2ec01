// Typed attribute readers and the number-list reader.
#include "tolvek/ui/control/attribute_readers.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <cwctype>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/xml/xml_node.h"

namespace ui {

namespace {

// The 32-bit unsigned conversion: a sign is accepted (minus gives the two's complement), and
// a value beyond 32 bits saturates to 0xFFFFFFFF. Answers false when no digit was read.
bool ReadUnsigned32(const wchar_t* text, const wchar_t** end, int base, std::uint32_t& value) {
    const wchar_t* p = text;
    while (std::iswspace(static_cast<wint_t>(*p)))
        ++p;
    bool negative = false;
    if (*p == L'+' || *p == L'-') negative = *p++ == L'-';
    wchar_t* stop = nullptr;
    errno = 0;
    const unsigned long long magnitude = std::wcstoull(p, &stop, base);
    // wcstoull would take a second sign or blanks; the digits must start right here.
    const bool startsWithDigit =
        base == 16 ? std::iswxdigit(static_cast<wint_t>(*p)) != 0 : (*p >= L'0' && *p <= L'9');
    if (!startsWithDigit || stop == p) {
        *end = text;
        return false;
    }
    *end = stop;
    if (errno == ERANGE || magnitude > 0xFFFFFFFFull) {
        value = 0xFFFFFFFFu;
    } else {
        value = static_cast<std::uint32_t>(magnitude);
        if (negative) value = 0u - value;
    }
    return true;
}

// Decimal as the C library's integer conversion reads it, kept within the int range.
int ReadDecimal(const wchar_t* text) {
    const wchar_t* p = text;
    while (std::iswspace(static_cast<wint_t>(*p)))
        ++p;
    bool negative = false;
    if (*p == L'+' || *p == L'-') negative = *p++ == L'-';
    long long value = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p) {
        value = value * 10 + (*p - L'0');
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

int ParseSizeList(const wchar_t* text, int values[4]) {
    if (text == nullptr) return 0;
    int count = 0;
    const wchar_t* p = text;
    while (*p != L'\0' && count < 4) {
        while (*p == L' ')
            ++p;
        std::uint32_t value = 0;
        const wchar_t* end = p;
        if (!ReadUnsigned32(p, &end, 10, value)) break;
        values[count++] = static_cast<int>(value);
        p = end;
        while (*p == L' ')
            ++p;
        if (*p == L',' || *p == L'，') ++p;
    }
    return count;
}

int GetIntAttribute(const sys::XmlNode* element, const wchar_t* name, int defaultValue,
                    AttributeParser parse) {
    const wchar_t* text = element != nullptr ? element->GetAttribute(name, nullptr) : nullptr;
    if (text == nullptr) return defaultValue;
    if (parse != nullptr) return parse(text);
    if (text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
        std::uint32_t value = 0;
        const wchar_t* end = nullptr;
        return ReadUnsigned32(text + 2, &end, 16, value) ? static_cast<int>(value) : 0;
    }
    return ReadDecimal(text);
}

bool GetBoolAttribute(const sys::XmlNode* element, const wchar_t* name, bool defaultValue,
                      AttributeParser parse) {
    const wchar_t* text = element != nullptr ? element->GetAttribute(name, nullptr) : nullptr;
    if (text == nullptr) return defaultValue;
    if (parse != nullptr) return parse(text) != 0;
    return lstrcmpiW(text, L"True") == 0;
}

} // namespace ui
