/*
 * Interprets what a user types over a stirrup label. The parsers pull numbers out of free text by
 * looking for digit runs, forwards for spacing and legs and backwards for leg lengths. The change
 * functions then compare the typed values with the current ones and report a change only where
 * they differ. Only the spacing and legs rule writes to a zone; the others return values for the
 * caller to apply.
 */
#include "plugins/korvath/editor/stirrup_text_edit.h"

#include <utility>

#include "plugins/korvath/common/text_characters.h"

namespace korvath {

namespace {

// Reads the next run of digits from pos on; 0 when there is none. Values are capped so that
// a long run cannot overflow.
int NextNumber(std::wstring_view t, std::size_t& pos) {
    while (pos < t.size() && !IsDecimalDigit(t[pos]))
        ++pos;
    int v = 0;
    while (pos < t.size() && IsDecimalDigit(t[pos])) {
        // Below the cap the largest result is 999999999, which fits an int. Further digits are
        // still stepped over, so they are not mistaken for the next number.
        if (v < 100000000) v = v * 10 + (t[pos] - L'0');
        ++pos;
    }
    return v;
}

} // namespace

bool ApplySpacingLegsText(std::wstring_view typed, ShapeStirrupZone& zone) {
    typed = typed.substr(0, 19);
    if (typed.empty()) return false;
    std::size_t pos = 0;
    int s = NextNumber(typed, pos);
    int k = NextNumber(typed, pos);
    // A 0 means no number was found and leaves that field alone: "200" sets the spacing and keeps
    // the legs. Limits apply before the comparison, so typing "@30(1)" over 50 and 2 reports no
    // change.
    if (s > 0 && s < 50) s = 50;
    if (s > 500) s = 500;
    if (k > 0 && k < 2) k = 2;
    if (k > 255) k = 255; // an 8-bit count
    bool changed = false;
    if (s != 0 && s != zone.spacing) {
        zone.spacing = static_cast<std::uint16_t>(s);
        changed = true;
    }
    if (k != 0 && k != zone.legs) {
        zone.legs = static_cast<std::uint8_t>(k);
        changed = true;
    }
    return changed;
}

NumberPair TrailingNumberPair(std::wstring_view t) {
    NumberPair p;
    if (t.size() < 2) return p;
    std::size_t i = t.size() - 1;
    int scale = 1;
    // Stopping at index 0 keeps the unsigned index from wrapping. The scale limit holds each
    // number to nine digits.
    while (i > 0 && IsDecimalDigit(t[i])) {
        if (scale <= 100000000) p.first += (t[i] - L'0') * scale, scale *= 10;
        --i;
    }
    if (i > 0 && t[i] == L'/') {
        --i;
        scale = 1;
        while (i > 0 && IsDecimalDigit(t[i])) {
            if (scale <= 100000000) p.second += (t[i] - L'0') * scale, scale *= 10;
            --i;
        }
    }
    // Two equal lengths count as one, so "L-600/600" gives (600, 0). The swap below skips a lone
    // length, which would otherwise move into second.
    if (p.first == p.second) p.second = 0;
    if (p.second != 0 && p.first > p.second) std::swap(p.first, p.second);
    return p;
}

int StirrupSupportSide(bool startHasSupports, bool endHasSupports) {
    if (!startHasSupports && endHasSupports) return 1;
    if (startHasSupports && !endHasSupports) return 2;
    // Covers supports at both ends as well as at neither.
    return 0;
}

std::optional<std::wstring> LegLengthChangeText(std::wstring_view label, std::wstring_view typed, int side) {
    NumberPair old = TrailingNumberPair(label);
    NumberPair now = TrailingNumberPair(typed);
    // The pair is already ordered, so side 0 keeps the shorter length. Typing "L-600" over
    // "L-600/700" is then no change, while with side 1 or 2 it gives "L-600".
    if (side == 0) old.second = now.second = 0;
    if (!((now.first != old.first && now.first > 0) || now.second != old.second)) return std::nullopt;
    // A typed length of 0 would make every bar 0 long when only a second length is dropped
    // ("L-0" over "L-600/700"): no length, no change.
    if (now.first < 1) return std::nullopt;
    if (now.first < 1 || now.second < 1) return L"L-" + std::to_wstring(now.first);
    return L"L-" + std::to_wstring(now.first) + L"/" + std::to_wstring(now.second);
}

std::optional<notation::BeamSection> RingSizeChange(std::wstring_view label, std::wstring_view typed) {
    notation::BeamSection old, now;
    if (!notation::FindBeamSection(label, &old) || !notation::FindBeamSection(typed, &now)) return std::nullopt;
    if (old == now || now.width == 0 || now.height == 0 || now.height <= 30) return std::nullopt;
    return now;
}

StirrupEditReach ReachOfTypedText(std::wstring_view typed, std::wstring_view* rest) {
    // The view points into the typed text, which must outlive it. A null rest is allowed.
    if (rest) *rest = typed;
    if (typed.size() > 2 && typed.substr(0, 2) == L"==") {
        // One "=" stays in front: "==@100(4)" leaves "=@100(4)". A bare "==" is too short for this
        // branch and counts as Span.
        if (rest) *rest = typed.substr(1);
        return StirrupEditReach::EverySpan;
    }
    if (!typed.empty() && typed[0] == L'=') return StirrupEditReach::Span;
    return StirrupEditReach::Zone;
}

} // namespace korvath
