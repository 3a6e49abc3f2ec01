// The host's polygon booleans for the column module's tests: Clipper with even-odd fill over
// coordinates scaled by 1000, as the host runs them, so that roof cuts are checked against
// real clipping rather than scripted answers.
#pragma once

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <type_traits>

#include "host/shell/geometry_factories.h"

namespace pellimor::testing {

// The twelve overrides differ only in the operation and in whether each operand is one path or a
// list. They all forward to Run, which is instantiated for each pairing, so a change to scaling,
// fill rule or result handling belongs there.
class ClipperPaths final : public sys::PathFactory {
public:
    // Goes up by one for each operation run, whatever its outcome, so a test can tell whether
    // clipping was asked for.
    int calls = 0;

    bool UnionPathsPaths(const sys::PolygonPaths& s, const sys::PolygonPaths& c, sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctUnion, s, c, o);
    }
    bool UnionPathsPath(const sys::PolygonPaths& s, const sys::PolygonPath& c, sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctUnion, s, c, o);
    }
    bool UnionPathPaths(const sys::PolygonPath& s, const sys::PolygonPaths& c, sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctUnion, s, c, o);
    }
    bool UnionPathPath(const sys::PolygonPath& s, const sys::PolygonPath& c, sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctUnion, s, c, o);
    }
    bool DifferencePathsPaths(const sys::PolygonPaths& s, const sys::PolygonPaths& c,
                              sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctDifference, s, c, o);
    }
    bool DifferencePathsPath(const sys::PolygonPaths& s, const sys::PolygonPath& c, sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctDifference, s, c, o);
    }
    bool DifferencePathPaths(const sys::PolygonPath& s, const sys::PolygonPaths& c, sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctDifference, s, c, o);
    }
    bool DifferencePathPath(const sys::PolygonPath& s, const sys::PolygonPath& c, sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctDifference, s, c, o);
    }
    bool IntersectionPathsPaths(const sys::PolygonPaths& s, const sys::PolygonPaths& c,
                                sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctIntersection, s, c, o);
    }
    bool IntersectionPathsPath(const sys::PolygonPaths& s, const sys::PolygonPath& c,
                               sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctIntersection, s, c, o);
    }
    bool IntersectionPathPaths(const sys::PolygonPath& s, const sys::PolygonPaths& c,
                               sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctIntersection, s, c, o);
    }
    bool IntersectionPathPath(const sys::PolygonPath& s, const sys::PolygonPath& c, sys::PolygonPaths& o) override {
        return Run(ClipperLib::ctIntersection, s, c, o);
    }

private:
    // Clipper works on integer coordinates, so three decimals survive the trip: 12.3456 becomes
    // 12346 and comes back as 12.346. ToPath multiplies by this value and Run divides by it, so
    // the two must keep using the same one.
    static constexpr double kScale = 1000.0;

    // Rounds to the nearest integer instead of truncating, so a coordinate that is a hair under
    // its decimal value, such as 0.9999999, still lands on 1000 and not on 999.
    static ClipperLib::Path ToPath(const sys::PolygonPath& polygon) {
        ClipperLib::Path path;
        for (const sys::Point2d& p : polygon)
            path.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x * kScale)),
                              static_cast<ClipperLib::cInt>(std::llround(p.y * kScale)));
        return path;
    }
    // Gives both operand shapes the form that AddPaths takes. A single path becomes a list of one.
    // The branch must be chosen at compile time, because looping over a single path yields points,
    // which ToPath cannot take.
    template <class T> static ClipperLib::Paths ToPaths(const T& polygons) {
        if constexpr (std::is_same_v<T, sys::PolygonPath>) {
            return {ToPath(polygons)};
        } else {
            ClipperLib::Paths paths;
            for (const sys::PolygonPath& polygon : polygons)
                paths.push_back(ToPath(polygon));
            return paths;
        }
    }
    // Appends the resulting contours to out without clearing it, so whatever the caller left there
    // stays in front. When Clipper fails, out is untouched. An empty result, such as the
    // intersection of two squares lying apart, is still a success and adds nothing.
    template <class S, class C>
    bool Run(ClipperLib::ClipType type, const S& subject, const C& clip, sys::PolygonPaths& out) {
        ++calls;
        ClipperLib::Clipper clipper;
        // The last argument marks the paths as closed polygons.
        clipper.AddPaths(ToPaths(subject), ClipperLib::ptSubject, true);
        clipper.AddPaths(ToPaths(clip), ClipperLib::ptClip, true);
        ClipperLib::Paths solution;
        // Even-odd counts crossings and ignores winding: a square from 2 to 8 inside one from 0 to
        // 10 in the same operand is a hole, whichever way either is drawn.
        if (!clipper.Execute(type, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd)) return false;
        // The solution is a flat list, so a hole arrives as a contour of its own beside the outer
        // one.
        for (const ClipperLib::Path& path : solution) {
            sys::PolygonPath polygon;
            for (const ClipperLib::IntPoint& p : path)
                polygon.emplace_back(static_cast<double>(p.X) / kScale, static_cast<double>(p.Y) / kScale);
            out.push_back(std::move(polygon));
        }
        return true;
    }
};

} // namespace pellimor::testing
