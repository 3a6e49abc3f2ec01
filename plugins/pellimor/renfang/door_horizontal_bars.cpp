/*
 * Turns each longitudinal dot into a bar along the member and anchors its two ends one after the
 * other. Supports for both ends are looked up while the bar still has its full member length,
 * before either end moves.
 */
#include "plugins/pellimor/renfang/door_horizontal_bars.h"

#include "plugins/pellimor/renfang/door_foundation_anchorage.h"
#include "plugins/pellimor/renfang/door_support_anchorage.h"
#include "plugins/pellimor/renfang/door_support_search.h"

namespace pellimor {
namespace {

// An end without a framing member goes to the foundation, and otherwise the support's outline
// decides. A result of -1 marks a failed anchorage.
int AnchorEnd(const DoorHorizontalFrame& frame, const DoorSupportHit& hit, const sys::Point3d& a,
              const sys::Point3d& b, const sys::Point2d& out, sys::GradeDiameter bar, sys::Point3d& end) {
    if (hit.support == nullptr) return AnchorIntoFoundation(out, bar, frame.endCover, end);
    // The ends are read as they stand before this end moves.
    const sys::Point3d from = a, to = b;
    return AnchorIntoSupport(frame.middle, from, to, frame.d, bar, *hit.support, hit.polygon, frame.endCover, end);
}

} // namespace

std::vector<std::unique_ptr<CMenKan_SpGJ>> BuildHorizontalBars(const DoorHorizontalFrame& frame,
                                                               const std::vector<DoorBarDot>& dots) {
    std::vector<std::unique_ptr<CMenKan_SpGJ>> bars;
    for (const DoorBarDot& dot : dots) {
        auto bar = std::make_unique<CMenKan_SpGJ>(frame.owner);
        bar->gradeDiameter = dot.bar;
        sys::Point3d a = frame.placement.TransformPoint3d({dot.position.x, dot.position.y, 0});
        sys::Point3d b = frame.placement.TransformPoint3d({dot.position.x, dot.position.y, frame.length});
        const DoorEndSupports ends = FindEndSupports(a, b, frame.d);
        bar->startLeg = AnchorEnd(frame, ends.start, a, b, frame.d * -1.0, dot.bar, a);
        // The first point handed over here already carries the move made by the start's anchorage.
        bar->endLeg = AnchorEnd(frame, ends.end, a, b, frame.d, dot.bar, b);
        // This test must come before the sill's sign change, which would turn -1 into a leg of 1.
        const bool failed = bar->startLeg == -1 || bar->endLeg == -1;
        if (frame.kind == DoorKind::kSill) {
            bar->name = L"门槛水平筋";
            bar->startLeg = -bar->startLeg;
            bar->endLeg = -bar->endLeg;
        } else if (frame.kind == DoorKind::kLintel) {
            bar->name = L"门梁水平筋";
        }
        bar->points = {a, b};
        // One failed end is enough to drop the whole bar.
        if (!failed) bars.push_back(std::move(bar));
    }
    return bars;
}

} // namespace pellimor
