/*
 * Runs polygon operations on plan outlines by converting millimetre points to Clipper's integer
 * paths, executing one boolean operation and converting the result back. The operations share the
 * same pattern: outputs are reset first, a coordinate out of range or a Clipper exception gives
 * false, and results are filled in only after success. Both operands are read even-odd, so the
 * direction an outline runs in does not matter. The two point tests use the same integer grid but
 * report a failed conversion as not inside.
 */
#include "plugins/nostrel/raft/raft_bar_area.h"

#include <cmath>

#include <polyclipping/clipper.hpp>

namespace nostrel {

namespace {

// Coordinates are multiplied by this and areas divided by its square: a 1000 by 2000 mm outline
// has 2e12 square micrometres, which gives 2e6 mm².
constexpr double kScale = 1000.0; // micrometres
// Clipper's full range holds coordinates up to about 4.6e18; outlines beyond a few hundred
// kilometres (or not numbers at all) are no raft and are refused rather than wrapped.
constexpr double kLimit = 1e12;

bool ToPath(const std::vector<sys::Point2d>& points, ClipperLib::Path* path) {
    path->clear();
    for (const sys::Point2d& p : points) {
        const double x = p.x * kScale, y = p.y * kScale;
        // The comparisons are negated so that a coordinate that is not a number fails as well; it
        // would pass a plain test for being too large. The limit applies after scaling, so it
        // stands for 1e9 mm.
        if (!(std::fabs(x) < kLimit) || !(std::fabs(y) < kLimit)) return false;
        // Rounding to the nearest micrometre, rather than truncating, lets corners that differ
        // only by floating-point noise nearly always land on the same grid point.
        path->emplace_back(static_cast<ClipperLib::cInt>(std::llround(x)),
                           static_cast<ClipperLib::cInt>(std::llround(y)));
    }
    return true;
}

std::vector<sys::Point2d> ToPoints(const ClipperLib::Path& path) {
    std::vector<sys::Point2d> points;
    points.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path)
        points.emplace_back(static_cast<double>(p.X) / kScale, static_cast<double>(p.Y) / kScale);
    return points;
}

} // namespace

// The area is always written, while polygons may be null when only the area is wanted. Clipper
// gives holes the opposite orientation to outer outlines, so their negative areas subtract and the
// sum is the net area.
bool IntersectionPolygons(const std::vector<sys::Point2d>& subject, const std::vector<sys::Point2d>& clip,
                          PlanPolygons* polygons, double* area) {
    *area = 0;
    if (polygons != nullptr) polygons->clear();
    ClipperLib::Path a, b;
    if (!ToPath(subject, &a) || !ToPath(clip, &b)) return false;
    ClipperLib::Clipper clipper;
    ClipperLib::Paths result;
    try {
        clipper.AddPath(a, ClipperLib::ptSubject, true);
        clipper.AddPath(b, ClipperLib::ptClip, true);
        if (!clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftEvenOdd,
                             ClipperLib::pftEvenOdd))
            return false;
    } catch (const ClipperLib::clipperException&) {
        return false;
    }
    for (const ClipperLib::Path& path : result) {
        *area += ClipperLib::Area(path) / (kScale * kScale);
        if (polygons != nullptr) polygons->push_back(ToPoints(path));
    }
    return true;
}

bool IntersectionArea(const std::vector<sys::Point2d>& subject, const std::vector<sys::Point2d>& clip,
                      double* area) {
    return IntersectionPolygons(subject, clip, nullptr, area);
}

// Because each set is one even-odd operand, an outline lying inside another of the same set counts
// as a hole. Outer outlines and holes from UnionPolygons or BarAreaDifference can therefore be
// passed as they are.
bool IntersectionAreaOfSets(const PlanPolygons& subject, const PlanPolygons& clip, double* area) {
    *area = 0;
    ClipperLib::Paths a, b;
    for (const auto& outline : subject) {
        ClipperLib::Path path;
        if (!ToPath(outline, &path)) return false;
        a.push_back(std::move(path));
    }
    for (const auto& outline : clip) {
        ClipperLib::Path path;
        if (!ToPath(outline, &path)) return false;
        b.push_back(std::move(path));
    }
    ClipperLib::Clipper clipper;
    ClipperLib::Paths result;
    try {
        clipper.AddPaths(a, ClipperLib::ptSubject, true);
        clipper.AddPaths(b, ClipperLib::ptClip, true);
        if (!clipper.Execute(ClipperLib::ctIntersection, result, ClipperLib::pftEvenOdd,
                             ClipperLib::pftEvenOdd))
            return false;
    } catch (const ClipperLib::clipperException&) {
        return false;
    }
    for (const ClipperLib::Path& path : result)
        *area += ClipperLib::Area(path) / (kScale * kScale);
    return true;
}

bool InsideOrOnBoundary(const sys::Point2d& p, const std::vector<sys::Point2d>& outline) {
    ClipperLib::Path path, point;
    if (!ToPath(outline, &path) || !ToPath({p}, &point)) return false;
    // PointInPolygon gives 0 for outside, 1 for inside and -1 on the boundary, so any value but 0
    // is accepted. The point is snapped to the grid too, which makes the boundary test exact
    // there.
    return ClipperLib::PointInPolygon(point.front(), path) != 0;
}

bool StrictlyInside(const sys::Point2d& p, const std::vector<sys::Point2d>& outline) {
    ClipperLib::Path path, point;
    if (!ToPath(outline, &path) || !ToPath({p}, &point)) return false;
    // Only 1 will do here, since -1 means on the boundary.
    return ClipperLib::PointInPolygon(point.front(), path) == 1;
}

// area is cleared before cuts is read, so the two must not be the same object.
bool BarAreaDifference(const std::vector<sys::Point2d>& subject, const PlanPolygons& cuts,
                       PlanPolygons* area) {
    area->clear();
    if (cuts.empty()) {
        // This path skips the grid, so the points keep their full precision; an outline of fewer
        // than three points gives an empty area and still succeeds.
        if (subject.size() >= 3) area->push_back(subject);
        return true;
    }
    ClipperLib::Path a;
    if (!ToPath(subject, &a)) return false;
    ClipperLib::Paths clips;
    for (const auto& cut : cuts) {
        ClipperLib::Path path;
        if (!ToPath(cut, &path)) return false;
        clips.push_back(std::move(path));
    }
    ClipperLib::Clipper clipper;
    ClipperLib::Paths result;
    try {
        clipper.AddPath(a, ClipperLib::ptSubject, true);
        clipper.AddPaths(clips, ClipperLib::ptClip, true);
        if (!clipper.Execute(ClipperLib::ctDifference, result, ClipperLib::pftEvenOdd,
                             ClipperLib::pftEvenOdd))
            return false;
    } catch (const ClipperLib::clipperException&) {
        return false;
    }
    for (const ClipperLib::Path& path : result)
        if (path.size() >= 3) area->push_back(ToPoints(path));
    return true;
}

// region is cleared first and so must not be the same object as outlines.
bool UnionPolygons(const PlanPolygons& outlines, PlanPolygons* region) {
    region->clear();
    // One outline after the other joins what is united so far, so that overlapping outlines
    // do not cancel under the even-odd rule.
    ClipperLib::Paths united;
    for (const auto& outline : outlines) {
        ClipperLib::Path path;
        if (!ToPath(outline, &path)) return false;
        if (united.empty()) {
            // The first outline needs no operation and is only snapped to the grid.
            united.push_back(std::move(path));
            continue;
        }
        ClipperLib::Clipper clipper;
        ClipperLib::Paths result;
        try {
            clipper.AddPaths(united, ClipperLib::ptSubject, true);
            clipper.AddPath(path, ClipperLib::ptClip, true);
            if (!clipper.Execute(ClipperLib::ctUnion, result, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd))
                return false;
        } catch (const ClipperLib::clipperException&) {
            return false;
        }
        united = std::move(result);
    }
    for (const ClipperLib::Path& path : united)
        if (path.size() >= 3) region->push_back(ToPoints(path));
    return true;
}

} // namespace nostrel
