// sys::RebarPathDrawer: a bar's centre-line path cut into straight pieces, arcs, fillets
// at its corners and end hooks, handed piece by piece to callbacks.
#pragma once

#include <functional>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

class WorldDraw;

// A short-lived value: construct, set the callbacks, call Draw once. It draws nothing
// itself; the flat bar, the tube body and the pick sinks each give their own callbacks.
//
// Hook codes: +-1 a 90-degree hook, +-2 135 degrees, +-3 180 degrees, anything else
// none. On a straight end a positive code turns the hook clockwise as one walks from the
// bar out into the hook, a negative one is its mirror image; on an arc end a positive
// code bends the hook away from the arc's centre. Every hook is a bend of the bar's bend
// radius followed by a straight tail of twice that radius (bar diameter plus twice the
// inner bend radius).
class RebarPathDrawer {
public:
    // (user data, centre, radius, start angle, signed sweep, half diameter): a negative
    // sweep runs clockwise from the start angle.
    using ArcCallback = std::function<void(WorldDraw* userData, const Point2d& centre, double radius,
                                           double startAngle, double sweep, double halfDiameter)>;
    // (user data, start, end, unit direction from start to end, half diameter).
    using SegmentCallback = std::function<void(WorldDraw* userData, const Point2d& start, const Point2d& end,
                                               const Point2d& direction, double halfDiameter)>;
    // (user data, tag) before the pieces of each part: the 1-based edge number, 0x10000
    // before the start hook, 0x20000 before the end hook.
    using MarkerCallback = std::function<void(WorldDraw* userData, int tag)>;

    static constexpr int kStartHookTag = 0x10000;
    static constexpr int kEndHookTag = 0x20000;

    ArcCallback arc;
    SegmentCallback segment;
    MarkerCallback marker; // optional
    // Set by Draw to its sink and handed to every callback.
    WorldDraw* userData = nullptr;

    RebarPathDrawer() = default;

    // Draws the path of count vertices (bulge: the edge to the next vertex is an arc).
    // Nothing for a null array, fewer than 2 vertices, a negative diameter or bend radius,
    // or a missing arc or segment callback. The caller's vertices are never changed.
    void Draw(const PolyVertex* points, int count, int startHook, int endHook, double innerBendRadius,
              double barDiameter, WorldDraw* sink);

    // The arc about centre from one point to the other, counter-clockwise or clockwise.
    void EmitArc(const Point2d& centre, double radius, const Point2d& from, const Point2d& to, bool clockwise,
                 double halfDiameter);

    // Used by the path's segments while drawing.
    void EmitSegment(const Point2d& start, const Point2d& end, const Point2d& direction, double halfDiameter);
    void EmitMarker(int tag);
    void EmitArcPiece(const Point2d& centre, double radius, double startAngle, double sweep,
                      double halfDiameter);
};

} // namespace sys
