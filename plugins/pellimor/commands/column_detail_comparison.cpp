/*
 * Two nested tests of whether an edit affects a column's rebar: SameSection asks everything
 * SameBars asks and adds the stirrups. A column that fails SameBars therefore fails SameSection
 * too.
 */
#include "plugins/pellimor/commands/column_detail_comparison.h"

#include "plugins/pellimor/column/czhu_gou_jian.h"

namespace pellimor {
namespace {

// The kind is checked before the static cast; null or another kind gives null, which both public
// tests report as different.
const CZhuGouJian* AsColumn(const sys::HandledObject* b) {
    return b != nullptr && b->IsKindOf(&CZhuGouJian::ClassDesc) ? static_cast<const CZhuGouJian*>(b) : nullptr;
}

bool SameNotation(const sys::RebarAltDenseSpacingSpec& a, const sys::RebarAltDenseSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.secondDiameterByte == b.secondDiameterByte && a.word == b.word &&
           a.normalSpacing == b.normalSpacing;
}

// Paths are compared index by index, so the same paths in another order count as different. The
// size check keeps the second index in range.
bool SameStirrupPaths(const CZhuGouJian& a, const CZhuGouJian& b) {
    if (a.sectionStirrups.size() != b.sectionStirrups.size()) return false;
    for (std::size_t i = 0; i < a.sectionStirrups.size(); ++i)
        if (!a.sectionStirrups[i].IsSame(b.sectionStirrups[i])) return false;
    return true;
}

} // namespace

bool SameBars(const CZhuGouJian& a, const sys::HandledObject* b) {
    const CZhuGouJian* other = AsColumn(b);
    return other != nullptr && a.SameOutlineAndDots(*other);
}

bool SameSection(const CZhuGouJian& a, const sys::HandledObject* b) {
    const CZhuGouJian* other = AsColumn(b);
    if (other == nullptr || !a.SameOutlineAndDots(*other) || !SameStirrupPaths(a, *other)) return false;
    // Reached only when outlines, dots and paths agree; what is left is the notation, its suffix
    // and the core stirrup.
    const ZhuSection& p = a.section;
    const ZhuSection& q = other->section;
    return SameNotation(p.stirrupSpec, q.stirrupSpec) && p.stirrupSuffix == q.stirrupSuffix &&
           p.coreStirrupSpec.diameterByte == q.coreStirrupSpec.diameterByte &&
           p.coreStirrupSpec.secondDiameterByte == q.coreStirrupSpec.secondDiameterByte &&
           p.coreStirrupSpec.word == q.coreStirrupSpec.word;
}

} // namespace pellimor
