// RebarShapeLine: one bar of a bar item, as the polyline that is drawn and grip-edited and
// the measured path its lengths, joints and sketches come from; and the length primitives
// on point paths that the bar item operations share.
#pragma once

#include <cstdint>
#include <span>

#include "plugins/korvath/bars/bar_polyline.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class RebarShapeEdit;

struct RebarShapeLine {
    // Flag bits: mirror the end shape, mirror the start shape when they are drawn.
    static constexpr std::uint8_t kMirrorEnd = 4;
    static constexpr std::uint8_t kMirrorStart = 8;

    // Crank detours stay in the drawn polyline; the path drops those the bar runs on
    // parallel after.
    BarPolyline drawn;
    // The record that AddLine gave the line to. Only ever compared, never followed: it
    // tells an edited copy's lines from another record's, and goes stale once the record
    // moves.
    const RebarShapeEdit* owner = nullptr;
    BarPolyline path;
    std::uint8_t flags = 0;

    void Assign(const RebarShapeLine& other) { *this = other; }
    // Paths equal point for point and the same owner; drawn points and flags do not count.
    bool Equals(const RebarShapeLine& other) const;
    bool NotEqual(const RebarShapeLine& other) const { return !Equals(other); }

    // TrimPolyline on the drawn polyline, then on the path.
    static void Trim(RebarShapeLine& line, int length, bool fromStart);
    // Moves one end along the bar; positive distances point from the start to the end, so
    // a positive distance at the start and a negative one at the end shorten the bar.
    static void MoveEnd(RebarShapeLine& line, int distance, bool atStart);
    // Moves the drawn points after `vertex` (or those up to it with `before`) by offset;
    // the path then becomes the drawn polyline.
    static void OffsetOutline(RebarShapeLine& line, const sys::Point3d& offset, int vertex, bool before);
};

// The 3D length of the line's path plus 0.5: truncating it gives the nearest millimetre.
double PolylineLength3d(const RebarShapeLine& line);
double PolylineLength3d(std::span<const sys::Point3d> points);

// fromStart: cuts `length` mm off the start (a shorter polyline keeps its last point only).
// Otherwise keeps the first `length` mm (a polyline no longer than that stays whole).
void TrimPolyline(BarPolyline& points, int length, bool fromStart);

} // namespace korvath
