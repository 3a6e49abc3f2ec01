/*
 * Checks bar end texts against a small grammar and translates end symbols into codes. Validation
 * works on the blank-separated parts of a text, while ParseBarEndSymbol looks the whole text up in
 * a table and may rewrite it in place.
 */
#include "plugins/gravik/bars/end_texts.h"

#include <regex>

#include "plugins/gravik/common/slab_texts.h"

namespace gravik {

namespace {

bool PartMatches(const std::wstring& part) {
    static const std::wregex kForms(LR"(H-\d{2,3}|([+-])?\d{1,3}([*])?d|(\d{2,5})?([+-])?\d{2,5}|[套反丝])");
    if (part.empty()) return false;
    std::wsmatch m;
    if (!std::regex_search(part, m, kForms)) return false;
    // The search accepts a match anywhere, so its length is compared with the whole part: in
    // "15dx" it finds "15d", 3 of 4 characters, and the part fails.
    return static_cast<std::size_t>(m.length(0)) == part.size();
}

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

int ParseBarEndSymbol(std::wstring& text) {
    if (text.empty() || text == L"0") return -1;
    if (IsLowerCaseWord(text)) text = ToUpperAscii(text);
    static const struct {
        const wchar_t* text;
        int code;
    } kSymbols[] = {{L"+", 0},  {L"搭", 0},  {L"-", 4},  {L"T", 4},  {L"套", 4},   {L"--", 5},  {L"/-", 5},
                    {L"F", 5},  {L"反", 5},  {L"+/", 6}, {L"/", 6},  {L"S", 6},    {L"丝", 6},  {L"-/", 7},
                    {L"FS", 7}, {L"反丝", 7}, {L"长丝", 8}, {L"机", 9}, {L"对", 10}};
    static const wchar_t* const kWords[] = {L"搭", L"", L"", L"", L"套", L"反", L"丝", L"反丝"};
    for (const auto& s : kSymbols) {
        if (text != s.text) continue;
        // The bound keeps codes 8 to 10 from reading past the eight words. "t" is first raised to
        // "T", yields code 4 and leaves "套" in the text.
        if (s.code <= 7 && kWords[s.code][0] != 0) text = kWords[s.code];
        return s.code;
    }
    return -1;
}

} // namespace gravik
