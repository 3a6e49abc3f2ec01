/*
 * Splits a text into runs of ASCII letters and digits, has the beam kind parser read each run, and
 * joins kinds back into a comma-separated text. Formatting keeps the order and any duplicates it
 * is given; only parsing removes them.
 */
#include "plugins/korvath/specs/beam_kind_list.h"

#include <algorithm>

namespace korvath {

namespace {

bool IsNameChar(wchar_t c)
{
    // Everything else separates names, so "KL-1" is read as "KL" and "1", and the "1" yields no
    // kind.
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9');
}

} // namespace

std::vector<BeamKind> ParseBeamKindList(std::wstring_view text)
{
    std::vector<BeamKind> kinds;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsNameChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && IsNameChar(text[end])) ++end;
        // A terminated copy: the kind parser looks up to two characters past the L.
        const std::wstring name(text.substr(i, end - i));
        const BeamKind kind = ParseBeamKind(name.c_str(), static_cast<int>(name.size()));
        if (kind != kBeamKindNone && std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) {
            kinds.push_back(kind);
        }
        i = end;
    }
    return kinds;
}

std::wstring FormatBeamKindList(const std::vector<BeamKind>& kinds)
{
    std::wstring text;
    for (const BeamKind kind : kinds) {
        if (!text.empty()) text += L',';
        // Prefixes have at most three letters and come without a terminator, hence the append by
        // length.
        wchar_t prefix[4] = {};
        const int n = FormatBeamKindPrefix(kind, prefix);
        text.append(prefix, static_cast<std::size_t>(n));
    }
    return text;
}

} // namespace korvath
