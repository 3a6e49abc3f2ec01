// What the placing command asks of a new pit: its settings from the raft form, its slope
// offset from the host's thickness, the raft that holds it, its levels in that raft and the
// outlines of its outer slope.
#include <algorithm>
#include <cmath>
#include <cwctype>
#include <string>

#include "plugins/nostrel/raft/offset_polyline_by_edges.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/raft_nesting_map.h"
#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/number_text.h"

namespace nostrel {

namespace {

constexpr double kLeastOverlap = 100.0; // mm²
constexpr int kLeastOffset = 20;

// Drops the sign and the fraction, so -45.7 gives 45. Values from 2147483647 up, and NaN, which
// fails the comparison, give 0 instead of an undefined conversion.
int AbsoluteWhole(const wchar_t* text) {
    if (text == nullptr) return 0;
    const double v = std::fabs(sys::ParseDouble(text));
    return v < 2147483647.0 ? static_cast<int>(v) : 0;
}

sys::Bound2d BoxOf(const std::vector<sys::Point2d>& points) {
    sys::Bound2d box;
    for (const sys::Point2d& p : points)
        box.Extend(p);
    return box;
}

} // namespace

// Bar layers are appended to those already there, so this expects a pit that has none yet.
void ZrdCatch::SetupFromForm(const wchar_t* name, const wchar_t* pitMouth, const wchar_t* bottom,
                             const wchar_t* angle, const wchar_t* depthText) {
    sys::RebarAltSpacingSpec first;
    sys::RebarAltSpacingSpec second;
    ParseSpecPair(bottom != nullptr ? bottom : L"", &first, &second);
    const auto same = [](const sys::RebarAltSpacingSpec& a, const sys::RebarAltSpacingSpec& b) {
        return a.diameterByte == b.diameterByte && a.secondDiameterByte == b.secondDiameterByte &&
               a.word == b.word;
    };
    const auto add = [this](std::uint8_t code, const sys::RebarAltSpacingSpec& spec) {
        RebarLayerSpec layer;
        layer.code = code;
        layer.spec = spec;
        rebarLayers.push_back(layer);
    };
    // Equal specs share one layer with code 3, which is 1 and 2 combined; different ones get codes
    // 1 and 2. An invalid spec adds no layer, so with only the second valid there is a single
    // layer of code 2, and two equal but invalid specs add nothing.
    if (same(first, second) && IsValidAltSpec(first)) {
        add(3, first);
    } else {
        if (IsValidAltSpec(first)) add(1, first);
        if (IsValidAltSpec(second)) add(2, second);
    }
    const sys::RebarAltSpacingSpec mouth =
        sys::RebarAltSpacingSpec::FromText(pitMouth != nullptr ? pitMouth : L"");
    if (IsValidAltSpec(mouth)) add(48, mouth);
    number = name != nullptr ? name : L"";
    // Limited before the cast, since a narrower type would wrap: 70000 is stored as 65535, not
    // 4464. The angle below is held to 255 for the same reason.
    depth = static_cast<std::uint16_t>(std::min(AbsoluteWhole(depthText), 65535));
    slopeAngle = static_cast<std::uint8_t>(std::min(AbsoluteWhole(angle), 255));
    outlineLayers.clear();
}

void ZrdCatch::SetOffsetFromThickness(int thickness) {
    slopeOffset = std::to_wstring(std::max(thickness, kLeastOffset));
    outlineLayers.clear();
}

void ZrdCatch::BuildSolidLayers(std::vector<Layer>* out, int drop) const {
    if (out == nullptr) return;
    out->clear();
    Layer opening;
    GetVertexPoints(&opening);
    std::vector<double> offsets;
    std::vector<double> reaches;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const int a = EdgeOffset(static_cast<int>(i), depth);
        offsets.push_back(a);
        // Both outlines are offset from the opening, so the run is added to the offset here,
        // whereas BuildLayers shifts the foot a second time. An edge with offset 500 and run 350
        // gives 500 for the foot and 850 for the top. The offset's h stays the pit's depth; only
        // the run follows drop.
        reaches.push_back(static_cast<double>(SlopeRun(static_cast<int>(i), drop)) + a);
    }
    out->push_back(OffsetPolylineByEdges(opening, offsets));
    out->push_back(OffsetPolylineByEdges(opening, reaches));
}

CatchLevels ZrdCatch::LevelsIn(const ZrdRaft* host, int floorElevation) const {
    CatchLevels l;
    l.top = host != nullptr ? host->TopElevation() : floorElevation;
    l.bottom = host != nullptr ? host->BottomElevation() : floorElevation;
    l.thickness = slabThickness != 0 || host == nullptr ? slabThickness : host->thickness;
    l.inner = l.top - depth;
    l.under = l.inner - l.thickness;
    // Equals bottom minus under. With top -5000, bottom -5600, depth 1000 and thickness 600, inner
    // is -6000, under -6600 and drop 1000. It turns negative when depth and slab together are less
    // than the distance from the raft's top to its bottom.
    l.drop = depth + l.thickness + l.bottom - l.top;
    return l;
}

int ZrdCatch::FindHostRaftForPlacement(const std::vector<const ZrdRaft*>& rafts, const RaftNestingMap& nesting,
                                       int* top) const {
    std::vector<sys::Point2d> outline;
    GetVertexPoints(&outline);
    const sys::Bound2d pitBox = BoxOf(outline);
    int best = -1;
    for (std::size_t i = 0; i < rafts.size(); ++i) {
        const ZrdRaft* raft = rafts[i];
        if (raft == nullptr) continue;
        std::vector<sys::Point2d> raftOutline;
        raft->GetOutline(&raftOutline);
        // The boxes are compared first to spare the area calculation for rafts that lie apart. An
        // outline of two points or fewer skips this test and is left to IntersectionArea.
        if (raftOutline.size() > 2 && !BoxOf(raftOutline).Intersects(pitBox)) continue;
        double area = 0;
        if (!IntersectionArea(outline, raftOutline, &area) || area < kLeastOverlap) continue;
        const int raftTop = raft->TopElevation();
        if (best < 0) {
            best = static_cast<int>(i);
            if (top != nullptr) *top = raftTop;
            continue;
        }
        // Raised before the choice below, so a raft that does not get the pit still counts towards
        // the highest top. When no raft overlaps enough, top is never written.
        if (top != nullptr) *top = std::max(*top, raftTop);
        const ZrdRaft* b = rafts[best];
        // A raft nested in the holder with a lower top takes the pit; the holder keeps it
        // from a higher raft it is nested in.
        if (raftTop < b->TopElevation() && ListedUnder(nesting, best, static_cast<int>(i))) {
            best = static_cast<int>(i);
            continue;
        }
        if (raftTop > b->TopElevation() && ListedUnder(nesting, static_cast<int>(i), best)) continue;
        // Reached when nesting has not decided. Against a holder with top 0 and bottom -600, a
        // raft with the same levels changes nothing, so the earlier one in the list stays. A raft
        // with top 300 takes the pit at bottom -600 but not at -500.
        if (raftTop <= b->TopElevation()) {
            if (raft->BottomElevation() < b->BottomElevation()) best = static_cast<int>(i);
        } else if (raft->BottomElevation() <= b->BottomElevation()) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace nostrel
