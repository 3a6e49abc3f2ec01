// The edges that the document's edge picks test: the edges of an entity's outlines and of
// the lines and polylines of the floor's imported drawing, each tested as a polyline of two
// points in a box sink.
#pragma once

#include <vector>

#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/pick/in_world_point.h"

namespace sys {

// One edge as the pick tests it: a polyline of two points.
inline bool EdgeHit(InWorldPoint& sink, const Point3d& a, const Point3d& b) {
    const PolyVertex ends[2] = {PolyVertex(a.x, a.y), PolyVertex(b.x, b.y)};
    sink.DrawBulgePolyline(ends, 2, 1.0, false);
    return sink.TakeResult();
}

// Each edge of the outline, vertex i to vertex (i + 1) mod n; stops when visit answers false.
template <typename Visit> bool ForEachOutlineEdge(const std::vector<Point3d>& outline, Visit visit) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; n > 1 && i < n; ++i) {
        if (!visit(outline[i], outline[(i + 1) % n])) return false;
    }
    return true;
}

// Each edge of a drawing item in the drawing's own coordinates: a line itself, a polyline's
// edges (closed: n, open: n - 1). Other kinds have none. Stops when visit answers false.
template <typename Visit> bool ForEachItemEdge(const CadEntity& item, Visit visit) {
    if (item.HasTag("line")) {
        const auto& line = static_cast<const CadLine&>(item);
        const Point2d a = line.StartPoint(), b = line.EndPoint();
        return visit(Point3d(a.x, a.y, 0.0), Point3d(b.x, b.y, 0.0));
    }
    if (item.HasTag("poly")) {
        const auto& poly = static_cast<const CadPolyline&>(item);
        const int n = poly.VertexCount();
        const int edges = poly.IsClosed() ? n : n - 1;
        for (int i = 0; n > 1 && i < edges; ++i) {
            const Point2d a = poly.GetVertex(i).point, b = poly.GetVertex((i + 1) % n).point;
            if (!visit(Point3d(a.x, a.y, 0.0), Point3d(b.x, b.y, 0.0))) return false;
        }
    }
    return true;
}

} // namespace sys
