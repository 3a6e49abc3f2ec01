/*
 * Creates, copies and compares raft slabs. ClassDesc ties the class name and its base to Create,
 * which returns a raft with the constructor's defaults. Clone and IsEqual each walk the raft's
 * state by hand, and every field that Clone copies is also compared by IsEqual. A new field
 * therefore has to be added to both, or copies lose it or differences in it go unnoticed.
 */
#include "plugins/nostrel/raft/zrd_raft.h"

#include "plugins/nostrel/raft/spec_pair.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"

#include <new>

namespace nostrel {

namespace {

// The Same overloads give IsEqual one name for all bar specifications; this one leaves the
// decision to SameAltNotation, the others compare the stored members.
bool Same(const sys::RebarAltSpacingSpec& a, const sys::RebarAltSpacingSpec& b) {
    return SameAltNotation(a, b);
}
bool Same(const sys::RebarSpacingSpec& a, const sys::RebarSpacingSpec& b) {
    return a.diameterByte == b.diameterByte && a.word == b.word;
}
bool Same(const sys::RebarCountSpec& a, const sys::RebarCountSpec& b) {
    return a.count == b.count && a.gradeByte == b.gradeByte && a.diameterByte == b.diameterByte;
}
bool Same(const sys::GradeDiameter& a, const sys::GradeDiameter& b) {
    return a.grade == b.grade && a.diameter == b.diameter;
}

} // namespace

const sys::ClassDescriptor ZrdRaft::ClassDesc{"ZrdRaft", &ZrdBase::ClassDesc, &ZrdRaft::Create};

// Returns null when the memory for the object cannot be had; an exception thrown inside the
// constructor still reaches the caller.
sys::HandledObject* ZrdRaft::Create() {
    return new (std::nothrow) ZrdRaft();
}

// Both bars get a grade and diameter here while their spacings stay 0, so FormatTieSpec has
// nothing to write until spacings are set.
ZrdRaft::ZrdRaft() : tieBar(sys::GradeDiameter::FromText(L"C6")), chairBar(sys::GradeDiameter::FromText(L"C12")) {
    // A new raft shows in its edition's raft colour.
    SetColor(DisplayColor());
}

sys::HandledObject* ZrdRaft::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, "ZrdRaft err !", [this](ZrdRaft& t) {
        t.SetColor(GetColor());
        t.beamContinuity = beamContinuity;
        t.barAngle = barAngle;
        t.number = number;
        t.topBarsX = topBarsX;
        t.topBarsY = topBarsY;
        t.bottomBarsX = bottomBarsX;
        t.bottomBarsY = bottomBarsY;
        t.middleBars = middleBars;
        t.sideBars = sideBars;
        t.uBars = uBars;
        t.gradeAndTiePattern = gradeAndTiePattern;
        t.topOffset = topOffset;
        t.thickness = thickness;
        t.sideBarHook = sideBarHook;
        t.endHook = endHook;
        t.middleBarHook = middleBarHook;
        t.uBarHook = uBarHook;
        t.crossLength = crossLength;
        t.slopeWidth = slopeWidth;
        t.closureFlags = closureFlags;
        t.outline = outline;
        // The byte is copied whole, which brings along the middle layer count, the overlap
        // clipping and the tie-bar kind.
        t.flags = flags;
        t.tieBar = tieBar;
        t.tieSpacingX = tieSpacingX;
        t.tieSpacingY = tieSpacingY;
        t.tieStartDistance = tieStartDistance;
        t.tieHeightDeduction = tieHeightDeduction;
        t.chairBar = chairBar;
        t.chairSpacing = chairSpacing;
        t.chairStartDistance = chairStartDistance;
        t.chairHeightDeduction = chairHeightDeduction;
        t.chairTopWidth = chairTopWidth;
        t.chairFootLength = chairFootLength;
        t.labelPosition = labelPosition;
        // The laid-out tie-bar and chair groups go along, so the copy has them without a new
        // ComputeTieBars; groups the target held are replaced.
        t.tieBars = tieBars;
        // The test asks the source, but the caches dropped are the target's. EnsurePlanOutline
        // fills only an empty plan outline, so clearing it is what gets it rebuilt.
        if (ModelOutdated()) {
            t.planOutline.clear();
            t.model = nullptr;
        }
    });
}

// Compares what is stored, not what it evaluates to: a start distance "S/2" at spacing 200 differs
// from "100", and grade bits of 0 differ from an explicit grade equal to the floor's. The same
// polygon begun at another vertex is unequal as well. The generated groups in tieBars count too,
// so a new layout can make a raft differ from its earlier copy.
bool ZrdRaft::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZrdRaft& o) {
        return GetColor().Value() == o.GetColor().Value() && beamContinuity == o.beamContinuity &&
               slopeWidth == o.slopeWidth && closureFlags == o.closureFlags && thickness == o.thickness &&
               topOffset == o.topOffset && gradeAndTiePattern == o.gradeAndTiePattern &&
               Same(uBars, o.uBars) && Same(sideBars, o.sideBars) && endHook == o.endHook &&
               middleBarHook == o.middleBarHook && uBarHook == o.uBarHook && outline == o.outline &&
               barAngle == o.barAngle && number == o.number && Same(topBarsX, o.topBarsX) &&
               Same(topBarsY, o.topBarsY) && Same(bottomBarsX, o.bottomBarsX) &&
               Same(bottomBarsY, o.bottomBarsY) && Same(middleBars, o.middleBars) &&
               crossLength == o.crossLength && flags == o.flags && Same(tieBar, o.tieBar) &&
               tieSpacingX == o.tieSpacingX && tieSpacingY == o.tieSpacingY &&
               tieStartDistance == o.tieStartDistance && tieHeightDeduction == o.tieHeightDeduction &&
               Same(chairBar, o.chairBar) && chairSpacing == o.chairSpacing &&
               chairStartDistance == o.chairStartDistance && chairHeightDeduction == o.chairHeightDeduction &&
               chairTopWidth == o.chairTopWidth && chairFootLength == o.chairFootLength &&
               tieBars == o.tieBars && sideBarHook == o.sideBarHook && labelPosition == o.labelPosition;
    });
}

} // namespace nostrel
