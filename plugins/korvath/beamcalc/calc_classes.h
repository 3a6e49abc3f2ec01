// The classes the calculator sorts beams, supports and bar specs into: frame and secondary
// beams, the rule class of side bars, the anchorage class of a support, and the smaller of
// two diameters.
#pragma once

#include <cstdint>

#include "plugins/korvath/specs/beam_kind.h"

namespace korvath {

class BeamSupport;
class ZrdFoucs;

// JL, KL, BKL, KBL, XTL, WKL, KZL, LLK and JZL.
bool IsFrameClass(std::uint8_t kind);
// L, JZL and QL.
bool IsSecondaryClass(std::uint8_t kind);
// 10 for a coupling beam (LL, LLK), 4 for a frame-class beam, else 12.
int SideBarRuleClass(const ZrdFoucs& beam);
// The support's kind class, except that a column without its frame-column flag counts as a
// wall (3).
int AnchorClass(const BeamSupport& support);
// The second byte when it is non-zero and not above the first, else the first.
std::uint8_t SmallerNonZero(std::uint8_t first, std::uint8_t second);

} // namespace korvath
