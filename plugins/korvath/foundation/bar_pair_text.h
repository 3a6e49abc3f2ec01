// The one-line texts of two bar specifications that the footing and pile-cap forms, rows and
// records share: "C8@150" when both are the same, "C8@150 C10@200" for two, "无" for none.
#pragma once

#include <string>
#include <string_view>

#include "plugins/korvath/specs/alt_bar_spec.h"
#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {

// Which of the pair a text names.
inline constexpr int kBarPairBoth = 0;
inline constexpr int kBarPairFirst = 1;
inline constexpr int kBarPairSecond = 2;

// Both equal: the first's text, or "无" without a diameter. Otherwise, both: the texts of
// those that have a diameter, the second after a blank (so a first without one leaves a
// leading blank); first (1) or second (any other): that one's text, or "无".
std::wstring FormatBarPair(const RebarSpecN& first, const RebarSpecN& second, int which);
std::wstring FormatBarPair(const AltBarSpec& first, const AltBarSpec& second, int which);

// Both: every complete specification with spacing in the text, scanned from the left; the
// first fills the first slot, later ones the second (the last one found wins). Without a
// first one and without `force` nothing changes; otherwise the first becomes the first slot
// and the second the second slot, or a copy of the first when there was only one. One (1 or
// 2): the whole text as one specification; when it parses, or with `force`, it becomes that
// one (empty when it did not parse). Other values of `which` do nothing.
void ParseBarPair(RebarSpecN* first, RebarSpecN* second, std::wstring_view text, int which, bool force);
void ParseBarPair(AltBarSpec* first, AltBarSpec* second, std::wstring_view text, int which, bool force);

} // namespace korvath
