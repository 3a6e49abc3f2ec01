// The offset copy of a polyline whose edges may be arcs: straight edges become offset lines,
// arcs offset arcs, outer corners round arcs about the vertex, inner straight corners a fillet,
// and either end a hook (a bend and a straight leg). It draws nothing itself: it hands lines
// and arcs to a sink.
#pragma once

#include <vector>

namespace sys {

struct StrokeVertex {
    double x = 0;
    double y = 0;
    double bulge = 0;
};

class StrokeSink {
public:
    virtual ~StrokeSink() = default;
    virtual void Line(double x1, double y1, double x2, double y2) = 0;
    // Angles in radians; a positive sweep runs counter-clockwise.
    virtual void Arc(double cx, double cy, double radius, double startAngle, double sweep) = 0;
    // Told before each part is drawn, so that a pick can tell which one lies under it: the
    // start hook (kStartHookPart), the stroke of path segment k (k from 1: the segment from
    // the first vertex to the second; a short segment merged into the next gives that one's
    // number) with the corner after it, the end hook (kEndHookPart); 0 when all is drawn.
    virtual void Part(int /*part*/) {}

    static constexpr int kStartHookPart = 0x10000;
    static constexpr int kEndHookPart = 0x20000;
};

// Hook code: low byte the kind (0 none, 1 a 45° bend, 2 90°, 3 135°, 4 180°); above 255,
// code >> 8 is the leg factor (3 otherwise); the leg is 10 times the factor, at most 100.
// The offset goes to the outside of the first clear turn (to the left of a straight path).
// Edges shorter than the offset in both x and y are merged into the next edge.
void StrokePolyline(const std::vector<StrokeVertex>& vertices, int startHook, int endHook, double offset,
                    double lineWidth, StrokeSink& sink);

} // namespace sys
