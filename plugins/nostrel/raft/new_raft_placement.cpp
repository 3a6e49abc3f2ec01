/*
 * Fits a drawn outline to its neighbours in two independent steps: one moves corners onto existing
 * vertices, the other subtracts covering outlines with clipper. The subtraction works on
 * coordinates rounded to whole millimetres and takes one covering outline at a time from what the
 * previous cuts left.
 */
#include "plugins/nostrel/raft/new_raft_placement.h"

#include <cmath>

#include <polyclipping/clipper.hpp>

namespace nostrel {

namespace {

constexpr double kSnap = 2.0;
constexpr double kSmallestPiece = 100.0; // mm²
// Far beyond any floor plan; keeps the rounding inside clipper's coordinate range.
constexpr double kLargestCoordinate = 1e12;

bool ToPath(const PlanOutline& points, ClipperLib::Path* path) {
    path->clear();
    for (const sys::Point2d& p : points) {
        // The negated form turns NaN away too, before llround gets it.
        if (!(std::fabs(p.x) < kLargestCoordinate && std::fabs(p.y) < kLargestCoordinate)) return false;
        path->emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x)),
                           static_cast<ClipperLib::cInt>(std::llround(p.y)));
    }
    return true;
}

PlanOutline ToPoints(const ClipperLib::Path& path) {
    PlanOutline points;
    points.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        points.emplace_back(static_cast<double>(p.X), static_cast<double>(p.Y));
    return points;
}

} // namespace

void SnapRaftVertices(std::vector<RaftOutlineVertex>& outline, const std::vector<PlanOutline>& others) {
    for (RaftOutlineVertex& vertex : outline) {
        bool snapped = false;
        for (const PlanOutline& other : others) {
            // Both limits are strict and per axis: 1.9 mm off in x and in y snaps, exactly 2 mm
            // does not.
            for (const sys::Point2d& v : other)
                if (std::fabs(vertex.point.x - v.x) < kSnap && std::fabs(vertex.point.y - v.y) < kSnap) {
                    vertex.point = v;
                    snapped = true;
                    break;
                }
            // Without this exit a later outline could move the corner again.
            if (snapped) break;
        }
    }
}

std::vector<PlanOutline> FreeRaftPieces(const PlanOutline& outline, const std::vector<PlanOutline>& covering,
                                        bool* whole) {
    if (whole != nullptr) *whole = false;
    ClipperLib::Paths paths(1);
    // An outline that cannot be converted is reported like one with nothing left.
    if (!ToPath(outline, &paths[0])) {
        if (whole != nullptr) *whole = true;
        return {};
    }
    for (const PlanOutline& other : covering) {
        ClipperLib::Path clip;
        if (!ToPath(other, &clip)) continue;
        // Each cut writes to its own result, so both continue paths below leave paths untouched.
        ClipperLib::Paths result;
        try {
            ClipperLib::Clipper clipper;
            clipper.AddPaths(paths, ClipperLib::ptSubject, true);
            clipper.AddPath(clip, ClipperLib::ptClip, true);
            // Even-odd filling makes the cut independent of the direction the outlines are drawn
            // in.
            if (!clipper.Execute(ClipperLib::ctDifference, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
                continue;
        } catch (const ClipperLib::clipperException&) {
            continue;
        }
        paths = std::move(result);
    }
    // Tested before the size filter: if only a 9 by 9 mm sliver (81 mm²) remains, the list is
    // empty but *whole stays false.
    if (paths.empty()) {
        if (whole != nullptr) *whole = true;
        return {};
    }
    std::vector<PlanOutline> pieces;
    for (const ClipperLib::Path& path : paths)
        if (ClipperLib::Area(path) >= kSmallestPiece) pieces.push_back(ToPoints(path));
    return pieces;
}

} // namespace nostrel
