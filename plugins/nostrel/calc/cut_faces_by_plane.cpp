/*
 * Collects the points where edges of the faces cross the plane, orders them along the cut line and
 * pairs them off, first with second and third with fourth, into pieces. The pairing relies on
 * crossings alternating between entering and leaving the solid, which a hit at a vertex would
 * upset, so such a hit moves the plane and starts the search again.
 */
#include "plugins/nostrel/calc/cut_faces_by_plane.h"

#include <algorithm>
#include <cmath>

namespace nostrel {

namespace {

bool Near(const sys::Point3d& p, const sys::Point3d& q) {
    return std::fabs(p.x - q.x) <= 1 && std::fabs(p.y - q.y) <= 1 && std::fabs(p.z - q.z) <= 1;
}

} // namespace

void CutFacesByPlane(const std::vector<const sys::SolidFace*>& faces, const sys::Point3d& origin,
                     const sys::Point3d& n, std::vector<BarSegment>& out) {
    sys::Point3d q = origin;
    std::vector<BarHit> hits;
    // Each restart moves the plane 1 mm; a face set is finite, so a few moves always clear
    // the vertices, and the bound keeps a degenerate input from looping.
    for (int attempt = 0; attempt < 50; ++attempt) {
        hits.clear();
        bool restart = false;
        sys::Point3d r;
        for (const sys::SolidFace* face : faces) {
            for (std::size_t j = 0; j < face->edges.size() && !restart; ++j) {
                const sys::Point3d& a = *face->edges[j].first;
                const sys::Point3d& b = *face->edges[j].second;
                const double da = (a - q).Dot(n), db = (b - q).Dot(n);
                // Equal distances always fall under one of these skips, so da - db below is never
                // zero.
                if ((da < -1e-6 && db < -1e-6) || (da > 1e-6 && db > 1e-6) ||
                    (std::fabs(da) <= 1e-6 && std::fabs(db) <= 1e-6))
                    continue;
                // The first hit fixes the direction, so the params of hits on other faces compare
                // with it.
                if (hits.empty()) r = n.Cross(face->plane.normal).Normalized();
                const sys::Point3d p = a + (b - a) * (da / (da - db));
                if (Near(p, a) || Near(p, b)) {
                    q = q + n;
                    restart = true;
                    break;
                }
                BarHit hit(p, face);
                hit.ref = j;
                hit.param = (p - q).Dot(r);
                hits.push_back(hit);
            }
            if (restart) break;
        }
        if (!restart) break;
    }
    if (hits.empty()) return;
    std::sort(hits.begin(), hits.end(), [](const BarHit& a, const BarHit& b) { return a.param < b.param; });
    if (hits.size() > 2)
        for (std::size_t j = 1; j + 1 < hits.size();) {
            // Hit j ends a piece and j + 1 starts the next: params 0, 100, 103, 200 lose the
            // middle two and leave one piece from 0 to 200.
            if (std::fabs(hits[j + 1].param - hits[j].param) <= 5) {
                hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(j),
                           hits.begin() + static_cast<std::ptrdiff_t>(j + 2));
            } else {
                j += 2;
            }
        }
    for (std::size_t a = 1; a < hits.size(); a += 2)
        out.emplace_back(hits[a - 1], hits[a]);
}

} // namespace nostrel
