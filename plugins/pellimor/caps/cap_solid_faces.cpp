/*
 * Builds the faces of a cap solid from its layered vertices and searches the side faces for edges
 * by position. The builders tag each face, and the searches use that tag to pass over top and
 * bottom. Edges hold pointers to the solid's vertices, not copies, so the vertices must be in
 * place before faces are built and must outlive them. Distances are mostly compared squared: a
 * limit of 10 means about 3.2 mm.
 */
#include "plugins/pellimor/caps/cap_solid_faces.h"

#include <cmath>

namespace pellimor {

namespace {

bool Near(double a, double b) { return std::fabs(a - b) <= 10.0; }

double PlanDistanceSquared(const sys::Point3d& a, const sys::Point3d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

void AddQuadFace(sys::Solid2& solid, int a, int b, int c, int d) {
    const sys::Point3d* pa = solid.Vertex(a);
    const sys::Point3d* pb = solid.Vertex(b);
    const sys::Point3d* pc = solid.Vertex(c);
    const sys::Point3d* pd = solid.Vertex(d);
    sys::SolidFace face;
    face.edges = {{pa, pb}, {pb, pc}, {pc, pd}, {pd, pa}};
    // The plane comes from a, b and c alone, so these must not lie in one line; their order
    // decides which way the normal points.
    const sys::Point3d normal = (*pb - *pa).Normalized().Cross((*pc - *pb).Normalized()).Normalized();
    face.plane = sys::Plane3d(normal, *pa);
    face.tag = kCapSideFace;
    solid.Faces().push_back(std::move(face));
}

void BuildLayeredFaces(sys::Solid2& solid, int n) {
    // A count that is not a multiple of n cannot be split into layers, and the solid is left as it
    // is.
    if (n < 3 || solid.VertexCount() % n != 0) return;
    const int layers = solid.VertexCount() / n;
    if (layers < 2) return;
    for (int i = 0; i < n; ++i) {
        const int next = (i + 1) % n;
        // With n = 4 and three layers, i = 3 and u = 1 give the quad 11, 8, 4, 7. For an outline
        // that runs counterclockwise seen from above, this order turns the side normals outwards.
        for (int u = 0; u + 1 < layers; ++u) {
            const int lower = (u + 1) * n;
            const int upper = u * n;
            AddQuadFace(solid, lower + i, lower + next, upper + next, upper + i);
        }
    }
    sys::SolidFace top;
    for (int i = 0; i < n; ++i) top.edges.emplace_back(solid.Vertex(i), solid.Vertex((i + 1) % n));
    // The normal is fixed rather than computed, which presumes a level layer; the bottom face does
    // the same.
    top.plane = sys::Plane3d(sys::Point3d{0, 0, 1}, *solid.Vertex(0));
    top.tag = kCapTopFace;
    solid.Faces().push_back(std::move(top));
    const int last = (layers - 1) * n;
    sys::SolidFace bottom;
    // Runs round the layer against the top face's direction, to suit a normal that points down.
    for (int i = n - 1; i >= 0; --i)
        bottom.edges.emplace_back(solid.Vertex(last + (i + 1) % n), solid.Vertex(last + i));
    bottom.plane = sys::Plane3d(sys::Point3d{0, 0, -1}, *solid.Vertex(last));
    bottom.tag = kCapBottomFace;
    solid.Faces().push_back(std::move(bottom));
}

bool IsSlabBandEdge(const sys::Point3d& a, const sys::Point3d& b, int s, int slabThickness) {
    const double top = static_cast<double>(s) + slabThickness;
    return (Near(a.z, s) && Near(b.z, top)) || (Near(b.z, s) && Near(a.z, top));
}

// Returns the first match in face order.
sys::Point3d FindLowerEdgeEnd(const sys::Solid2& solid, int s, int slabThickness, const sys::Point3d& p) {
    for (const sys::SolidFace& face : solid.Faces()) {
        if (face.tag != kCapSideFace) continue;
        for (const auto& [pa, pb] : face.edges) {
            const sys::Point3d& a = *pa;
            const sys::Point3d& b = *pb;
            // Without this skip, a point on a corner of the slab band could be answered with the
            // band's own edge.
            if (IsSlabBandEdge(a, b, s, slabThickness)) continue;
            // Faces store an edge in either direction, so both ends are tried as the upper one;
            // the other end must lie more than 10 lower.
            if (b.z < a.z - 10 && (a - p).LengthSquared() <= 10) return b;
            if (a.z < b.z - 10 && (b - p).LengthSquared() <= 10) return a;
            // An upright edge in line with p counts even if neither end touches p, as long as the
            // returned end is lower than p.
            if (PlanDistanceSquared(a, p) <= 10 && PlanDistanceSquared(b, p) <= 10) {
                if (p.z > a.z) return a;
                if (p.z > b.z) return b;
            }
        }
    }
    // LayOutRadialLines recognises this same point as a removed lower end.
    return {-1, -1, -1};
}

bool IsRightAngledQuad(const sys::Point3d& p0, const sys::Point3d& p1, const sys::Point3d& p2,
                       const sys::Point3d& p3) {
    // The dot product of two unit edges is the cosine of the turn between them: 88 degrees gives
    // 0.035 and passes, 87 gives 0.052 and fails.
    const double at1 = (p1 - p2).Normalized().Dot((p0 - p1).Normalized());
    const double at3 = (p3 - p0).Normalized().Dot((p2 - p3).Normalized());
    return std::fabs(at1) < 0.05 && std::fabs(at3) < 0.05;
}

sys::Point2d OutlineCentroid(const std::vector<sys::PolyVertex>& outline) {
    if (outline.empty()) return {};
    const sys::Point2d o = outline.front().point;
    double weight = 0, cx = 0, cy = 0;
    for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
        const sys::Point2d a = outline[i].point, b = outline[i + 1].point;
        // Twice the signed area of the triangle from the first vertex. The signs let concave
        // outlines come out right and cancel in the division for clockwise ones. A square of side
        // 100 from the origin has two weights of 10000 and gives (50, 50).
        const double w = (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
        weight += w;
        cx += w * (o.x + a.x + b.x) / 3.0;
        cy += w * (o.y + a.y + b.y) / 3.0;
    }
    // Reached with fewer than three points or with all points in one line, where the division
    // would fail.
    if (weight == 0) return o;
    return {cx / weight, cy / weight};
}

void CollectSlopedEdges(const sys::Solid2& solid, std::vector<sys::PolyVertex>& out) {
    for (const sys::SolidFace& face : solid.Faces()) {
        if (face.tag != kCapSideFace) continue;
        for (const auto& [a, b] : face.edges) {
            // The rise must exceed 10, the plan length only about 3.2. Ends are appended to out in
            // pairs, and an edge shared by two side faces appears twice.
            if (PlanDistanceSquared(*a, *b) > 10 && std::fabs(b->z - a->z) > 10) {
                out.emplace_back(a->x, a->y);
                out.emplace_back(b->x, b->y);
            }
        }
    }
}

} // namespace pellimor
