// Small helpers of the bar layouts of the flight types with flat parts: points of the section
// plane (y, z), the bar plane x = 50, and the crossing of two lines.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace mirvale::flightframe {

inline constexpr double kBarPlane = 50.0;

inline sys::Point2d Along(const sys::Point2d& p, double k, const sys::Point2d& d) {
    return {p.x + k * d.x, p.y + k * d.y};
}

inline sys::Point3d Bar(const sys::Point2d& p) {
    return {kBarPlane, p.x, p.y};
}

// Where the two lines cross; nothing for parallel lines.
inline std::optional<sys::Point2d> Cross(const sys::Point2d& p, const sys::Point2d& dp, const sys::Point2d& q,
                                         const sys::Point2d& dq) {
    sys::Point2d out;
    if (sys::Line2d(p, dp).Intersect(sys::Line2d(q, dq), out) == 0) return std::nullopt;
    return out;
}

// The lower end of a sloped top bar of the b types that anchors la past the kink T1 and lies
// e2 of it down the slope u from the kink, at R = T1 - e2 u: where more than 10 of la is left,
// a level run back from R (starting 20 in at the least) and R; where la falls short, R moved
// up the slope by the shortfall and kept 20 in from the flight's start (cosT: u's x).
inline std::vector<sys::Point3d> SlopedBarFoot(const sys::Point2d& t1, double e2, double la,
                                               const sys::Point2d& u, double cosT) {
    const double e = la - e2;
    const sys::Point2d r = Along(t1, -e2, u);
    std::vector<sys::Point3d> bar;
    if (e > 10.0) bar.push_back(Bar({std::max(r.x - e, 20.0), r.y}));
    sys::Point2d foot = r;
    if (e < 0.0) {
        foot = Along(r, -e, u);
        if (foot.x < 20.0) foot = Along(foot, (20.0 - foot.x) / cosT, u);
    }
    bar.push_back(Bar(foot));
    return bar;
}

} // namespace mirvale::flightframe
