#include "plugins/durvane/horzbars/segment_section_profiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "plugins/durvane/common/outline_tests.h"

namespace durvane {

namespace {

// In the vertical plane of the line: x along it from its start, y the height above it.
struct SectionFrame {
    sys::Point3d origin;
    sys::Point2d unit;

    sys::Point2d To(const sys::Point3d& p) const {
        return sys::Point2d((sys::Point2d(p.x, p.y) - sys::Point2d(origin.x, origin.y)).Dot(unit), p.z - origin.z);
    }
    sys::Point3d From(const sys::Point2d& q) const {
        const sys::Point2d plan = sys::Point2d(origin.x, origin.y) + unit * q.x;
        return sys::Point3d(plan.x, plan.y, origin.z + q.y);
    }
};

bool InsideAny(const sys::Point2d& p, const std::vector<std::vector<sys::Point2d>>& outlines) {
    for (const std::vector<sys::Point2d>& outline : outlines)
        if (outline.size() >= 3 && LocatePointInPointPolygon(p, outline) != 0) return true;
    return false;
}

bool InsideSame(const sys::Point2d& p, const sys::Point2d& q, const std::vector<std::vector<sys::Point2d>>& outlines) {
    for (const std::vector<sys::Point2d>& outline : outlines)
        if (outline.size() >= 3 && LocatePointInPointPolygon(p, outline) != 0 &&
            LocatePointInPointPolygon(q, outline) != 0)
            return true;
    return false;
}

} // namespace

namespace {

// The crossings of the line a + t (b - a) with the polyline's edges, t limited to [0, 1] for a
// segment; each as the point in the plane and the fraction along its edge.
template <typename Emit>
void EdgeCrossings(const sys::Point2d& a, const sys::Point2d& b, bool finite, const std::vector<sys::Point2d>& outline,
                   Emit emit) {
    const std::size_t n = outline.size();
    const sys::Point2d d = b - a;
    if (n < 2 || d.LengthSquared() == 0.0) return;
    const sys::Point2d unit = d.Normalized();
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point2d& p = outline[i];
        const sys::Point2d& q = outline[(i + 1) % n];
        const sys::Point2d e = q - p;
        const double denom = d.Cross(e);
        if (std::fabs(denom) < 1e-12) continue; // parallel: no crossing
        const sys::Point2d w = p - a;
        const double s = std::clamp(w.Cross(d) / denom, -1.0, 2.0); // along the edge
        const double t = w.Cross(e) / denom;                        // along the line
        if (s < -1e-9 || s > 1.0 + 1e-9 || (finite && (t < 0.0 || t > 1.0))) continue;
        const double f = std::clamp(s, 0.0, 1.0);
        const sys::Point2d x = p + e * f;
        if ((x - q).LengthSquared() < 1.0) continue; // taken as the next edge's start
        if ((x - p).LengthSquared() < 1.0 && LocatePointInPointPolygon(x - unit * 10.0, outline) ==
                                                 LocatePointInPointPolygon(x + unit * 10.0, outline))
            continue; // the line only touches the outline there
        emit(x, i, f);
    }
}

} // namespace

void SegmentOutlineHits(const sys::Point2d& a, const sys::Point2d& b, const std::vector<sys::Point2d>& outline,
                        std::vector<sys::Point2d>& out) {
    EdgeCrossings(a, b, true, outline, [&](const sys::Point2d& x, std::size_t, double) { out.push_back(x); });
}

void LineOutlineHits(const sys::Point2d& origin, const sys::Point2d& direction, const std::vector<sys::Point3d>& outline,
                     std::vector<sys::Point3d>& out) {
    std::vector<sys::Point2d> plane;
    plane.reserve(outline.size());
    for (const sys::Point3d& p : outline)
        plane.emplace_back(p.x, p.y);
    EdgeCrossings(origin, origin + direction, false, plane, [&](const sys::Point2d& x, std::size_t i, double f) {
        const double z0 = outline[i].z, z1 = outline[(i + 1) % outline.size()].z;
        out.emplace_back(x.x, x.y, z0 + (z1 - z0) * f);
    });
}

void LevelLineCrossings(const sys::Point3d& start, const sys::Point3d& end,
                        const std::vector<WallSectionOutline>& outlines, std::vector<sys::Point3d>& out) {
    const sys::Point2d plan = sys::Point2d(end.x - start.x, end.y - start.y);
    if (plan.LengthSquared() == 0.0) return;
    const SectionFrame frame{start, plan.Normalized()};
    std::vector<std::vector<sys::Point2d>> local;
    local.reserve(outlines.size());
    for (const WallSectionOutline& outline : outlines) {
        std::vector<sys::Point2d>& l = local.emplace_back();
        for (const sys::Point3d& p : outline)
            l.push_back(frame.To(p));
    }
    const sys::Point2d a = frame.To(start), b = frame.To(end);
    std::vector<sys::Point2d> hits;
    for (const std::vector<sys::Point2d>& outline : local)
        SegmentOutlineHits(a, b, outline, hits);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const sys::Point2d& p, const sys::Point2d& q) { return p.x < q.x; });
    if (hits.size() >= 2) {
        if ((hits[0] - hits[1]).LengthSquared() < 100.0) hits.erase(hits.begin());
        if (hits.size() >= 2 && (hits[hits.size() - 2] - hits.back()).LengthSquared() < 100.0) hits.pop_back();
    }
    if (!hits.empty()) {
        if ((hits.front() - a).LengthSquared() > 100.0 && InsideAny(a, local)) hits.insert(hits.begin(), a);
        if ((hits.back() - b).LengthSquared() > 100.0 && InsideAny(b, local)) hits.push_back(b);
    } else if (InsideSame(a, b, local)) {
        hits = {a, b};
    }
    if (hits.size() == 4 && InsideAny((hits[1] + hits[2]) * 0.5, local)) hits = {hits[1], hits[2]};
    for (const sys::Point2d& h : hits)
        out.push_back(frame.From(h));
}

bool StepFoundationZones(const std::vector<WallSectionOutline>& outlines, const std::vector<int>& bottomCounts) {
    if (outlines.empty() || outlines.front().empty()) return true;
    const double base = outlines.front().front().z;
    for (std::size_t i = 0; i < outlines.size() && i < bottomCounts.size(); ++i) {
        const std::size_t n = std::min(outlines[i].size(), static_cast<std::size_t>(std::max(bottomCounts[i], 0)));
        for (std::size_t j = 0; j < n; ++j)
            if (std::fabs(outlines[i][j].z - base) > 10.0) return false;
    }
    return true;
}

} // namespace durvane
