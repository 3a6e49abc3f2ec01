// BeamCalcContext: beams under the floor's sloped roofs. The beam's own lines (centre and
// both sides, one slope line per straight run) are draped over the roof faces; the centre
// line of each becomes the lower profile of its two draped sides, folding where the roof
// planes meet. Runs before the first and after the last run under the roofs carry the slope
// of their roofed neighbour on. The spans then take their levels from these profiles.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/floor_calc_caches.h"
#include "plugins/korvath/roof/beam_span_solid.h"

namespace korvath {

namespace {

// Both side lines of the run lie under a roof.
constexpr int kUnderRoofs = 3;

// A run's lines as the first line group of a span solid: its side lines the edges, its
// centre line the group's two-point centre.
BeamSpanSolid SolidOf(const SlopeLine& line) {
    BeamSpanSolid solid;
    solid.width = static_cast<int>(line.width);
    SpanLineGroup& top = solid.groups[0];
    top.edge1 = line.lines[1];
    top.edge2 = line.lines[2];
    if (line.lines[0].size() >= 2) top.centre = {line.lines[0].front(), line.lines[0].back()};
    return solid;
}

// A run outside the roofs takes the slope of its roofed neighbour's end: its side lines as
// the span solid lifts them, its centre line with them.
void LiftOnto(const PlaneFace& plane, SlopeLine& line) {
    if (plane.corners.empty()) return;
    BeamSpanSolid solid = SolidOf(line);
    LiftSpanEdgesToPlane(solid, plane);
    line.lines[1] = std::move(solid.groups[0].edge1);
    line.lines[2] = std::move(solid.groups[0].edge2);
    for (sys::Point3d& p : line.lines[0]) plane.PlaneHeightAt(p);
}

void DropPointsWithoutHeight(SlopeLine& line) {
    for (std::vector<sys::Point3d>& polyline : line.lines)
        polyline.erase(std::remove_if(polyline.begin(), polyline.end(),
                                      [](const sys::Point3d& p) { return !(p.z < kNoHeight); }),
                       polyline.end());
}

} // namespace

void BeamCalcContext::TakeFloorRoofs(const FloorCalcCaches& caches) {
    floorRoofs.clear();
    roofApplies = false;
    if (beam == nullptr || caches.roofFaces.empty() || caches.roofFloorId != beam->BlockId()) return;
    floorRoofs = caches.roofFaces;
    std::int32_t levels[2] = {0, 0};
    roofApplies = !beam->GetProperty(1, levels) || levels[1] < caches.roofTop;
}

void BeamCalcContext::FitSegmentsToRoofs() {
    if (!roofApplies || floorRoofs.empty()) return;
    // The roofs are found anew on every calculation: a beam that no longer runs under any of
    // them must not keep following the top it was given the last time.
    beam->shapeMode = static_cast<std::uint8_t>(beam->shapeMode & ~ZrdFoucs::kShapeTopProfile);
    overrideFlag = 0;
    roofSegments.clear();
    for (auto& c : calculators)
        c->AddBeamLines(false);

    // Every run draped over the roofs; noted: the first and the last lying under them.
    std::vector<int> classes(roofSegments.size(), 0);
    int first = -1;
    int last = -1;
    for (std::size_t i = 0; i < roofSegments.size(); ++i) {
        SlopeLine& line = roofSegments[i];
        if (line.lines[0].size() < 2) continue;
        BeamSpanSolid solid = SolidOf(line);
        int flags = 0;
        DrapeSpanOverRoofs(solid, floorRoofs, &flags);
        classes[i] = flags;
        if (flags != kUnderRoofs) continue;
        SpanLineGroup& group = solid.groups[0];
        line.lines[0] = std::move(group.centre);
        line.lines[1] = std::move(group.edge1);
        line.lines[2] = std::move(group.edge2);
        if (first < 0) first = static_cast<int>(i);
        last = static_cast<int>(i);
    }
    if (first < 0) {
        roofSegments.clear();
        return;
    }
    // The runs outside carry the slope of the nearest run under the roofs.
    const PlaneFace before = SpanEndPlane(SolidOf(roofSegments[static_cast<std::size_t>(first)]), true);
    for (int i = 0; i < first; ++i) {
        LiftOnto(before, roofSegments[static_cast<std::size_t>(i)]);
        classes[static_cast<std::size_t>(i)] = kUnderRoofs;
    }
    const PlaneFace after = SpanEndPlane(SolidOf(roofSegments[static_cast<std::size_t>(last)]), false);
    for (std::size_t i = static_cast<std::size_t>(last) + 1; i < roofSegments.size(); ++i) {
        LiftOnto(after, roofSegments[i]);
        classes[i] = kUnderRoofs;
    }
    // Runs in between that no roof covers are dropped; the others keep the points that got
    // a height.
    for (std::size_t i = roofSegments.size(); i-- > 0;) {
        SlopeLine& line = roofSegments[i];
        DropPointsWithoutHeight(line);
        if (classes[i] != kUnderRoofs || line.lines[0].size() < 2)
            roofSegments.erase(roofSegments.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (roofSegments.empty()) return;
    beam->shapeMode = static_cast<std::uint8_t>(beam->shapeMode | ZrdFoucs::kShapeTopProfile);
    overrideFlag = 1;
}

void BeamCalcContext::FillLevels() {
    roofSpanFlag = false;
    if (!OverrideMode()) return;
    int firstNoted = -1;
    int lastNoted = -1;
    for (std::size_t i = 0; i < calculators.size(); ++i) {
        BeamRebarCalculator& c = *calculators[i];
        c.BuildTopProfile();
        if (c.span != nullptr && !roofSpanFlag && c.span->topProfile.size() != 2 &&
            !c.span->topProfile.empty())
            roofSpanFlag = true;
        if (c.topLevels.empty()) continue;
        if (firstNoted < 0) firstNoted = static_cast<int>(i);
        lastNoted = static_cast<int>(i);
    }
    if (firstNoted < 0) return;
    const int startLevel = calculators[static_cast<std::size_t>(firstNoted)]->topLevels.front();
    const int endLevel = calculators[static_cast<std::size_t>(lastNoted)]->topLevels.back();
    for (int i = 0; i < firstNoted; ++i)
        calculators[static_cast<std::size_t>(i)]->MakeFlatTopFaces(startLevel);
    for (std::size_t i = static_cast<std::size_t>(lastNoted) + 1; i < calculators.size(); ++i)
        calculators[i]->MakeFlatTopFaces(endLevel);
}

} // namespace korvath
