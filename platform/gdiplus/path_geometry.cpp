// Flattening path figures to polygons and testing points against them.
#include "platform/gdiplus/path_geometry.h"

#include <cmath>

namespace platform::gdiplus {
namespace {

// Turns path figures into polygons and tests whether a point lies inside them. FlattenPath applies
// the matrix to each point and sends curves to Bezier, which halves them recursively until flat or
// 16 levels deep. PolygonsContain then counts edge crossings over the polygons together, so inner
// figures can cut holes.
void Bezier(Polygon& out, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double tolerance, int depth) {
    // Flat enough when the control points lie close to the chord.
    double dx = p3.x - p0.x, dy = p3.y - p0.y;
    // Each cross product is the control point's distance from the chord times the chord length,
    // which is why the test scales the tolerance by len2 and needs no square root.
    double d1 = std::fabs((p1.x - p3.x) * dy - (p1.y - p3.y) * dx);
    double d2 = std::fabs((p2.x - p3.x) * dy - (p2.y - p3.y) * dx);
    double len2 = dx * dx + dy * dy;
    if (depth >= 16 || (d1 + d2) * (d1 + d2) <= tolerance * tolerance * std::max(len2, 1e-12)) {
        out.push_back(p3);
        return;
    }
    Vec2 a{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2}, b{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2},
        c{(p2.x + p3.x) / 2, (p2.y + p3.y) / 2};
    Vec2 ab{(a.x + b.x) / 2, (a.y + b.y) / 2}, bc{(b.x + c.x) / 2, (b.y + c.y) / 2};
    Vec2 m{(ab.x + bc.x) / 2, (ab.y + bc.y) / 2};
    Bezier(out, p0, a, ab, m, tolerance, depth + 1);
    Bezier(out, m, bc, c, p3, tolerance, depth + 1);
}

} // namespace

std::vector<Polygon> FlattenPath(const Gdiplus::GraphicsPath& path, const Gdiplus::Matrix* matrix, double tolerance) {
    const auto& pts = path.Points();
    const auto& types = path.Types();
    std::vector<Polygon> out;
    auto at = [&](size_t i) {
        Vec2 v{pts[i].X, pts[i].Y};
        if (matrix)
            matrix->Apply(pts[i].X, pts[i].Y, &v.x, &v.y);
        return v;
    };
    for (size_t i = 0; i < pts.size(); ++i) {
        int kind = types[i] & Gdiplus::PathPointTypePathTypeMask;
        if (kind == Gdiplus::PathPointTypeStart || out.empty()) {
            out.emplace_back();
            out.back().push_back(at(i));
        } else if (kind == Gdiplus::PathPointTypeBezier && i + 2 < pts.size()) {
            // A curve starts at the last point stored and uses three entries: i += 2 here plus the
            // loop's own step.
            Vec2 p0 = out.back().back();
            Bezier(out.back(), p0, at(i), at(i + 1), at(i + 2), tolerance, 0);
            i += 2;
        } else {
            out.back().push_back(at(i));
        }
    }
    return out;
}

bool PolygonsContain(const std::vector<Polygon>& polygons, Gdiplus::FillMode mode, double x, double y) {
    int winding = 0;
    int crossings = 0;
    for (const Polygon& poly : polygons) {
        size_t n = poly.size();
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = poly[i], b = poly[(i + 1) % n];
            // The half-open test counts a vertex shared by two edges once and skips horizontal
            // edges, so the division below cannot be by zero.
            if ((a.y <= y) != (b.y <= y)) {
                double t = (y - a.y) / (b.y - a.y);
                if (x < a.x + t * (b.x - a.x)) {
                    ++crossings;
                    winding += b.y > a.y ? 1 : -1;
                }
            }
        }
    }
    // Inside two nested squares drawn the same way, winding is 2 and crossings 2: winding mode
    // fills, alternate does not.
    return mode == Gdiplus::FillModeWinding ? winding != 0 : (crossings & 1) != 0;
}

} // namespace platform::gdiplus
