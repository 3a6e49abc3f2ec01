/*
 * Lays each diagonal in section coordinates, takes it to floor coordinates through the member's
 * placement and then fits its two ends. The start is fitted first, against the support found
 * beyond the member's end, because that step may shift the whole bar; the second point is then cut
 * back to the depth at hand. Merging is a separate pass over the finished bars.
 */
#include "plugins/pellimor/renfang/door_diagonal_bars.h"

#include "plugins/pellimor/renfang/door_bar_end_fitting.h"
#include "plugins/pellimor/renfang/door_diagonal_start.h"
#include "plugins/pellimor/renfang/door_support_search.h"

namespace pellimor {
namespace {

// The bars stand this far off their stations; it has no setting.
constexpr double kOffset = 50;

// The first point lies beyond the member's end and takes the start leg; the second lies on the
// member's side and takes the end leg.
struct BarEnds {
    sys::Point3d first, second;
};

// The two section-frame points of the bar at position p; atFarEnd mirrors z beyond the end.
BarEnds SectionEnds(const DoorDiagonalFrame& frame, const sys::Point3d& p, double t, bool atFarEnd) {
    const double g = kOffset;
    const double z = p.z + (atFarEnd ? frame.length : 0);
    const double zFirst = atFarEnd ? z + t + g : z - t - g;
    const double zSecond = atFarEnd ? z - t + g : z + t - g;
    // For a sill at the start end with p.y = 0, t = 500 and g = 50, first is y 450, z -550 and
    // second is y -550, z 450. Both differences are 1000, hence 45 degrees, and the bar's middle
    // stands 50 off the station in y and in z.
    switch (frame.kind) {
    case DoorKind::kSill: return {{p.x, p.y + t - g, zFirst}, {p.x, p.y - t - g, zSecond}};
    case DoorKind::kLintel: return {{p.x, p.y - t + g, zFirst}, {p.x, p.y + t + g, zSecond}};
    case DoorKind::kOther: break;
    }
    return {};
}

// The largest half projection that still fits: the second point lies t plus the offset from the
// facing edge, so the cover and the offset come off the depth. A lintel 400 high with a top cover
// of 40 leaves 310.
double DepthLimit(const DoorDiagonalFrame& frame) {
    switch (frame.kind) {
    case DoorKind::kSill: return frame.depth + frame.height - frame.bottomCover - kOffset;
    case DoorKind::kLintel: return frame.height - frame.topCover - kOffset;
    case DoorKind::kOther: break;
    }
    return 0;
}

std::unique_ptr<CMenKan_SpGJ> BuildOne(const DoorDiagonalFrame& frame, const sys::Point3d& position, bool atFarEnd) {
    auto bar = std::make_unique<CMenKan_SpGJ>(frame.owner);
    bar->gradeDiameter = frame.bar;
    bar->name = L"斜筋";
    if (frame.kind == DoorKind::kOther) {
        const sys::Point3d origin = frame.placement.TransformPoint3d({0, 0, 0});
        bar->points = {origin, origin};
        return bar;
    }
    const double t = DiagonalHalfProjection(frame.diagonalLength);
    const BarEnds section = SectionEnds(frame, position, t, atFarEnd);
    sys::Point3d first = frame.placement.TransformPoint3d(section.first);
    sys::Point3d second = frame.placement.TransformPoint3d(section.second);
    sys::Point3d e = frame.placement.TransformPoint3d(position);
    // The support search looks out of the member, so the direction is reversed at the start end.
    sys::Point2d dir = frame.d * -1.0;
    if (atFarEnd) {
        e.x += frame.length * frame.d.x;
        e.y += frame.length * frame.d.y;
        dir = frame.d;
    }
    const DoorSupportHit hit = FindSupportAt(e, dir);
    if (hit.support != nullptr)
        bar->startLeg = FitDiagonalStart(first, second, e, *hit.support, hit.polygon, frame.diagonalLength,
                                         frame.endCover);
    const double r = DepthLimit(frame);
    // The guard keeps the trim from lengthening a bar that fits, and the trim measures from the
    // start as already fitted.
    if (t > r) bar->endLeg = TrimDiagonalEnd(first, second, r, frame.diagonalLength);
    bar->points = {first, second};
    return bar;
}

} // namespace

std::vector<std::unique_ptr<CMenKan_SpGJ>> BuildDiagonalBars(const DoorDiagonalFrame& frame,
                                                             const std::vector<sys::Point3d>& positions) {
    std::vector<std::unique_ptr<CMenKan_SpGJ>> bars;
    for (const bool atFarEnd : {false, true})
        for (const sys::Point3d& p : positions) bars.push_back(BuildOne(frame, p, atFarEnd));
    return bars;
}

void MergeAlikeBars(std::vector<std::unique_ptr<CMenKan_SpGJ>>& bars) {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (std::size_t j = i + 1; j < bars.size();) {
            if (bars[i]->IsSameBar(*bars[j])) {
                // The bars must be taken over before the erase, which destroys the later entity.
                bars[i]->AppendBars(*bars[j]);
                bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
}

} // namespace pellimor
