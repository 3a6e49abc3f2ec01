// The calculator's classes of beams, supports and diameters.
#include "plugins/korvath/beamcalc/calc_classes.h"

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/supports/beam_support.h"

namespace korvath {

bool IsFrameClass(std::uint8_t kind) {
    switch (kind) {
    case kBeamKindJL:
    case kBeamKindKL:
    case kBeamKindBKL:
    case kBeamKindKBL:
    case kBeamKindXTL:
    case kBeamKindWKL:
    case kBeamKindKZL:
    case kBeamKindLLK:
    case kBeamKindJZL:
        return true;
    default:
        return false;
    }
}

// JZL belongs to this class and to IsFrameClass, so neither test rules out the other.
bool IsSecondaryClass(std::uint8_t kind) {
    return kind == kBeamKindL || kind == kBeamKindJZL || kind == kBeamKindQL;
}

int SideBarRuleClass(const ZrdFoucs& beam) {
    // Asked before the frame test because LLK is also a frame class and would otherwise get 4
    // instead of 10.
    if (beam.IsCouplingBeam()) return 10;
    return IsFrameClass(beam.Kind()) ? 4 : 12;
}

int AnchorClass(const BeamSupport& support) {
    if (support.kind == kSupportColumn && !support.isFrameColumn) return kSupportWall;
    return support.KindClass();
}

// A zero second is passed over: 25 with 20 gives 20, and 20 with 25 or with 0 stays 20.
std::uint8_t SmallerNonZero(std::uint8_t first, std::uint8_t second) {
    return second != 0 && second <= first ? second : first;
}

} // namespace korvath
