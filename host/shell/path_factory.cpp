// The host's polygon booleans: Clipper over the modules' polygons. Clipper works on whole
// numbers, so coordinates go in scaled by kScale (a thousandth of a unit stays exact) and
// come back divided by it.
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <type_traits>
#include <utility>

#include "host/shell/app_f.h"

using sys::PolygonPath;
using sys::PolygonPaths;

namespace {

// Multiplies on the way in and divides on the way out, so both conversions must use this one
// constant. Finer detail is lost: 2.0004 goes in as 2000 and comes back as 2.0.
constexpr double kScale = 1000.0;
// Far inside Clipper's full range, so that its products of coordinates cannot overflow.
constexpr double kLimit = 1.0e15;

// Returning false leaves out partly filled, so Boolean drops its local paths and gives up at the
// first unusable point.
bool ToClipper(const PolygonPath& polygon, ClipperLib::Path& out) {
    out.clear();
    out.reserve(polygon.size());
    for (const sys::Point2d& p : polygon) {
        const double x = p.x * kScale;
        const double y = p.y * kScale;
        // Tested before rounding, because llround has no defined result for a value beyond its
        // range. NaN needs isfinite, since it compares false against the limit. The limit applies
        // to scaled values, so coordinates may reach 1e12 units either way.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kLimit || std::fabs(y) > kLimit)
            return false;
        // Rounds to the nearest whole number, where a bare cast would cut toward zero: -0.0016
        // becomes -1.6 and then -2, not -1.
        out.emplace_back(static_cast<ClipperLib::cInt>(std::llround(x)),
                         static_cast<ClipperLib::cInt>(std::llround(y)));
    }
    return true;
}

// Keeps one output path per input polygon, at the same index; an empty list succeeds and gives no
// paths.
bool ToClipper(const PolygonPaths& polygons, ClipperLib::Paths& out) {
    out.resize(polygons.size());
    for (std::size_t i = 0; i < polygons.size(); ++i) {
        if (!ToClipper(polygons[i], out[i])) return false;
    }
    return true;
}

// Runs the boolean over subject and clip (each one polygon or a list) and appends the
// result polygons to out; false when an input point is unusable or Clipper fails.
template <class Subject, class Clip>
bool Boolean(ClipperLib::ClipType type, const Subject& subject, const Clip& clip, PolygonPaths& out) {
    ClipperLib::Paths subjectPaths;
    ClipperLib::Paths clipPaths;
    // The choice has to be made at compile time: no ToClipper overload takes a list of polygons
    // together with a single path, so an ordinary if would not compile for list operands.
    if constexpr (std::is_same_v<Subject, PolygonPath>) {
        subjectPaths.resize(1);
        if (!ToClipper(subject, subjectPaths[0])) return false;
    } else if (!ToClipper(subject, subjectPaths)) {
        return false;
    }
    if constexpr (std::is_same_v<Clip, PolygonPath>) {
        clipPaths.resize(1);
        if (!ToClipper(clip, clipPaths[0])) return false;
    } else if (!ToClipper(clip, clipPaths)) {
        return false;
    }
    ClipperLib::Clipper clipper;
    ClipperLib::Paths solution;
    try {
        // True marks the paths as closed, so the first point need not be repeated at the end.
        // Clipper passes over polygons too degenerate to enclose anything, and the ignored result
        // lets the rest of the operand go on.
        clipper.AddPaths(subjectPaths, ClipperLib::ptSubject, true);
        clipper.AddPaths(clipPaths, ClipperLib::ptClip, true);
        // Even-odd fill makes winding direction irrelevant: a square inside another of the same
        // operand is a hole whichever way it runs, and two identical squares in one operand cancel
        // out.
        if (!clipper.Execute(type, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd)) return false;
    } catch (const ClipperLib::clipperException&) {
        return false;
    }
    // Reached only after success, so a failed boolean leaves out as it was. Outlines and holes
    // arrive as separate polygons in one flat list, told apart only by their opposite orientation.
    for (const ClipperLib::Path& path : solution) {
        PolygonPath polygon;
        polygon.reserve(path.size());
        for (const ClipperLib::IntPoint& p : path)
            polygon.push_back(
                sys::Point2d(static_cast<double>(p.X) / kScale, static_cast<double>(p.Y) / kScale));
        out.push_back(std::move(polygon));
    }
    return true;
}

} // namespace

// The four unions differ only in operand types, from which Boolean picks its conversion.
bool AppF::PathFactory::UnionPathsPaths(const PolygonPaths& s, const PolygonPaths& c, PolygonPaths& out) {
    return Boolean(ClipperLib::ctUnion, s, c, out);
}
bool AppF::PathFactory::UnionPathsPath(const PolygonPaths& s, const PolygonPath& c, PolygonPaths& out) {
    return Boolean(ClipperLib::ctUnion, s, c, out);
}
bool AppF::PathFactory::UnionPathPaths(const PolygonPath& s, const PolygonPaths& c, PolygonPaths& out) {
    return Boolean(ClipperLib::ctUnion, s, c, out);
}
bool AppF::PathFactory::UnionPathPath(const PolygonPath& s, const PolygonPath& c, PolygonPaths& out) {
    return Boolean(ClipperLib::ctUnion, s, c, out);
}
// Operand order matters for differences alone: s spanning 0 to 10 minus c spanning 5 to 15 leaves
// 0 to 5, and swapping them leaves 10 to 15.
bool AppF::PathFactory::DifferencePathsPaths(const PolygonPaths& s, const PolygonPaths& c,
                                             PolygonPaths& out) {
    return Boolean(ClipperLib::ctDifference, s, c, out);
}
bool AppF::PathFactory::DifferencePathsPath(const PolygonPaths& s, const PolygonPath& c, PolygonPaths& out) {
    return Boolean(ClipperLib::ctDifference, s, c, out);
}
bool AppF::PathFactory::DifferencePathPaths(const PolygonPath& s, const PolygonPaths& c, PolygonPaths& out) {
    return Boolean(ClipperLib::ctDifference, s, c, out);
}
bool AppF::PathFactory::DifferencePathPath(const PolygonPath& s, const PolygonPath& c, PolygonPaths& out) {
    return Boolean(ClipperLib::ctDifference, s, c, out);
}
// Operands that do not overlap still answer true, with nothing appended.
bool AppF::PathFactory::IntersectionPathsPaths(const PolygonPaths& s, const PolygonPaths& c,
                                               PolygonPaths& out) {
    return Boolean(ClipperLib::ctIntersection, s, c, out);
}
bool AppF::PathFactory::IntersectionPathsPath(const PolygonPaths& s, const PolygonPath& c,
                                              PolygonPaths& out) {
    return Boolean(ClipperLib::ctIntersection, s, c, out);
}
bool AppF::PathFactory::IntersectionPathPaths(const PolygonPath& s, const PolygonPaths& c,
                                              PolygonPaths& out) {
    return Boolean(ClipperLib::ctIntersection, s, c, out);
}
bool AppF::PathFactory::IntersectionPathPath(const PolygonPath& s, const PolygonPath& c, PolygonPaths& out) {
    return Boolean(ClipperLib::ctIntersection, s, c, out);
}
