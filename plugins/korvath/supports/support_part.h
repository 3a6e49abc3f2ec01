// SupportPart and OutlineEdge: one closed outline piece of a beam support and its edges,
// with the plain line queries on one piece.
#pragma once

#include <utility>
#include <vector>

#include "plugins/korvath/supports/support_hit.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace korvath {

class BeamSupport;

// An elevation no member gives.
inline constexpr int kUnknownElevation = -2147483647;

struct OutlineEdge {
    sys::Point2d start;
    sys::Point2d end;
    // (0, 0) for a zero-length edge.
    sys::Point2d direction;
    double length = 0.0;

    OutlineEdge() = default;
    OutlineEdge(const sys::Point2d& s, const sys::Point2d& e);
};

struct SupportPart {
    // Closed; arcs are replaced by chords one degree apart.
    std::vector<sys::Point2d> vertices;
    // Built on first use; edge i runs from vertex i-1 to vertex i, edge 0 closes the outline.
    std::vector<OutlineEdge> edges;
    // Per arc: the edges i with first < i <= last are its chords. Not kept for round members.
    std::vector<std::pair<int, int>> arcRanges;
    int vertexCount = 0;
    // Span index of a beam, outline index of a wall or haunch, else 0.
    int index = 0;
    int top = kUnknownElevation;
    int bottom = kUnknownElevation;
    sys::Bound2d box;
    // The record that holds this piece (set before the outline is stored).
    BeamSupport* support = nullptr;

    // Stores a closed polyline with bulges; the vertex list starts with its last vertex.
    void SetOutline(const std::vector<sys::PolyVertex>& polyline);
    // Builds the edges when there are none yet.
    void BuildEdges();
    // Appends one hit per edge that the line crosses, in edge order. A round member is
    // crossed with 0.3 whatever tolerance is passed.
    void CrossLine(const sys::Line2d& line, std::vector<SupportHit>* out, double tolerance);
    // The edge that carries the point, or -1.
    int EdgeIndexAt(const sys::Point3d& point, const sys::Point2d& direction);
    // The start vertex of edge i (the last vertex for edge 0).
    const sys::Point2d& EdgeStartVertex(int edge) const;
};

} // namespace korvath
