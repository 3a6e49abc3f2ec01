/*
 * Rebuilds one stroke with extra vertices where other strokes end on it, leaving the source list
 * untouched. The line and polyline branches both break the other entities into edges, let
 * AddJunction collect the points that qualify, and order them along the edge being cut. Each call
 * cuts a single entity against the uncut list, so results do not depend on the order in which
 * entities are processed.
 */
#include "plugins/pellimor/library/junction_split.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/geometry/segment.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"

namespace pellimor {

namespace {

// The bulge is that of the edge's first vertex.
struct Edge {
    sys::Point2d from;
    sys::Point2d to;
    float bulge = 0.0F;
};

// Vertex k to k+1; the closing edge only for a closed polyline whose last vertex is not its
// first.
std::vector<Edge> EdgesOf(const sys::CadPolyline& poly) {
    std::vector<Edge> edges;
    const int n = poly.VertexCount();
    for (int k = 0; k + 1 < n; ++k) {
        const sys::PolyVertex v = poly.GetVertex(k);
        edges.push_back({v.point, poly.GetVertex(k + 1).point, v.bulge});
    }
    if (poly.IsClosed() && n > 1) {
        const sys::PolyVertex first = poly.GetVertex(0);
        const sys::PolyVertex last = poly.GetVertex(n - 1);
        // A closed square stored as four vertices gets three edges from the loop and its fourth
        // here. If it repeats the first vertex as a fifth, the loop has already made all four.
        if (last.point.x != first.point.x || last.point.y != first.point.y || last.bulge != first.bulge) {
            edges.push_back({last.point, first.point, last.bulge});
        }
    }
    return edges;
}

// One coordinate more than t away is enough to differ, while Coincides needs both closer than t.
// At a distance of exactly t neither holds.
bool Differs(const sys::Point2d& p, const sys::Point2d& q, double t) {
    return std::abs(p.x - q.x) > t || std::abs(p.y - q.y) > t;
}

bool Coincides(const sys::Point2d& p, const sys::Point2d& q, double t) {
    return std::abs(p.x - q.x) < t && std::abs(p.y - q.y) < t;
}

// A point strictly inside the edge where the stroke ends.
void AddJunction(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& s1, const sys::Point2d& s2,
                 double intersectTolerance, std::vector<sys::Point2d>& out) {
    const double t = CurrentRecognitionTolerances().PointTolerance;
    sys::Point2d hit[2];
    // Anything but a single common point is passed over, so strokes that miss the edge add no
    // vertex.
    if (Segment(a, b).IntersectWith(Segment(s1, s2), hit, intersectTolerance) != 1) return;
    const sys::Point2d& p = hit[0];
    // For an edge from (0,0) to (100,0) and t 1, a stroke from (40,0) to (40,50) adds (40,0). One
    // from (40,-50) to (40,50) crosses without ending there and adds nothing, and one that ends at
    // (100,0) meets an existing vertex.
    if (Differs(p, a, t) && Differs(p, b, t) && (Coincides(p, s1, t) || Coincides(p, s2, t))) out.push_back(p);
}

// Compares projections on the direction from origin to towards. The direction is not normalised,
// since its length scales all projections alike and leaves their order unchanged.
void SortAlong(std::vector<sys::Point2d>& points, const sys::Point2d& origin, const sys::Point2d& towards) {
    const double dx = towards.x - origin.x;
    const double dy = towards.y - origin.y;
    std::stable_sort(points.begin(), points.end(), [&](const sys::Point2d& p, const sys::Point2d& q) {
        return (p.x - origin.x) * dx + (p.y - origin.y) * dy < (q.x - origin.x) * dx + (q.y - origin.y) * dy;
    });
}

std::unique_ptr<sys::CadEntity> SplitLine(const std::vector<const sys::CadEntity*>& entities, std::size_t index,
                                          const sys::CadLine& line) {
    const sys::Point2d a = line.StartPoint();
    const sys::Point2d b = line.EndPoint();
    const double tolerance = CurrentRecognitionTolerances().PointTolerance;
    std::vector<sys::Point2d> junctions;
    for (std::size_t j = 0; j < entities.size(); ++j) {
        // The line is left out by its position in the list, so a second entity with the same
        // geometry is still tested.
        if (j == index) continue;
        if (const auto* other = dynamic_cast<const sys::CadLine*>(entities[j])) {
            AddJunction(a, b, other->StartPoint(), other->EndPoint(), tolerance, junctions);
        } else if (const auto* poly = dynamic_cast<const sys::CadPolyline*>(entities[j])) {
            for (const Edge& e : EdgesOf(*poly)) {
                // Only practically straight edges are tested, because AddJunction works on the
                // chord and a curved edge does not follow it.
                if (std::abs(e.bulge) <= 0.001F) AddJunction(a, b, e.from, e.to, tolerance, junctions);
            }
        }
    }
    std::unique_ptr<sys::CadEntity> result;
    if (junctions.empty()) {
        // An uncut line stays a line; the type changes to a polyline only when there are vertices
        // to add.
        result = std::make_unique<sys::CadLine>(a, b);
    } else {
        std::vector<sys::Point2d> points{a};
        points.insert(points.end(), junctions.begin(), junctions.end());
        points.push_back(b);
        // Junctions were found in entity order. With junctions at 70 and 30 on a line from 0 to
        // 100, the sort gives 0, 30, 70, 100; unsorted, the polyline would run back on itself.
        SortAlong(points, a, b);
        std::vector<sys::PolyVertex> vertices;
        for (const sys::Point2d& p : points) vertices.emplace_back(p.x, p.y);
        result = std::make_unique<sys::CadPolyline>(vertices.data(), static_cast<int>(vertices.size()), false, 1.0F);
    }
    result->SetLayerName(line.LayerName());
    return result;
}

std::unique_ptr<sys::CadEntity> SplitPolyline(const std::vector<const sys::CadEntity*>& entities, std::size_t index,
                                              const sys::CadPolyline& poly) {
    constexpr double kTight = 0.001;
    const double tolerance = CurrentRecognitionTolerances().PointTolerance;
    const int n = poly.VertexCount();
    const std::vector<Edge> own = EdgesOf(poly);
    std::vector<sys::PolyVertex> out;
    for (std::size_t i = 0; i < own.size(); ++i) {
        // Vertex i starts edge i and is copied with its bulge; the edge's junctions follow it, so
        // the original vertices keep their order.
        out.push_back(poly.GetVertex(static_cast<int>(i)));
        const Edge& edge = own[i];
        std::vector<sys::Point2d> junctions;
        for (std::size_t j = 0; j < entities.size(); ++j) {
            if (j == index) continue;
            if (const auto* line = dynamic_cast<const sys::CadLine*>(entities[j])) {
                AddJunction(edge.from, edge.to, line->StartPoint(), line->EndPoint(), kTight, junctions);
            } else if (const auto* other = dynamic_cast<const sys::CadPolyline*>(entities[j])) {
                for (const Edge& e : EdgesOf(*other)) {
                    if (std::abs(e.bulge) <= tolerance) AddJunction(edge.from, edge.to, e.from, e.to, kTight, junctions);
                }
            }
        }
        if (!poly.IsClosed()) {
            for (std::size_t l = 0; l < own.size(); ++l) {
                // Neighbouring edges share a vertex with this one and are skipped along with the
                // edge itself: of five edges, edge 2 is tested against 0 and 4. Writing l + 1 == i
                // avoids the unsigned wrap that i - 1 would give at i = 0.
                if (l + 1 == i || l == i || l == i + 1) continue;
                AddJunction(edge.from, edge.to, own[l].from, own[l].to, kTight, junctions);
            }
        }
        SortAlong(junctions, edge.from, edge.to);
        for (const sys::Point2d& p : junctions) out.emplace_back(p.x, p.y);
    }
    // The loop adds only the start of each edge, so the final end is still due. A closed square of
    // four vertices ends with a copy of its first, which turns the closing edge into an ordinary
    // one that EdgesOf will not add again. The check on n keeps GetVertex from being called on an
    // empty polyline.
    if (n > 0) {
        const sys::PolyVertex first = poly.GetVertex(0);
        const sys::PolyVertex last = poly.GetVertex(n - 1);
        const bool differs = last.point.x != first.point.x || last.point.y != first.point.y || last.bulge != first.bulge;
        out.push_back(poly.IsClosed() && differs ? first : last);
    }
    auto result = std::make_unique<sys::CadPolyline>(out.data(), static_cast<int>(out.size()), poly.IsClosed(), 1.0F);
    // The new entity carries over the source's layer name, as SplitLine does too.
    result->SetLayerName(poly.LayerName());
    return result;
}

} // namespace

std::unique_ptr<sys::CadEntity> SplitAtJunctions(const std::vector<const sys::CadEntity*>& entities,
                                                 std::size_t index) {
    if (index >= entities.size()) return nullptr;
    if (const auto* line = dynamic_cast<const sys::CadLine*>(entities[index])) return SplitLine(entities, index, *line);
    if (const auto* poly = dynamic_cast<const sys::CadPolyline*>(entities[index])) {
        return SplitPolyline(entities, index, *poly);
    }
    return nullptr;
}

} // namespace pellimor
