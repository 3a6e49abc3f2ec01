#include "plugins/gravik/bars/end_texts.h"

#include <climits>
#include <cwctype>
#include <regex>

namespace gravik {

namespace {

bool PartMatches(const std::wstring& part) {
    static const std::wregex kForms(LR"(H-\d{2,3}|([+-])?\d{1,3}([*])?d|(\d{2,5})?([+-])?\d{2,5}|[套反丝])");
    if (part.empty()) return false;
    std::wsmatch m;
    if (!std::regex_search(part, m, kForms)) return false;
    return static_cast<std::size_t>(m.length(0)) == part.size();
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

} // namespace

bool IsValidEndText(const std::wstring& text) {
    if (text.empty()) return false;
    for (const std::wstring& part : SplitText(text, L' '))
        if (!PartMatches(part)) return false;
    return true;
}

std::wstring ValidateEndText(const std::wstring& text) {
    return IsValidEndText(text) ? text : L"0";
}

int EndSymbolCode(std::wstring& text) {
    if (text.empty() || text == L"0") return -1;
    bool lower = true;
    for (const wchar_t c : text)
        if (c < L'a' || c > L'z') lower = false;
    if (lower)
        for (wchar_t& c : text) c = static_cast<wchar_t>(c - L'a' + L'A');
    static const struct {
        const wchar_t* text;
        int code;
    } kSymbols[] = {{L"+", 0},  {L"搭", 0},  {L"-", 4},  {L"T", 4},  {L"套", 4},   {L"--", 5},  {L"/-", 5},
                    {L"F", 5},  {L"反", 5},  {L"+/", 6}, {L"/", 6},  {L"S", 6},    {L"丝", 6},  {L"-/", 7},
                    {L"FS", 7}, {L"反丝", 7}, {L"长丝", 8}, {L"机", 9}, {L"对", 10}};
    static const wchar_t* const kWords[] = {L"搭", L"", L"", L"", L"套", L"反", L"丝", L"反丝"};
    for (const auto& s : kSymbols) {
        if (text != s.text) continue;
        if (s.code <= 7 && kWords[s.code][0] != 0) text = kWords[s.code];
        return s.code;
    }
    return -1;
}

bool IsIntegerText(const std::wstring& text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == L'-') ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i])) return false;
    return true;
}

int FirstIntegerInText(const std::wstring& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool negative = false;
        std::size_t j = i;
        if (text[j] == L'-' && j + 1 < text.size() && IsDigit(text[j + 1])) {
            negative = true;
            ++j;
        }
        if (!IsDigit(text[j])) continue;
        long long value = 0;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            value = value * 10 + (text[j] - L'0');
            if (value > INT_MAX) value = INT_MAX;
        }
        return static_cast<int>(negative ? -value : value);
    }
    return 0;
}

std::vector<std::wstring> SplitText(const std::wstring& text, wchar_t delimiter) {
    std::vector<std::wstring> parts(1);
    for (const wchar_t c : text) {
        if (c == delimiter) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

} // namespace gravik
