// Names, blanks, entities and escaping of the XML dialect.
#include "tolvek/sys/xml/xml_text.h"

#include <cwchar>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/xml/xml_char_class.h"

namespace sys {
namespace {

// XmlParseName looks at no more than this many characters of its text.
constexpr std::size_t kNameScanLimit = 256;

bool IsNameChar(wchar_t c) {
    return XmlIsLetter(c) || XmlIsDigit(c) || c == L'_';
}

struct Entity {
    const wchar_t* text;
    std::size_t length;
    wchar_t character;
};

constexpr Entity kEntities[] = {
    {L"&lt;", 4, L'<'}, {L"&gt;", 4, L'>'}, {L"&quot;", 6, L'"'}, {L"&apos;", 6, L'\''}, {L"&amp;", 5, L'&'},
};

void AppendLiteral(std::vector<char>& out, const char* text) {
    for (; *text != '\0'; ++text)
        out.push_back(*text);
}

} // namespace

bool XmlParseName(const wchar_t* text, std::wstring& name) {
    name.clear();
    if (text == nullptr) return false;
    std::size_t i = 0;
    while (i < kNameScanLimit && XmlIsBlank(text[i]))
        ++i;
    const std::size_t start = i;
    if (i < kNameScanLimit && text[i] == L'$') ++i;
    const std::size_t first = i;
    for (; i < kNameScanLimit && text[i] != L'\0' && !XmlIsBlank(text[i]); ++i) {
        if (!IsNameChar(text[i]) || (i == first && XmlIsDigit(text[i]))) return false;
    }
    if (i == first) return false;
    name.assign(text + start, i - start);
    return true;
}

void XmlEscape(const wchar_t* text, std::size_t length, std::vector<char>& out, UINT codePage) {
    for (std::size_t i = 0; i < length; ++i) {
        const wchar_t c = text[i];
        switch (c) {
        case L'<':
            AppendLiteral(out, "&lt;");
            break;
        case L'>':
            AppendLiteral(out, "&gt;");
            break;
        case L'"':
            AppendLiteral(out, "&quot;");
            break;
        case L'\'':
            AppendLiteral(out, "&apos;");
            break;
        case L'&':
            AppendLiteral(out, "&amp;");
            break;
        default:
            if (c >= 0 && c < 0x80) {
                out.push_back(static_cast<char>(c));
            } else {
                char bytes[6];
                const int n = WideCharToMultiByte(codePage, 0, &c, 1, bytes, sizeof bytes, nullptr, nullptr);
                out.insert(out.end(), bytes, bytes + (n > 0 ? n : 0));
            }
            break;
        }
    }
}

const wchar_t* XmlSkipBlanks(const wchar_t* p) {
    while (XmlIsBlank(*p))
        ++p;
    return p;
}

const wchar_t* XmlReadName(const wchar_t* p, std::wstring& name) {
    name.clear();
    if (!XmlIsLetter(*p) && *p != L'_') return p;
    const wchar_t* q = p + 1;
    while (IsNameChar(*q))
        ++q;
    name.assign(p, static_cast<std::size_t>(q - p));
    return q;
}

const wchar_t* XmlReadText(const wchar_t* p, wchar_t quote, std::wstring& out) {
    out.clear();
    for (;;) {
        // Copy the run of plain characters in one go.
        const wchar_t* run = p;
        while (*p != L'\0' && *p != L'<' && *p != L'&' && (quote == 0 || *p != quote))
            ++p;
        out.append(run, static_cast<std::size_t>(p - run));
        if (*p != L'&') return p;
        // wcsncmp stops at the terminating NUL, so a text cut inside an entity is safe.
        const Entity* found = nullptr;
        for (const Entity& e : kEntities) {
            if (std::wcsncmp(p, e.text, e.length) == 0) {
                found = &e;
                break;
            }
        }
        if (found == nullptr) throw kXmlError;
        out.push_back(found->character);
        p += found->length;
    }
}

} // namespace sys
