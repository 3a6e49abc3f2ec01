// Quoted texts and numbers of the JSON-like form.
#include "tolvek/sys/xml/xml_json_text.h"

#include "platform/kernel/codepage.h"

namespace sys {
namespace {

// ASCII digits only, narrower than XmlIsDigit, which takes decimal digits of any script.
bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

void AppendUnit(std::vector<char>& out, wchar_t c, UINT codePage) {
    // Where wchar_t is signed, a negative unit would pass the upper bound alone, hence the lower
    // one.
    if (c >= 0 && c < 0x80) {
        out.push_back(static_cast<char>(c));
        return;
    }
    char bytes[6];
    const int n = WideCharToMultiByte(codePage, 0, &c, 1, bytes, sizeof bytes, nullptr, nullptr);
    // A unit whose conversion fails gives n = 0 and adds nothing.
    out.insert(out.end(), bytes, bytes + (n > 0 ? n : 0));
}

} // namespace

void AppendJsonText(std::vector<char>& out, const wchar_t* text, std::size_t length, UINT codePage,
                    bool bare) {
    if (!bare) out.push_back('"');
    // A null text counts as empty, whatever length says.
    for (std::size_t i = 0; text != nullptr && i < length; ++i) {
        const wchar_t c = text[i];
        if (c == L'"' || c == L'\\') out.push_back('\\');
        AppendUnit(out, c, codePage);
    }
    if (!bare) out.push_back('"');
}

const wchar_t* ReadJsonQuoted(const wchar_t* p, std::wstring& out) {
    out.clear();
    if (p == nullptr || *p != L'"') return p;
    ++p;
    for (;;) {
        const wchar_t c = *p;
        // Tested before p[1] is looked at, so the look ahead never passes the terminating NUL.
        if (c == L'\0') throw kJsonUnterminated;
        if (c == L'"') return p + 1;
        if (c == L'\\' && (p[1] == L'"' || p[1] == L'\\')) {
            out.push_back(p[1]);
            p += 2;
            continue;
        }
        out.push_back(c);
        ++p;
    }
}

const wchar_t* ReadJsonNumber(const wchar_t* p, std::wstring& out) {
    out.clear();
    if (p == nullptr || !IsDigit(*p)) return p;
    while (IsDigit(*p)) out.push_back(*p++);
    // The "." is taken even without digits behind it: "5.x" gives "5." and stops at "x", "1.5.2"
    // gives "1.5" and leaves ".2".
    if (*p == L'.') {
        out.push_back(*p++);
        while (IsDigit(*p)) out.push_back(*p++);
    }
    return p;
}

} // namespace sys
