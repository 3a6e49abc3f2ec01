/*
 * Finds the height of a sloped top line over plan points and moves bar ends to follow it.
 * FitRowToProfile asks TopHeightAt for the height over a bar's neighbouring point, and TopHeightAt
 * compares the segments through AlongSegment. Only x and y choose the segment; z is read from it
 * afterwards.
 */
#include "plugins/korvath/beamcalc/top_profile_height.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

double AlongSegment(const sys::Point3d& a, const sys::Point3d& b, double px, double py, double* across) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    if (l2 <= 0.0) {
        *across = std::hypot(px - a.x, py - a.y);
        return 0.0;
    }
    const double t = ((px - a.x) * dx + (py - a.y) * dy) / l2;
    *across = std::abs((px - a.x) * dy - (py - a.y) * dx) / std::sqrt(l2);
    return t;
}

double TopHeightAt(const std::vector<sys::Point3d>& top, double px, double py) {
    double best = 1e300;
    double height = top.front().z;
    for (std::size_t k = 1; k < top.size(); ++k) {
        double across = 0.0;
        double t = AlongSegment(top[k - 1], top[k], px, py, &across);
        const double off = t < 0.0 ? -t : (t > 1.0 ? t - 1.0 : 0.0);
        // A point past a segment's end pays heavily: t = 1.25 gives off = 0.25 and adds 250000, so
        // a segment the point lies beside is preferred.
        const double score = across + off * 1e6;
        if (score >= best) continue;
        best = score;
        t = std::clamp(t, 0.0, 1.0);
        height = top[k - 1].z + (top[k].z - top[k - 1].z) * t;
    }
    return height;
}

void FitRowToProfile(BarRun& row, const std::vector<sys::Point3d>& profile, bool atEnd) {
    if (profile.size() <= 2) return;
    const double edge = (atEnd ? profile.back() : profile.front()).z;
    for (BeamBar* bar : row.bars) {
        if (bar == nullptr || bar->vertices.size() < 2) continue;
        std::vector<sys::Point3d>& v = bar->vertices;
        const sys::Point3d& inner = atEnd ? v[v.size() - 2] : v[1];
        // With the profile at 500 over a neighbour at 460 the depth is 40, so an edge of 600 puts
        // the end at 560.
        const double depth = TopHeightAt(profile, inner.x, inner.y) - inner.z;
        (atEnd ? v.back() : v.front()).z = edge - depth;
    }
}

} // namespace korvath
