// The raft's concrete grade and the bar parameters the foundation calculation asks for by code.
#include <cwchar>

#include "plugins/nostrel/common/floor_grade.h"
#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace nostrel {

namespace {

// Two lookups share one set of parameter codes: GetRebarParam packs a bar spec into a 32-bit
// notation, and MatchesRebarParam tells whether another member agrees with this raft under the
// same code. Codes 0 to 3 stand for the top and bottom bars in X and Y, 4 and 5 for the middle
// bars, 10 for the side bars and 11 for the U bars, so a new code belongs in both switches. The
// concrete grade comes from the raft's own byte or, when that holds none, from its floor.
constexpr std::uint8_t kGradeMask = 0x7F;
constexpr int kSlopeEdgeKind = 4;
constexpr int kSideBarSpacing = 100;

bool SameSpec(const sys::RebarAltSpacingSpec& a, const sys::RebarAltSpacingSpec& b) { return SameAltNotation(a, b); }

bool SameSpec(const sys::RebarSpacingSpec& a, const sys::RebarSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.word == b.word;
}

bool SameSpec(const sys::RebarCountSpec& a, const sys::RebarCountSpec& b) {
    return a.count == b.count && a.gradeByte == b.gradeByte && a.diameterByte == b.diameterByte;
}

// The first bar of a spec with the spacing word's grade bits and the given spacing.
sys::RebarAltSpacingSpec SingleBar(std::uint8_t diameterByte, std::uint16_t gradeBits, int spacing) {
    sys::RebarAltSpacingSpec out;
    out.diameterByte = diameterByte;
    // A word of 0x30C8 splits into grade bits 0x3000 and spacing 200; the masks keep a too large
    // spacing from running into the grade.
    out.word = static_cast<std::uint16_t>((gradeBits & 0xF000) | (spacing & 0xFFF));
    return out;
}

} // namespace

int ZrdRaft::ConcreteGrade() const {
    // The byte also carries the tie pattern, so it has to be masked before use; 0 then means the
    // raft has no grade of its own.
    const int own = gradeAndTiePattern & kGradeMask;
    return own != 0 ? own : FloorConcreteGrade(BlockId(), kFoundationFamily);
}

// The buffer must hold 65 wide characters. Brackets mark a grade that comes from the floor.
void ZrdRaft::GradeText(wchar_t* buffer) const {
    const int own = gradeAndTiePattern & kGradeMask;
    if (own != 0)
        std::swprintf(buffer, 65, L"C%d", own);
    else
        std::swprintf(buffer, 65, L"默认[C%d]", FloorConcreteGrade(BlockId(), kFoundationFamily));
}

bool ZrdRaft::MatchesRebarParam(const ZrdBase* other, int param) const {
    if (other == nullptr) return false;
    // A member of this kind is not a raft, so it is answered before the cast below and without
    // comparing specs.
    if (other->MemberKind() == kSlopeEdgeKind) return param >= 0 && param <= 5;
    if (other->MemberKind() != MemberKind()) return false;
    const auto& o = *static_cast<const ZrdRaft*>(other);
    switch (param) {
    case 0: return SameSpec(topBarsX, o.topBarsX);
    case 1: return SameSpec(topBarsY, o.topBarsY);
    case 2: return SameSpec(bottomBarsX, o.bottomBarsX);
    case 3: return SameSpec(bottomBarsY, o.bottomBarsY);
    case 4:
    case 5:
        return topOffset == o.topOffset && SameSpec(middleBars, o.middleBars) && thickness == o.thickness &&
               MiddleLayerCount() == o.MiddleLayerCount();
    case 10: return topOffset == o.topOffset && SameSpec(sideBars, o.sideBars) && thickness == o.thickness;
    case 11:
        return IsUClosure() == o.IsUClosure() && topOffset == o.topOffset && SameSpec(uBars, o.uBars) &&
               thickness == o.thickness;
    default: return false;
    }
}

void ZrdRaft::GetRebarParam(std::uint32_t* out, int param) const {
    if (out == nullptr) return;
    switch (param) {
    case 0: *out = PackedNotation(topBarsX); break;
    case 1: *out = PackedNotation(topBarsY); break;
    case 2: *out = PackedNotation(bottomBarsX); break;
    case 3: *out = PackedNotation(bottomBarsY); break;
    case 4:
    case 5: *out = PackedNotation(SingleBar(middleBars.diameterByte, middleBars.word, middleBars.word & 0xFFF)); break;
    case 10: {
        sys::RebarAltSpacingSpec spec;
        spec.diameterByte = sideBars.diameterByte;
        // Side bars have a count instead of a spacing, so a fixed 100 fills the spacing bits:
        // grade 3 gives 0x3064.
        spec.word = static_cast<std::uint16_t>(((sideBars.gradeByte & 0x0F) << 12) | kSideBarSpacing);
        *out = PackedNotation(spec);
        break;
    }
    case 11: {
        wchar_t text[sys::RebarSpacingSpec::kFormatCapacity] = {};
        // PackedNotation needs the other spec type, so the U bars pass over to it by way of their
        // text.
        uBars.Format(text, true);
        sys::RebarAltSpacingSpec spec;
        spec.AssignText(text);
        *out = PackedNotation(spec);
        break;
    }
    // An unknown code leaves *out as the caller set it.
    default: break;
    }
}

} // namespace nostrel
