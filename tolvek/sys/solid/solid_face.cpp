// sys::SolidFace: box, point-in-face test, area and loop building.
#include "tolvek/sys/solid/solid_face.h"

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/scalar.h"

namespace sys {

Bound3d SolidFace::BoundingBox() const {
    Bound3d box;
    for (const Edge& e : edges) {
        box.Extend(*e.first);
        box.Extend(*e.second);
    }
    return box;
}

int SolidFace::ContainsPoint(const Point3d& p, double tol) const {
    const Bound3d box = BoundingBox();
    if (box.IsEmpty() || !box.Inflate(1.0, 1.0, 1.0).Contains(p))
        return 0;
    if (AbsValue(plane.SignedDistance(p)) > tol)
        return 0;

    // Project onto the coordinate plane that the face is most nearly parallel to.
    const double nx = AbsValue(plane.normal.x), ny = AbsValue(plane.normal.y),
                 nz = AbsValue(plane.normal.z);
    int first = 0, second = 1;
    if (nx > ny && nx > nz) {
        first = 1;
        second = 2;
    } else if (nz < ny) {
        first = 0;
        second = 2;
    }
    const Point2d q(p.Coordinate(first), p.Coordinate(second));
    const double tol2 = tol * tol;

    // Even-odd crossing count over the whole edge set, so holes need no special case; any
    // point within tol of an edge is reported as on the boundary.
    bool inside = false;
    for (const Edge& e : edges) {
        const Point2d r(e.first->Coordinate(first), e.first->Coordinate(second));
        const Point2d s(e.second->Coordinate(first), e.second->Coordinate(second));
        if (s.Subtract(q).LengthSquared() < tol2)
            return 2;
        if (AbsValue(r.y - q.y) < tol && AbsValue(s.y - q.y) < tol && (s.x > q.x) == (r.x < q.x))
            return 2;
        if (AbsValue(r.x - q.x) < tol && AbsValue(s.x - q.x) < tol && (q.y < s.y) == (r.y < q.y))
            return 2;
        if ((r.y < q.y) != (s.y < q.y)) {
            if (q.x <= r.x && s.x > q.x) {
                inside = !inside;
            } else if (q.x <= r.x || s.x > q.x) {
                const Point2d w = s.Subtract(r);
                const double m = w.Cross(q.Subtract(r));
                if (m * m < tol2 * w.LengthSquared())
                    return 2;
                if ((m > 0.0) == (s.y > r.y))
                    inside = !inside;
            }
        }
    }
    return inside ? 1 : 0;
}

double SolidFace::Area() const {
    if (edges.size() < 3)
        return 0.0;
    const Point3d& n = plane.normal;
    double sum = 0.0;
    for (const Edge& e : edges) {
        const Point3d& a = *e.first;
        const Point3d& b = *e.second;
        // Half of dot(normal, a x b), mm² to m².
        sum += (n.z * (a.x * b.y - b.x * a.y) + n.x * (a.y * b.z - b.y * a.z) +
                n.y * (a.z * b.x - b.z * a.x)) *
               5e-7;
    }
    return sum;
}

int SolidFace::BuildLoops(LoopFace& target) const {
    if (edges.empty())
        return 0;

    // Each edge's node links to the edge that runs into its start and the one that leaves
    // from its end; every link is made once, so following them ends or comes back.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    struct Node {
        std::size_t prev;
        std::size_t next;
    };
    std::vector<Node> nodes;
    nodes.reserve(edges.size());
    for (std::size_t k = 0; k < edges.size(); ++k) {
        std::size_t prev = kNone, next = kNone;
        for (std::size_t i = 0; i < k && (prev == kNone || next == kNone); ++i) {
            if (prev == kNone && nodes[i].next == kNone && edges[i].second == edges[k].first) {
                prev = i;
                continue;
            }
            if (next == kNone && nodes[i].prev == kNone && edges[i].first == edges[k].second)
                next = i;
        }
        nodes.push_back({prev, next});
        if (prev != kNone)
            nodes[prev].next = k;
        if (next != kNone)
            nodes[next].prev = k;
    }

    target.plane = plane;
    int count = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].next == kNone)
            continue;
        std::vector<Point3d> loop;
        loop.reserve(10);
        loop.push_back(*edges[i].first);
        loop.push_back(*edges[i].second);
        const Point3d* last = edges[i].second;
        for (std::size_t cur = i;;) {
            const std::size_t next = nodes[cur].next;
            nodes[cur].next = kNone;
            if (next == kNone || next == i)
                break;
            last = edges[next].second;
            loop.push_back(*last);
            cur = next;
        }
        if (last == edges[i].first)
            loop.pop_back();
        target.loops.push_back(std::move(loop));
        ++count;
    }
    return count;
}

} // namespace sys
