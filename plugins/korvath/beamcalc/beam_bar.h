// BeamBar: the calculator's record of one computed longitudinal bar of a beam, as the
// joining, trimming and measuring steps use it. The calculator owns every bar; rows only
// point at them. Lengths in millimetres.
#pragma once

#include <cstdint>
#include <vector>

#include <memory>

#include "plugins/korvath/bars/rebar_joint.h"
#include "plugins/korvath/bars/rebar_shape_code.h"
#include "plugins/korvath/specs/kind_spec.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class BeamRebarCalculator;

struct BarRun;

// Where a bar crosses a joint line: the crossing result, the length of the piece up to it
// and the index of the joint line.
struct JointCrossing {
    int result = 0;
    int pieceLength = 0;
    int lineIndex = 0;
};

// A 2D line given by a point and a unit direction.
struct BarEndLine {
    sys::Point2d point;
    sys::Point2d direction;
};

// Where the two end lines meet; false when they are parallel.
bool CrossEndLines(const BarEndLine& p, const BarEndLine& q, sys::Point2d* at);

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

    std::vector<JointCrossing> jointCrossings;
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
    // Set by the calculator: 1 keeps the bar out of the pairing by spec at its start (end).
    std::uint8_t startPairFlag = 0;
    std::uint8_t endPairFlag = 0;
    BeamRebarCalculator* startCalc = nullptr;
    BeamRebarCalculator* endCalc = nullptr;
    std::uint32_t startKind = 0;
    std::uint32_t endKind = 0;
    RebarShapeCode startShape;
    RebarShapeCode endShape;
    std::vector<RebarJoint> joints;
    // The bar's own joint: the first piece length as gap, the joint length and type.
    RebarJoint joint;
    // The cut lengths given by the joint rule.
    std::vector<int> pieceLengths;
    // The z of the first point when the bar was laid in a row.
    std::uint32_t height = 0;
    // Distances along the span's centre line from the start and from the end of the laid
    // line to the bar's ends.
    double startTrim = 0.0;
    double endTrim = 0.0;
    // Two values of the calculator's that only take part in comparing bars.
    std::int32_t compareFirst = 0;
    std::int32_t compareSecond = 0;
    // 0 until the bar is laid along its span's centre line.
    std::uint8_t layState = 0;
    // 0 open, 1 settled at a middle support or handed over, 2 fixed: put into a row of like
    // bars when handed over, and never re-marked.
    std::uint8_t status = 0;
    // Bit 0 seen by the plan-kink break, bit 1 laid on the top faces, bit 2 seen by the
    // profile-kink break, bit 3 made by a break.
    std::uint8_t passFlags = 0;
    // Set once the row stagger has looked at the bar.
    std::uint8_t visited = 0;
    // Where the bar's end lines cross steel-section columns at the start and at the end.
    std::vector<sys::Point3d> startGuide;
    std::vector<sys::Point3d> endGuide;
    // The straight length an end of a bar with an arc keeps instead of moving its end point.
    std::int32_t startStraight = 0;
    std::int32_t endStraight = 0;

    BeamBar() = default;

    // Same shape, spec, kinds, spacings, joints and extent along the first segment (within
    // 5 mm); the calculators too when compareSpans is set.
    bool SameAs(const BeamBar& other, bool compareSpans) const;
    // Sorts bars by the span they start in; a bar through the whole beam comes first.
    int OrderKey() const;
    // The measured length; 0 below two vertices.
    void Length(int* out) const;
    // Piece i (or the last piece) less the joint and start shape allowances.
    void NetLength(int piece, int* out) const;
    // Fills the bar's own joint and its piece lengths from the beam bar rule of the kind
    // (1 top, 2 bottom, 3 side) unless the joint already has a type.
    void ApplyJointRule(int ruleKind, bool flag);
    // Moves the start (or end) inwards to reach along the plan direction of the end
    // segment; segments shorter than that are dropped (all of them with repeat).
    void TrimStartToReach(double reach, bool repeat, bool atStart);
    // Shortens the bar at one end by a length measured along it, arcs along the arc.
    void ShortenEnds(double length, bool atStart);
    // Cuts the end segment at the plan projection of the point (2 mm tolerance).
    void CutAtPoint(sys::Point3d point, bool atStart);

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

// A bar of a row layout: one vertex at the start point, both spacings the row's spacing,
// both side offsets the point's y.
std::unique_ptr<BeamBar> NewRowBar(const KindSpec& spec, std::uint32_t startKind, std::uint32_t endKind,
                                   BeamRebarCalculator* startCalc, sys::Point3d start, double spacing,
                                   BeamRebarCalculator* endCalc);
// A bar of a given shape within one span, both ends at its supports.
std::unique_ptr<BeamBar> NewShapeBar(RebarSpec spec, BeamRebarCalculator* calc,
                                     std::vector<sys::Point3d> vertices, std::uint8_t layState);
// Moves the last (or first) vertex of every bar of the row by length along the first bar's
// end direction.
void ShiftRowEnds(BarRun& row, double length, bool atEnd);

} // namespace korvath
