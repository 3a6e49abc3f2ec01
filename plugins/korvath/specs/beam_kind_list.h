// Lists of beam kinds as the stirrup tables show them: the kinds named in a text, each once,
// and their prefixes joined by ",".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plugins/korvath/specs/beam_kind.h"

namespace korvath {

// Each run of letters and digits of the text is read as a beam name (ParseBeamKind); every
// kind found is listed once, in the order of first mention. "KL,L,KL" gives KL, L.
std::vector<BeamKind> ParseBeamKindList(std::wstring_view text);

// The prefixes of the kinds joined by ",".
std::wstring FormatBeamKindList(const std::vector<BeamKind>& kinds);

} // namespace korvath
