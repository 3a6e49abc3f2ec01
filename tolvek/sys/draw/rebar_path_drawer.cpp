// sys::RebarPathDrawer: builds the edge records of a bar path and sends out the pieces.
#include "tolvek/sys/draw/rebar_path_drawer.h"

#include <cmath>
#include <vector>

#include "tolvek/sys/draw/draw_steps.h"
#include "tolvek/sys/draw/rebar_path_segment.h"

namespace sys {

// Turns a path of n vertices into n - 1 linked edge records, which emit the bar's pieces through
// the callbacks. Draw sets userData and the records up first; the records then call back into the
// Emit methods, which forward to the callbacks.
void RebarPathDrawer::Draw(const PolyVertex* points, int count, int startHook, int endHook,
                           double innerBendRadius, double barDiameter, WorldDraw* sink) {
    if (points == nullptr || count < 2 || barDiameter < 0 || innerBendRadius < 0 || !arc || !segment) return;
    // Sized once and never grown, so the next pointers between records stay valid.
    std::vector<RebarPathSegment> records(static_cast<std::size_t>(count - 1));
    for (int i = 0; i + 1 < count; ++i)
        records[i].Set(points[i], points[i + 1], i + 2 < count ? &records[i + 1] : nullptr, i + 1);
    userData = sink;
    const RebarPathSegment::Bar bar{this, barDiameter / 2, innerBendRadius};
    // Must precede DrawChain: a hook shortens the first record, and the chain then draws what is
    // left of it.
    records[0].DrawStartHook(bar, startHook);
    records[0].DrawChain(bar, endHook);
}

void RebarPathDrawer::EmitArc(const Point2d& centre, double radius, const Point2d& from, const Point2d& to,
                              bool clockwise, double halfDiameter) {
    double a0 = from.Subtract(centre).Angle();
    double a1 = to.Subtract(centre).Angle();
    // Raising one angle past the other gives the sweep its sign: from 0 to 90 degrees is +90
    // counter-clockwise, but 360 to 90, so -270, clockwise.
    if (clockwise)
        a0 = RaiseAngle(a0, a1);
    else
        a1 = RaiseAngle(a1, a0);
    EmitArcPiece(centre, radius, a0, a1 - a0, halfDiameter);
}

void RebarPathDrawer::EmitSegment(const Point2d& start, const Point2d& end, const Point2d& direction,
                                  double halfDiameter) {
    segment(userData, start, end, direction, halfDiameter);
}

void RebarPathDrawer::EmitMarker(int tag) {
    if (marker) marker(userData, tag);
}

void RebarPathDrawer::EmitArcPiece(const Point2d& centre, double radius, double startAngle, double sweep,
                                   double halfDiameter) {
    arc(userData, centre, radius, startAngle, sweep, halfDiameter);
}

} // namespace sys
