/*
 * Lays polylines and rays over planar roof faces, working in plan and taking heights from the
 * face's plane. DrapeOverRoof goes through a line segment by segment: it treats outline edges
 * lying along the segment, then ends inside the outline, then crossings, and looks at a segment
 * again after inserting into it. RayHitRoof finds the hit on the plane in 3D and then tests it in
 * plan. Both use the outline cached in the PlaneFace, which is why they take it by mutable
 * reference.
 */
#include "plugins/korvath/roof/plane_face.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/roof/roof_plan_polygon.h"
#include "plugins/korvath/roof/zrd_roof.h"

namespace korvath {

namespace {

// The roof box must meet the segment's box within this before any edge work.
constexpr double kBoxReach = 5.0;
// Edge ends this close to the segment's line lie along it.
constexpr double kAlongReach = 3.0;
// Signed distances within this count as on the line.
constexpr double kDeadBand = 1.0;
// Edges within about 0.44 degrees of the segment's direction are not tested for a crossing, as the
// crossing point would be ill-defined.
constexpr double kParallelCosine = 0.99997;

int Classify(double v) {
    if (v < -kDeadBand) return -1;
    if (v > kDeadBand) return 1;
    return 0;
}

// The plan box of an edge, grown by 1 on an axis where it is thinner than 1.
sys::Bound2d EdgeBox(const sys::Point2d& a, const sys::Point2d& b) {
    sys::Bound2d box(a, b);
    if (box.max.x - box.min.x < 1) {
        box.min.x -= 1;
        box.max.x += 1;
    }
    if (box.max.y - box.min.y < 1) {
        box.min.y -= 1;
        box.max.y += 1;
    }
    return box;
}

bool Overlap(const sys::Bound2d& a, const sys::Bound2d& b, double reach) {
    return a.min.x <= b.max.x + reach && b.min.x <= a.max.x + reach && a.min.y <= b.max.y + reach &&
           b.min.y <= a.max.y + reach;
}

} // namespace

// With two corners both vectors coincide and the normal is zero, so PlaneHeightAt leaves points
// alone. A convex outline running counter-clockwise in plan gives a downward normal.
PlaneFace::PlaneFace(std::vector<sys::Point3d> points) : corners(std::move(points)) {
    if (corners.size() >= 2) {
        const sys::Point3d a = corners.back().Subtract(corners.front()).Normalized();
        const sys::Point3d b = corners[1].Subtract(corners.front()).Normalized();
        normal = a.Cross(b);
    }
    for (const sys::Point3d& c : corners)
        box.Extend(PlanPoint(c));
}

// The normal comes from the roof and not from the corner order. The box has to be filled here,
// because the default constructor adds no corners to it.
PlaneFace PlaneFace::FromRoof(const ZrdRoof& roof) {
    PlaneFace face;
    roof.GetFloorPointsAndNormal(&face.corners, &face.normal);
    for (const sys::Point3d& c : face.corners)
        face.box.Extend(PlanPoint(c));
    face.layer = roof.Layer();
    return face;
}

// Solves normal . (p - c0) = 0 for z, so neither the length nor the sign of the normal matters.
// With c0 = (0, 0, 100), normal (-0.6, 0, 0.8) and p.x = 10, the height is 86 / 0.8 = 107.5,
// stored as 107.
void PlaneFace::PlaneHeightAt(sys::Point3d& p) const {
    if (corners.empty() || normal.z == 0.0 || !std::isfinite(normal.z)) return;
    const sys::Point3d& c0 = corners.front();
    const sys::Point3d q(p.x - c0.x, p.y - c0.y, -c0.z);
    const double h = -normal.Dot(q) / normal.z;
    if (std::isfinite(h)) p.z = std::trunc(h);
}

// The cache is checked by its size alone, so code that moves corners in place must clear
// planOutline itself.
const std::vector<sys::Point2d>& PlaneFace::PlanOutline() {
    if (planOutline.size() != corners.size()) {
        planOutline.clear();
        for (const sys::Point3d& c : corners)
            planOutline.push_back(PlanPoint(c));
    }
    return planOutline;
}

void PlaneFace::AddLiftedFace(const std::vector<sys::Point2d>& polygon, std::vector<PlaneFace>* faces) const {
    if (polygon.size() < 3 || faces == nullptr) return;
    std::vector<sys::Point3d> lifted;
    for (const sys::Point2d& p : polygon) {
        sys::Point3d q(p.x, p.y, 0.0);
        PlaneHeightAt(q);
        lifted.push_back(q);
    }
    faces->emplace_back(std::move(lifted));
}

// Exact comparison from the same first corner: the same polygon started at another corner is
// unequal. The box and the layer do not count.
bool PlaneFace::operator==(const PlaneFace& other) const {
    if (corners.size() != other.corners.size()) return false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const sys::Point3d& a = corners[i];
        const sys::Point3d& b = other.corners[i];
        if (a.x != b.x || a.y != b.y || a.z != b.z) return false;
    }
    return normal.x == other.normal.x && normal.y == other.normal.y && normal.z == other.normal.z;
}

void DrapeOverRoof(PlaneFace& roof, std::vector<sys::Point3d>& line) {
    const std::vector<sys::Point2d>& outline = roof.PlanOutline();
    const std::size_t n = outline.size();
    if (n < 3) return;
    // Each segment is processed again after points were put into it; the bound keeps a
    // degenerate outline from inserting without end.
    std::size_t guard = 4 * (line.size() + 4 * n) + 16;
    // When the guard runs out, the rest of the line keeps the heights it has.
    for (std::size_t i = 1; i < line.size() && guard > 0; --guard) {
        // h and l refer into the vector, so an insert invalidates them; after each insert below,
        // the loop starts its next pass without touching them.
        sys::Point3d& h = line[i - 1];
        sys::Point3d& l = line[i];
        const sys::Bound2d segmentBox(PlanPoint(h), PlanPoint(l));
        if (!Overlap(roof.box, segmentBox, kBoxReach)) {
            ++i;
            continue;
        }
        const sys::Point2d q = PlanPoint(l).Subtract(PlanPoint(h)).Normalized();
        // A dot product with r is the signed distance from the segment's line, one with q the
        // distance along it.
        const sys::Point2d r = q.Perpendicular();
        bool inserted = false;
        // Edges that run along the segment.
        for (std::size_t k = 0; k < n && !inserted; ++k) {
            const sys::Point2d& p3 = outline[k == 0 ? n - 1 : k - 1];
            const sys::Point2d& p4 = outline[k];
            if (!Overlap(EdgeBox(p3, p4), segmentBox, 0.0)) continue;
            if (std::abs(p3.Subtract(PlanPoint(h)).Dot(r)) >= kAlongReach ||
                std::abs(p4.Subtract(PlanPoint(h)).Dot(r)) >= kAlongReach)
                continue;
            const sys::Point2d s = p4.Subtract(p3).Normalized();
            const double w = p4.Subtract(p3).Length();
            // Positions of h and l along the edge, from p3. With w = 1000, b = 200 and c = 1500
            // the segment runs past p4, so that corner goes in between and the next pass handles
            // corner to l. There b equals w, and b < w - 1 keeps the corner from going in twice.
            const double b = PlanPoint(h).Subtract(p3).Dot(s);
            const double c = PlanPoint(l).Subtract(p3).Dot(s);
            if (b >= -1 && b <= w + 1) roof.PlaneHeightAt(h);
            if (c >= -1 && b < w - 1) {
                if (c > w) {
                    const sys::Point3d corner = roof.corners[k];
                    line.insert(line.begin() + static_cast<std::ptrdiff_t>(i), corner);
                    ++i;
                    inserted = true;
                } else if (c <= w + 1) {
                    roof.PlaneHeightAt(l);
                }
            }
        }
        if (inserted) continue;
        // Points inside or on the outline take the plane's height.
        const bool hInside = InsideOrOnPolygon(outline, PlanPoint(h));
        const bool lInside = InsideOrOnPolygon(outline, PlanPoint(l));
        if (hInside) roof.PlaneHeightAt(h);
        if (lInside) roof.PlaneHeightAt(l);
        // With both ends over the roof the segment is finished and its crossings are not looked
        // for.
        if (hInside && lInside) {
            ++i;
            continue;
        }
        // Crossings of the outline.
        std::vector<std::pair<int, sys::Point3d>> crossings;
        for (std::size_t k = 0; k < n; ++k) {
            const sys::Point2d& p3 = outline[k == 0 ? n - 1 : k - 1];
            const sys::Point2d& p4 = outline[k];
            if (!Overlap(EdgeBox(p3, p4), segmentBox, 0.0)) continue;
            const sys::Point2d s = p4.Subtract(p3).Normalized();
            if (std::abs(s.Dot(q)) > kParallelCosine) continue;
            const int f = Classify(p3.Subtract(PlanPoint(h)).Dot(r));
            const int g = Classify(p4.Subtract(PlanPoint(h)).Dot(r));
            // A corner lying on the segment's line ends one edge and starts the next; skipping f
            // == 0 counts it for the edge that ends there and not twice.
            if (f == g || f == 0) continue;
            const sys::Point2d t = s.Perpendicular();
            const double ii = PlanPoint(h).Subtract(p3).Dot(t);
            const double jj = PlanPoint(l).Subtract(p3).Dot(t);
            const int kk = Classify(ii);
            const int ll = Classify(jj);
            // Ends in different classes also have different distances, so the division by ii - jj
            // below cannot be by zero. With ii = 30 and jj = -70 the crossing lies 0.3 of the way
            // from h to l.
            if (kk == ll) continue;
            const sys::Point2d at =
                PlanPoint(h).Add(PlanPoint(l).Subtract(PlanPoint(h)).Multiply(ii / (ii - jj)));
            sys::Point3d p(at.x, at.y, 0.0);
            roof.PlaneHeightAt(p);
            // An end within the dead band of the edge takes the height itself instead of getting a
            // near-duplicate point beside it. This also stops the repetition: a crossing just
            // inserted is such an end on the next pass.
            if (kk == 0) {
                h.z = p.z;
            } else if (ll == 0) {
                l.z = p.z;
            } else {
                crossings.emplace_back(static_cast<int>(std::trunc(at.Subtract(PlanPoint(h)).Dot(q))), p);
            }
        }
        if (crossings.empty()) {
            ++i;
            continue;
        }
        // Crossings are ordered by whole distance from h; equal ones keep the outline's order.
        std::stable_sort(crossings.begin(), crossings.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<sys::Point3d> points;
        for (const auto& c : crossings)
            points.push_back(c.second);
        line.insert(line.begin() + static_cast<std::ptrdiff_t>(i), points.begin(), points.end());
        // The same index again: now from h to the first crossing, which lies on the outline.
    }
}

// Lines nearly in the plane or nearly along its normal are refused, as are almost vertical roofs.
// The direction is normalised, so t is a true distance. For a flat roof at height 80, offset 20
// and direction (0.6, 0, 0.8) from the origin, t = 100 / 0.8 = 125 and the hit is (75, 0, 100).
// The outline is not moved by the offset, and out is written only on success.
bool RayHitRoof(PlaneFace& roof, const sys::Point3d& origin, const sys::Point3d& direction, sys::Point3d* out,
                int offset) {
    if (roof.corners.empty()) return false;
    const sys::Point3d& n = roof.normal;
    const sys::Point3d d = direction.Normalized();
    const double along = n.Dot(d);
    if (std::abs(along) < 0.03 || std::abs(along) > 0.997) return false;
    if (std::abs(n.z) <= 0.03) return false;
    const sys::Point3d base = roof.corners.front().Add(n.Multiply(offset));
    const double t = n.Dot(base.Subtract(origin)) / along;
    if (!std::isfinite(t)) return false;
    const sys::Point3d hit = origin.Add(d.Multiply(t));
    if (!InsideOrOnPolygon(roof.PlanOutline(), PlanPoint(hit))) return false;
    if (t < 5.0) return false;
    *out = hit;
    return true;
}

} // namespace korvath
