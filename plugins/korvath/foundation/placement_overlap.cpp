/*
 * Decides whether a new member's plan outline is covered by one existing member of the same class,
 * by comparing its own area with the area of their intersection. Outlines are first turned into
 * integer paths for the clipper, and areas are scaled back to mm² before the comparison.
 */
#include "plugins/korvath/foundation/placement_overlap.h"

#include <cmath>

#include <polyclipping/clipper.hpp>

#include "plugins/korvath/common/entity_operations.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace korvath {

namespace {

// Outlines go to the clipper in hundredths of a millimetre.
constexpr double kClipScale = 100.0;
// In scaled units, so coordinates may reach 1e10 mm. The bound keeps the rounding to integers and
// the clipper within range.
constexpr double kClipLimit = 1.0e12;

bool ToClipPath(const std::vector<sys::Point2d>& outline, ClipperLib::Path* path) {
    for (const sys::Point2d& p : outline) {
        const double x = p.x * kClipScale;
        const double y = p.y * kClipScale;
        // NaN compares false with the limit, so it needs the separate finite test. On failure
        // `path` may hold part of the outline and must be discarded.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kClipLimit || std::fabs(y) > kClipLimit)
            return false;
        path->emplace_back(static_cast<ClipperLib::cInt>(std::llround(x)),
                           static_cast<ClipperLib::cInt>(std::llround(y)));
    }
    return true;
}

double OverlapArea(const ClipperLib::Path& subject, const ClipperLib::Path& clip) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(subject, ClipperLib::ptSubject, true);
    clipper.AddPath(clip, ClipperLib::ptClip, true);
    ClipperLib::Paths result;
    clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    // Clipper areas are signed by orientation, hence the absolute values; 1 mm² is 10,000 square
    // units.
    double area = 0.0;
    for (const ClipperLib::Path& path : result)
        area += std::fabs(ClipperLib::Area(path));
    return area / (kClipScale * kClipScale);
}

} // namespace

bool LiesWithinExistingMember(const std::vector<sys::Point2d>& outline, const sys::ClassDescriptor* cls,
                              const sys::Entity* self, MemberOutlineOf outlineOf) {
    ClipperLib::Path path;
    // A member that cannot be measured is not placed.
    if (!ToClipPath(outline, &path)) return true;
    const double area = std::fabs(ClipperLib::Area(path)) / (kClipScale * kClipScale);
    sys::Bound2d box;
    for (const sys::Point2d& p : outline)
        box.Extend(p);
    const sys::ClassDescriptor* const classes[] = {cls};
    std::vector<sys::Entity*> existing;
    CollectEntitiesInBox(classes, nullptr, &box, &existing, false);
    for (sys::Entity* entity : existing) {
        ClipperLib::Path other;
        // Unlike the new outline, an existing one that cannot be converted is skipped and blocks
        // nothing.
        if (entity == self || !ToClipPath(outlineOf(*entity), &other)) continue;
        // The test is one-sided: a 1000x1000 outline inside a 1400x1400 one differs by 0 and
        // matches, while the larger around the smaller leaves 960,000 mm² and does not.
        if (std::fabs(area - OverlapArea(path, other)) < kSameAreaTolerance) return true;
    }
    return false;
}

} // namespace korvath
