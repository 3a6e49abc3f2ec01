/*
 * Turns a typed end description into the legs or the mechanical end of raft bars. The text is cut
 * into BendSpec records, one per leg or a single marker for a mechanical end, and these are then
 * written over the segments of a RaftBarEnd. Parsing needs no bar data; diameters and the kind of
 * rebar come in only when the records are applied. A null text is kept apart from an empty one all
 * the way through: null mirrors the existing legs, empty clears them.
 */
#include "plugins/nostrel/raft/raft_bend_spec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <numbers>

#include "plugins/nostrel/raft/zrd_add_rebar.h"

namespace nostrel {

namespace {

constexpr int kMaxNumber = 1000000; // digits past this are not taken in

bool Digit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}
bool Dash(wchar_t c) {
    return c == L'-' || c == 0x2014;
}
bool Slash(wchar_t c) {
    return c == L'/' || c == 0x3001;
}
bool Is(wchar_t c, wchar_t lower) {
    return c == lower || c == static_cast<wchar_t>(lower - 32);
}

// The value sticks at the limit, so a long run of digits cannot overflow: 1234567 gives 1000000.
int Append(int v, wchar_t c) {
    return std::min(v * 10 + (c - L'0'), kMaxNumber);
}

// Only a text of exactly one or two characters can be a marker, so a dash in front of a length
// stays a sign.
int CouplerMarker(const wchar_t* t, std::size_t n) {
    if (n == 1 && (Dash(t[0]) || Is(t[0], L't'))) return 4;
    if (n == 2 && Dash(t[0]) && Dash(t[1])) return 5;
    if (n == 1 && Is(t[0], L'f')) return 5;
    if (n == 2 && t[0] == L'+' && Slash(t[1])) return 6;
    if (n == 1 && Is(t[0], L's')) return 6;
    if (n == 2 && Dash(t[0]) && Slash(t[1])) return 7;
    if (n == 2 && Is(t[0], L'f') && Is(t[1], L's')) return 7;
    return 0;
}

} // namespace

// The result is the index of the character that ended the leg, which the caller then skips. For
// "300(135) 200" it is 7, the closing bracket.
int BendSpec::Parse(const wchar_t* s) {
    int i = 0;
    bool negative = false, afterTilde = false;
    while (s[i] != 0) {
        const wchar_t ch = s[i];
        if (ch == L'~' && length2 != 0) break;
        if (length != 0 && !Digit(ch) && ch != L'~') {
            if (ch == L'(' || ch == 0xFF08) {
                int j = i + 1, v = 0;
                while (Digit(s[j]))
                    v = Append(v, s[j++]);
                if (s[j] == L')' || s[j] == 0xFF09) angleDeg = v;
                i = j;
            } else if (Is(ch, L'd')) {
                byDiameter = true;
            } else if (ch != L' ') {
                // This character belongs to the next leg, so the index steps back to cancel the
                // caller's skip: in "300-200" the dash is read again as the sign of 200.
                i -= 1;
            }
            break;
        }
        if (ch == L'~')
            afterTilde = true;
        else if (ch == L'-')
            negative = true;
        else if (Digit(ch)) {
            if (afterTilde)
                length2 = Append(length2, ch);
            else
                length = Append(length, ch);
        } else {
            // A minus sign counts only directly before the digits: "- 300" is read as 300.
            negative = false;
        }
        ++i;
    }
    if (negative) length = -length;
    return length != 0 ? i : 0;
}

// Only whether previous is null matters. Without a typed angle a first leg of -300 gets -π/2, and
// a later one gets 0 when positive or -π when negative.
float BendSpec::Angle(const BendSpec* previous) const {
    float x = 0;
    if (angleDeg != 0)
        x = static_cast<float>(angleDeg) * 0.017453292f;
    else if (previous == nullptr)
        x = static_cast<float>(std::numbers::pi / 2);
    else
        x = length > 0 ? 0.0f : static_cast<float>(std::numbers::pi);
    return length < 0 ? -x : x;
}

std::vector<BendSpec> ParseEndText(const wchar_t* t) {
    std::vector<BendSpec> out;
    if (t == nullptr) return out;
    const std::size_t n = std::wcslen(t);
    if (n < 3 || (t[0] == L'+' && n >= 2)) {
        const int marker = CouplerMarker(t, n);
        if (marker != 0) {
            out.push_back(BendSpec{BendSpec::kCouplerMarker, marker, 0, false});
        } else if (t[0] == L'+') {
            return out;
        }
    }
    for (std::size_t k = 0; k < n;) {
        BendSpec spec;
        const int c = spec.Parse(t + k);
        if (c > 0) {
            k += static_cast<std::size_t>(c);
            // Legs without a typed angle all carry 0 and merge as well: "300 200" becomes one leg
            // of 500.
            if (!out.empty() && out.back().angleDeg == spec.angleDeg) {
                BendSpec& last = out.back();
                last.length += spec.length;
                // A constant leg adds the same length at the last bar: "200~400(90) 300(90)"
                // becomes 500 at the first bar and 700 at the last.
                if (last.length2 != 0 && spec.length2 == 0)
                    last.length2 += spec.length;
                else
                    last.length2 += spec.length2;
            } else {
                out.push_back(spec);
            }
        }
        k += 1;
    }
    return out;
}

void ApplyEndText(RaftBarEnd& legs, const sys::GradeDiameter& bar, const std::vector<BendSpec>& description,
                  bool noText, int kind) {
    if (noText) {
        if (legs.IsMechanical() || kind == ZrdAddRebar::kRadialBars) return;
        for (RaftBarEndSegment& s : legs.segments)
            s.angle = -s.angle;
        return;
    }
    legs.segments.clear();
    if (description.size() == 1 && description[0].angleDeg == BendSpec::kCouplerMarker) {
        legs.SetMechanical(description[0].length);
        return;
    }
    for (std::size_t i = 0; i < description.size(); ++i) {
        const BendSpec& d = description[i];
        RaftBarEndSegment leg;
        int a = std::abs(d.length);
        int a2 = std::abs(d.length2);
        // A length in diameters does not vary over the group, so the last length is dropped: "10d"
        // on a 20 mm bar gives 200 throughout.
        if (d.byDiameter) {
            a *= bar.DiameterInt();
            a2 = 0;
        }
        // The limit also keeps a typed leg below kMechanicalMark, so it cannot be mistaken for a
        // mechanical end.
        leg.length = static_cast<std::uint16_t>(std::min(a, 0x7FFF));
        if (kind == ZrdAddRebar::kRadialBars || kind == ZrdAddRebar::kUBars) {
            legs.segments.push_back(leg);
            return;
        }
        leg.lastLength = static_cast<std::uint16_t>(std::min(a2, 0x7FFF));
        leg.angle = d.Angle(i == 0 ? nullptr : &description[i - 1]);
        legs.segments.push_back(leg);
    }
}

void ZrdAddRebar::SetEndsPicked(const std::vector<std::uint64_t>& ids, const wchar_t* text) {
    if (ids.empty()) return;
    // Picks are gathered per end first, because mirroring the same end twice would undo itself.
    std::map<int, std::pair<bool, bool>> marks; // group → start, end
    for (std::uint64_t id : ids) {
        // The id holds the group number plus one from bit 7 up, and bit 0 tells the start from the
        // end: 257 is the start of group 1. Ids below 128 name no group.
        const int g = static_cast<int>(id >> 7) - 1;
        if (g < 0) continue;
        ((id & 1) != 0 ? marks[g].first : marks[g].second) = true;
    }
    const std::vector<BendSpec> description = ParseEndText(text);
    for (const auto& [g, mark] : marks) {
        ChildRebar* group = nullptr;
        // While there are no groups the default group answers to number 0.
        if (groups.empty()) {
            if (g == 0) group = &defaultGroup;
        } else if (g < static_cast<int>(groups.size())) {
            group = &groups[static_cast<std::size_t>(g)];
        }
        if (group == nullptr) continue;
        const sys::GradeDiameter bar = group->BarSpec();
        if (mark.first) ApplyEndText(group->startLegs, bar, description, text == nullptr, RebarKind());
        if (mark.second) ApplyEndText(group->endLegs, bar, description, text == nullptr, RebarKind());
    }
}

} // namespace nostrel
