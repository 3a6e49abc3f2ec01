// The records a wall member is made of: the vertices of its centre path with their own top and
// bottom offsets, its segments (outline loops and openings), one bar row of horizontal and
// vertical notations, and a generated horizontal bar with the placement of its labels.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace durvane {

// A vertex of the wall's centre path; the bulge shapes the segment to the next vertex. The
// offsets have the meaning of the wall's top and bottom offsets, at this vertex.
struct WallPathVertex {
    sys::Point2d point;
    float bulge = 0.0f;
    std::int32_t topOffset = 0;
    std::int32_t bottomOffset = 0;

    WallPathVertex() = default;
    WallPathVertex(const sys::PolyVertex& vertex, std::int32_t top, std::int32_t bottom)
        : point(vertex.point), bulge(vertex.bulge), topOffset(top), bottomOffset(bottom) {}

    sys::PolyVertex ToPolyVertex() const { return sys::PolyVertex(point, bulge); }
    bool operator==(const WallPathVertex& o) const {
        return point.x == o.point.x && point.y == o.point.y && bulge == o.bulge && topOffset == o.topOffset &&
               bottomOffset == o.bottomOffset;
    }
};

// An opening of a segment: along the segment from its first vertex (the chord for a straight
// segment, the arc length for an arc), its height and sill above the floor's bottom, and the
// bars that reinforce it. Record (version 2): byte 2, float from, float to, int32 height,
// int32 bottom, the 4 bytes of the bars.
struct WallOpening {
    double from = 0.0;
    double to = 0.0;
    std::int32_t height = 0;
    std::int32_t bottom = 0;
    sys::RebarCountSpec bars;

    // From and to within 0.1 of each other's (they are stored as floats), the rest equal.
    bool Equals(const WallOpening& o) const;
    bool operator==(const WallOpening& o) const { return Equals(o); }
    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);
};

using WallLoopVertices = std::vector<sys::PolyVertex>;

// One segment of the path: its outline loops (derived from the path and the thickness) and
// its openings. Record (version 5): byte 5, byte hasBulges (from the first loop alone),
// var loops, per loop var vertices, per vertex x, y (doubles) and with hasBulges a double
// bulge; uint16 openings, per opening its record. Versions below 4 have no hasBulges byte
// (taken as set), below 3 no bulges, below 5 no openings: such a record leaves the openings
// the segment holds.
struct WallSegment {
    std::vector<WallLoopVertices> loops;
    std::vector<WallOpening> openings;

    bool operator==(const WallSegment& o) const;
    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);

    // A vertex of the first loop has a bulge of magnitude above 0.001.
    bool HasArc() const;
    // The box of the first and the last loop's vertices; without loops, the whole range of
    // doubles (the box built from the extreme corners the wide way round).
    sys::Bound2d EndBounds() const;
    // Vertices 0 and 1 of the first loop (the start edge) and 2 and 3 of the last (the far
    // edge), appended; nothing without loops, with an empty first loop or a last loop of fewer
    // than four vertices. False when nothing was appended.
    bool Corners(std::vector<sys::PolyVertex>& out) const;
    // Loop a, closed, cut by the line parallel to P-Q moved (t - 0.5) x b to its left: the
    // first crossing on an edge, the loop's vertices strictly left of the line in loop order,
    // and the last crossing, into out (emptied first); their count, 0 when the line misses the
    // loop or there is no loop a.
    int CutRing(int a, double b, double t, const sys::Point2d& P, const sys::Point2d& Q,
                std::vector<sys::Point2d>& out) const;
    // Where the segment crosses the edges of every loop (each loop open: its last vertex is
    // not joined to its first), appended.
    void SegmentHits(const sys::Segment2d& segment, std::vector<sys::Point2d>& out) const;
};

// A group of points of a wall with a value at each: equal ids and values, and, when both
// hold as many points, points pairwise within a squared distance of 10.
struct QiangLinkedPoints {
    std::uint64_t id = 0;
    std::vector<sys::Point2d> points;
    std::vector<std::int32_t> values;

    bool Equals(const QiangLinkedPoints& o) const;
};

// One bar row across the thickness: the horizontal bars' notation, then the vertical bars'.
struct QiangLayerSpec {
    sys::RebarAltSpacingSpec horizontal;
    sys::RebarAltSpacingSpec vertical;

    // "C12@200" for both.
    static QiangLayerSpec Default();
    static bool Equals(const QiangLayerSpec& a, const QiangLayerSpec& b);
    bool operator==(const QiangLayerSpec& o) const { return Equals(*this, o); }
};

using sys::ReadAltSpacingSpec;
using sys::WriteAltSpacingSpec;
void WriteCountSpec(sys::WriteStream& s, const sys::RebarCountSpec& spec);
sys::RebarCountSpec ReadCountSpec(sys::ReadStream& s);

// A generated horizontal bar: its id, and per run the vector its label sketch is pulled out by
// and the label's place along the run in percent (50 the middle).
struct HorizontalBarEntry {
    std::uint64_t barId = 0;
    std::vector<sys::Point2d> displayOffsets;
    std::vector<std::int32_t> textPositions;

    // textPositions[k] / 100 clipped to 0..1; 0.5 beyond the list.
    double TextFraction(std::size_t k) const;
    bool operator==(const HorizontalBarEntry& o) const {
        return barId == o.barId && displayOffsets == o.displayOffsets && textPositions == o.textPositions;
    }
};

} // namespace durvane
