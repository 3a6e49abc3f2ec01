// QiangBarVertex: a vertex of a wall bar's path or of a wall profile: a plan point, the bulge
// of the edge to the next vertex and an integer mark (a height in mm where the caller keeps
// one).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

struct QiangBarVertex {
    sys::Point2d point;
    float bulge = 0.0f; // 0 straight, else tan(included angle / 4), negative clockwise
    std::int32_t mark = 0;

    QiangBarVertex() = default;
    QiangBarVertex(double x, double y, std::int32_t vertexMark) : point(x, y), mark(vertexMark) {}

    // The point with bulge 0 and mark 0.
    static QiangBarVertex FromPoint(const sys::Point2d& point);
    static QiangBarVertex FromPolyVertex(const sys::PolyVertex& vertex, std::int32_t mark);
    sys::PolyVertex ToPolyVertex() const { return sys::PolyVertex(point, bulge); }

    // x, y and the bulge exactly equal, and equal marks.
    bool Equals(const QiangBarVertex& other) const;

    // Splits the edge from this vertex to next at the edge's point nearest to `at`: the first
    // sub-edge s1 -> e1 and the second s2 -> e2. A straight edge (|bulge| < 0.01) splits at
    // the projection of `at` (not clamped), its mark interpolated; e1 and s2 get x, y and mark
    // only. An arc splits where the direction of `at` from the centre meets it; s1 and s2 then
    // carry the bulges of the two sub-arcs, turning the same way as the edge. False, writing
    // nothing, for an edge or a sweep below 0.01.
    bool SplitEdgeAt(const QiangBarVertex& next, const sys::Point2d& at, QiangBarVertex& s1, QiangBarVertex& e1,
                     QiangBarVertex& s2, QiangBarVertex& e2) const;

    // The 3D length of the edge from this vertex to next: with equal marks 0 when the plan
    // distance is below 10 mm, else the plan length (along the arc when |bulge| > 0.01); with
    // different marks the root of the plan length squared plus the rise squared.
    double DistanceTo(const QiangBarVertex& next) const;
};

// The sum of DistanceTo over consecutive vertices; 0 for fewer than two.
double QiangBarPathLength(const std::vector<QiangBarVertex>& path);

} // namespace durvane
