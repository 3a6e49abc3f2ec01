// BeamBar: the calculator's record of one computed longitudinal bar of a beam, as the
// joining, trimming and measuring steps use it. The calculator owns every bar; rows only
// point at them. Lengths in millimetres.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/beam/kind_spec.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class BeamRebarCalculator;

// A 2D line given by a point and a unit direction.
struct BarEndLine {
    sys::Point2d point;
    sys::Point2d direction;
};

class BeamBar {
public:
    // Where a bar end lies.
    enum : std::uint32_t {
        kBeamEnd = 1,
        kStartSupport = 2,
        kInSpan = 3,
        kEndSupport = 4,
        // This and above: ends that are never joined at a support.
        kNotJoined = 5,
    };

    std::vector<sys::Point3d> vertices;
    // Empty when the end is not anchored by bending.
    std::vector<sys::Point3d> startAnchor;
    std::vector<sys::Point3d> endAnchor;
    // The line split at its arcs, arcs cut into chords; filled on demand.
    std::vector<std::vector<sys::Point3d>> pieces;
    // Entry i belongs to the segment that starts at vertex i; 0 straight.
    std::vector<double> bulges;
    // The index of the last vertex of a piece that another piece was appended to.
    std::vector<int> jointVertices;
    std::uint8_t leadingCount = 0;
    std::uint8_t trailingCount = 0;
    // The row's bar spacing at each end: the largest offset accepted at a straight junction.
    double startSpacing = 0.0;
    double endSpacing = 0.0;
    // Distance from the left face of the beam at the start span and at the end span.
    double startSideOffset = 0.0;
    double endSideOffset = 0.0;
    KindSpec kindSpec;
    std::uint8_t kindCopy = 0;
    BeamRebarCalculator* startCalc = nullptr;
    BeamRebarCalculator* endCalc = nullptr;
    std::uint32_t startKind = 0;
    std::uint32_t endKind = 0;

    BeamBar() = default;

    // Continues this bar with another piece; the other bar is left unchanged.
    void Append(const BeamBar& other);
    // (end span index - start span index) x 100 + end kind - start kind.
    int SpanKey() const;
    // True when a bulge is non-zero or not a number.
    bool HasArc() const;
    // Fills the pieces from the vertices and bulges.
    void FlattenPieces();
    // The line through the first point towards the second (at start), or through the
    // second-to-last point towards the last; arcs are followed by their flattened pieces.
    BarEndLine EndLine(bool atStart);
    // The centre-line end of the span at that end, moved along the side direction to the
    // bar's position across the beam.
    sys::Point2d EndPoint(bool atStart, sys::Point2d side) const;
};

} // namespace korvath
