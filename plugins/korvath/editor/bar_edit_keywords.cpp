/*
 * Parses the short texts typed at the bar commands' prompts and builds the prompts that echo the
 * current choice. ApplyJointText changes a JointChoice in place and JointPrompt shows it; the
 * cut-rule and anchorage functions keep no state.
 */
#include "plugins/korvath/editor/bar_edit_keywords.h"

#include <cstdlib>
#include <limits>

#include "plugins/korvath/notation/notation_numbers.h"

namespace korvath {

namespace {

wchar_t Lower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

} // namespace

void ApplyJointText(const std::wstring& text, JointChoice& choice) {
    const wchar_t a = text.empty() ? 0 : Lower(text[0]);
    const wchar_t b = text.size() > 1 ? Lower(text[1]) : 0;
    // The two-letter codes come before the single d, otherwise dh and dm would end as lap joints.
    // Text that matches no branch, such as 300 or a lone s, leaves the kind alone.
    if (a == L'a') choice.kind = 0;
    else if (a == L'd' && b == L'h') choice.kind = 4;
    else if (a == L'd' && b == L'm') choice.kind = 5;
    else if (a == L's' && b == L'm') choice.kind = 6;
    else if (a == L'd') choice.kind = 1;
    else if (a == L't') choice.kind = 2;
    else if (a == L'f') choice.kind = 3;

    int value = 0;
    if (notation::ParseSignedInt(text, &value)) {
        // The absolute value of the most negative int is not representable: such a length
        // is no length at all.
        if (value != std::numeric_limits<int>::min() && std::abs(value) > 0) choice.length = std::abs(value);
    } else {
        // A kind letter without a number lands here too: typing t picks the sleeve and turns an
        // earlier length of 300 back to automatic.
        choice.length = -1;
    }
}

std::wstring JointPrompt(const JointChoice& choice) {
    static const wchar_t* const kKinds[] = {L"[自动", L"[搭接", L"[套筒", L"[反丝套筒", L"[对焊", L"[单面焊", L"[双面焊"};
    std::wstring p = L"指定接头位置 ";
    if (choice.kind >= 0 && choice.kind <= 6) p += kKinds[choice.kind];
    if (choice.length <= 0) {
        // Kind 0 already reads 自动, so only the others add it: kind 1 gives [搭接 自动] for length -1
        // and [搭接 300] for 300.
        if (choice.kind != 0) p += L" 自动";
        p += L"]";
    } else {
        p += L" " + std::to_wstring(choice.length) + L"]";
    }
    return p;
}

std::wstring CutRuleFromText(const std::wstring& text) { return text.empty() ? kDefaultCutRule : text; }

std::optional<KeptPiece> KeptInSpan(double rowStart, double rowEnd, double spanStart, double spanEnd, double t) {
    // Merely touching the span's edge is not crossing it. The row's own ends do not limit the
    // piece: a span from 0 to 6000 with t 600 keeps 600 to 5400, and with t 3000 nothing.
    if (rowEnd <= spanStart || rowStart >= spanEnd) return std::nullopt;
    const KeptPiece p{spanStart + t, spanEnd - t};
    if (p.end <= p.start) return std::nullopt;
    return p;
}

std::optional<AnchorageKeyword> AnchorageKeywordFromText(const std::wstring& text) {
    if (!text.empty() && text[0] == L'0') return std::nullopt;
    const std::size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return std::nullopt;
    const std::wstring t = text.substr(first);
    const wchar_t c = Lower(t[0]);
    if ((c != L'w' && c != L'z') || t.size() < 2) return std::nullopt;
    // Leading blanks are gone and the letter's case is ignored, but the rest stays as typed: W150
    // gives a hook with 150.
    return AnchorageKeyword{c == L'w', t.substr(1)};
}

std::wstring AnchoragePrompt(const std::wstring& keywordText) {
    return keywordText.empty() ? L"①选择钢筋端部" : L"①选择钢筋端部[" + keywordText + L"]";
}

} // namespace korvath
