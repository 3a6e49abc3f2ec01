// sys::RebarPathSegment: one edge of a bar path while sys::RebarPathDrawer draws it.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

class RebarPathDrawer;

// The records of one Draw are built fresh from the caller's vertices and trimmed while
// drawing: hooks and fillets move starts and ends, hooks shorten arcs.
struct RebarPathSegment {
    Point2d start;
    Point2d end;
    Arc2d arc;         // arc edges: always counter-clockwise, see sense
    Point2d direction; // straight edges: unit vector from start to end
    // 0 straight; +1 an arc whose start point is the arc's start angle (positive bulge);
    // -1 one whose start point is the arc's end angle (negative bulge).
    std::int32_t sense = 0;
    RebarPathSegment* next = nullptr;
    std::int32_t index = 0; // 1-based edge number

    // What the drawing of one path knows besides the records.
    struct Bar {
        RebarPathDrawer* drawer;
        double halfDiameter; // h
        double bendRadius;   // b
    };

    // The edge from vertex a to vertex b, numbered index.
    void Set(const PolyVertex& a, const PolyVertex& b, RebarPathSegment* nextRecord, int index);
    // The start hook, when there is one and it fits; moves this edge's start.
    void DrawStartHook(const Bar& bar, int hookCode);
    // This edge and all after it, with the fillets between straight edges; the last one
    // through DrawLastWithEndHook.
    void DrawChain(const Bar& bar, int endHookCode);
    void DrawLastWithEndHook(const Bar& bar, int hookCode);

private:
    // The arc edge as it is now, clockwise for sense -1.
    void DrawArcEdge(const Bar& bar) const;
};

} // namespace sys
