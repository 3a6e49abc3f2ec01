// ShapeBasicBarRow: one row of equal parallel bars of a strip footing: the bar's shape as
// segment vectors from its start, the direction from bar to bar, the count and the span
// from the first bar to the last, with optional legs before the start and after the end.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "plugins/korvath/bars/rebar_joint.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/segment_crossing.h"

namespace sys {
class ReadStream;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace korvath {

enum ShapeBasicRowKind : std::uint8_t {
    kRowPlain = 0,
    // Only the first bar and the bar at the full span.
    kRowEdgePair = 1,
    // Bars shortened to nine tenths, placed alternately against either side.
    kRowStaggered = 2,
    // Counted with the row count as multiplier and never merged; no layout makes it.
    kRowKind3 = 3,
};

struct ShapeBasicBarRow {
    RebarSpecN spec; // its number is the spacing
    std::uint8_t kind = kRowPlain;
    std::uint32_t span = 0;
    std::uint16_t count = 0;
    std::vector<sys::Point3d> path;
    sys::Point3d direction;
    sys::Point3d start;
    sys::Point3d startLeg;
    sys::Point3d endLeg;

    ShapeBasicBarRow() = default;
    ShapeBasicBarRow(const sys::Point3d& startPoint, const sys::Point3d& directionVector,
                     std::vector<sys::Point3d> shape, int barCount, RebarSpecN barSpec, int rowKind, int rowSpan);

    bool operator==(const ShapeBasicBarRow&) const = default;
    bool Equals(const ShapeBasicBarRow& other) const { return *this == other; }
    bool IsKind3() const { return (kind & 0x03) == 0x03; }
    std::uint16_t Spacing() const { return spec.number; }
    void SetSpacing(std::uint16_t spacing) { spec.number = spacing; }

    // The path's lengths summed, truncated after each addition.
    int BarLength() const;
    // What the leg of one side adds to the bar: its whole millimetres plus the project's 90
    // degree bend adjustment for the row's diameter. A side without a leg adds nothing, and
    // neither does an end given by its code: its length is not known here.
    int LegLength(bool startSide) const;
    // The offset of bar i along the direction: i × spacing, the last of two or more at span.
    double BarOffset(int i) const;
    // The middle of the first bar, and that point moved by the span.
    void DistributionLine(sys::Point2d* a, sys::Point2d* b) const;
    sys::Point2d Centre() const;
    // The bar halfway along the span.
    void MiddleBar(sys::Point2d* a, sys::Point2d* b) const;
    // Every second bar into `out` (bars 1, 3, ...), this row keeping bars 0, 2, ...; both at
    // twice the spacing, each with the span that ends on its own last bar. False for a row
    // of fewer than two bars.
    bool SplitAlternate(ShapeBasicBarRow* out);
    // The row cut where the first of the segments (another member's line) crosses its
    // distribution line: `out` takes the bars beyond. An edge pair always gives its two bars
    // singly; a plain row refuses a crossing within its first spacing. False when nothing
    // crosses.
    bool SplitAtLine(const std::vector<sys::DirectedSegment2d>* segments, ShapeBasicBarRow* out);

    // The bar's straight runs as (length, angle): a bend sharper than about 80 degrees ends
    // a run (angle 90), the last run has angle 0; each length rounded to the project's.
    void StraightRuns(std::vector<std::pair<int, int>>* runs) const;
    // The vertices as (distance along the bar's plan direction, height).
    void ProfilePoints(std::vector<sys::Point2d>* points) const;
    // Every bar of the row in 3D, the joints marked along each plain bar; staggered rows and
    // edge pairs draw their bars alone, in the sink's colour.
    void Draw3d(sys::WorldDraw* draw, int colorMode, const std::vector<RebarJoint>& joints) const;

    // The row's representative bar in plan with its count, spec and lengths (the distribution
    // bar of a row at 45 % of its span, a main bar at half of it), its joints marked.
    void DrawPlan(sys::WorldDraw* draw, const std::vector<RebarJoint>& joints, bool mainBar) const;

    // The bar's vertices from its start.
    std::vector<sys::Point3d> Vertices() const;

    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);
};

} // namespace korvath
