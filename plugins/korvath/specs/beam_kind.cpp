/*
 * Turns a beam name into a kind code from the letters around its first L, and turns codes back
 * into prefixes and list texts through tables indexed by the code. Parsing tries the letters
 * before that L first; only when they match no rule does it look at what follows, which separates
 * L, LL and LLK. Position is the only link between the tables and the enum values, so the two must
 * change together.
 */
#include "plugins/korvath/specs/beam_kind.h"

namespace korvath {

namespace {

// Only A..Z fold: names are typed in ASCII, and other scripts have no beam letters.
wchar_t Lower(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

// The kind read from the letters before the first L; none when no rule knows them.
BeamKind KindBeforeL(const wchar_t* text, int p)
{
    // Needs p >= 1. With a single letter before the L, b is zero and no two-letter rule can match.
    const wchar_t a = Lower(text[p - 1]);
    const wchar_t b = p >= 2 ? Lower(text[p - 2]) : L'\0';
    if (a == L'k') {
        if (b == L'w') return kBeamKindWKL;
        if (b == L'b') return kBeamKindBKL;
        return kBeamKindKL;
    }
    if (a == L'x') return kBeamKindXTL;
    if (a == L't' && b == L'x') return kBeamKindXTL;
    if (a == L'q') return kBeamKindQL;
    if (a == L'a') return kBeamKindAL;
    // TJ is kept out here so that the pair rule further down can make it TL; J alone or after
    // another letter is JL.
    if (a == L'j' && (p == 1 || b != L't')) return kBeamKindJL;
    if (a == L'd') return kBeamKindJL;
    if (p >= 2) {
        if (a == L'b' && b == L'k') return kBeamKindKBL;
        if (a == L'z' && b == L'j') return kBeamKindJZL;
        if (a == L'z' && b == L'k') return kBeamKindKZL;
        if (a == L'z' && b == L't') return kBeamKindTL;
        if (a == L'c' && b == L'j') return kBeamKindJCL;
        if (a == L't' && b == L'c') return kBeamKindJL;
        if (a == L'j' && b == L't') return kBeamKindTL;
    }
    // Must follow the pair rules: by now CTL has become JL and XTL its own kind.
    if (a == L't') return kBeamKindTL;
    return kBeamKindNone;
}

} // namespace

BeamKind ParseBeamKind(const wchar_t* text, int count)
{
    if (text == nullptr || count <= 0) return kBeamKindNone;
    int p = -1;
    for (int i = 0; i < count && text[i] != L'\0'; ++i) {
        if (Lower(text[i]) == L'l') {
            p = i;
            break;
        }
    }
    if (p < 0) return kBeamKindNone;
    if (p > 0) {
        const BeamKind kind = KindBeforeL(text, p);
        if (kind != kBeamKindNone) return kind;
    }
    // A terminated text ends the look-ahead before it could read past the zero.
    if (Lower(text[p + 1]) != L'l') return kBeamKindL;
    // For "LLK1" p is 0 and the K is at 2. The character at p + 1 is an L here, so p + 2 is at
    // most the terminating zero.
    return Lower(text[p + 2]) == L'k' ? kBeamKindLLK : kBeamKindLL;
}

int FormatBeamKindPrefix(BeamKind kind, wchar_t* out)
{
    static constexpr const wchar_t* kPrefixes[] = {
        nullptr, nullptr, L"JL", L"JCL", L"KL", L"BKL", L"KBL", L"XTL", L"WKL",
        L"KZL", L"LL", L"LLK", L"L", L"JZL", L"AL", L"TL", L"QL",
    };
    const wchar_t* prefix = L"L";
    // Codes 0, 1 and above 16 keep the default, so kind 0 written and parsed again comes back as
    // kBeamKindL.
    if (kind < sizeof kPrefixes / sizeof kPrefixes[0] && kPrefixes[kind] != nullptr) prefix = kPrefixes[kind];
    int n = 0;
    for (; prefix[n] != L'\0'; ++n) out[n] = prefix[n];
    return n;
}

const wchar_t* BeamKindDisplayText(BeamKind kind)
{
    static constexpr const wchar_t* kTexts[] = {
        L"未知", nullptr, L"JL (基础主梁)", L"JCL (基础次梁)", L"KL (框架梁)", L"BKL (边框梁)",
        L"KBL (框架扁梁)", L"XTL (悬挑梁)", L"WKL (屋面梁)", L"KZL (框支梁)", L"LL (连梁)",
        L"LLK (框架连梁)", L"L (次梁)", L"JZL (井字梁)", L"AL (暗梁)", L"TL (楼梯梁)", L"QL (圈梁)",
    };
    return kind < sizeof kTexts / sizeof kTexts[0] ? kTexts[kind] : nullptr;
}

bool IsFrameBeamKind(BeamKind kind)
{
    return kind == kBeamKindKL || kind == kBeamKindBKL || kind == kBeamKindKBL || kind == kBeamKindWKL ||
           kind == kBeamKindLLK;
}

} // namespace korvath
