// Comparing, ordering and measuring computed bars.
#include <algorithm>
#include <climits>
#include <cmath>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/bulge_arc.h"
#include "plugins/korvath/common/unit_by_length.h"

namespace korvath {

namespace {

// Exact comparison without tolerance: a difference in the header or in a single word keeps two
// bars apart in SameAs.
bool SameShape(const RebarShapeCode& a, const RebarShapeCode& b)
{
    return a.header == b.header && std::equal(std::begin(a.words), std::end(a.words), std::begin(b.words));
}

// The kind is compared whole, mark bit included, so a marked joint does not equal an unmarked one
// of the same type.
bool SameJoint(const RebarJoint& a, const RebarJoint& b)
{
    return a.spec == b.spec && a.gap == b.gap && a.kind == b.kind && a.length == b.length;
}

double Norm(const sys::Point3d& a)
{
    return std::sqrt(a.Dot(a));
}

// The extent of the bar along the direction of its first segment.
double Extent(const BeamBar& bar, const sys::Point3d& u)
{
    // This is a signed distance between the end points only; vertices in between do not count, and
    // a bar that doubles back can give less than its first segment.
    return bar.vertices.back().Subtract(bar.vertices.front()).Dot(u);
}

} // namespace

// The exact comparisons come first and the tolerant one last. This bar needs two vertices because
// its first segment supplies the direction; the other needs only one, which gives it an extent of
// 0.
bool BeamBar::SameAs(const BeamBar& other, bool compareSpans) const
{
    if (vertices.size() < 2 || other.vertices.empty()) {
        return false;
    }
    if (bulges != other.bulges || leadingCount != other.leadingCount || trailingCount != other.trailingCount ||
        !SameShape(startShape, other.startShape) || !SameShape(endShape, other.endShape) ||
        startSpacing != other.startSpacing || endSpacing != other.endSpacing || kindCopy != other.kindCopy ||
        kindSpec != other.kindSpec || startKind != other.startKind || endKind != other.endKind ||
        joints.size() != other.joints.size() || compareFirst != other.compareFirst ||
        compareSecond != other.compareSecond) {
        return false;
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (!SameJoint(joints[i], other.joints[i])) {
            return false;
        }
    }
    if (compareSpans && (startCalc != other.startCalc || endCalc != other.endCalc)) {
        return false;
    }
    // Both extents are taken along this bar's direction, so a bar of equal length running at an
    // angle to it comes out shorter and fails. Extents of 6000 and 6005 still match, 6000 and 6006
    // do not.
    const sys::Point3d u = UnitByLength(vertices[1].Subtract(vertices[0]));
    return std::fabs(Extent(*this, u) - Extent(other, u)) <= 5.0;
}

int BeamBar::OrderKey() const
{
    // A bar counts as running through only when it starts in a span without a predecessor, ends in
    // one without a successor, and neither end stops in the span.
    if (startCalc != nullptr && endCalc != nullptr && startCalc->previous == nullptr && endCalc->next == nullptr &&
        (startKind == kBeamEnd || startKind == kStartSupport) && (endKind == kEndSupport || endKind == kBeamEnd)) {
        return INT_MIN;
    }
    if (startCalc != nullptr) {
        // The start span decides and the end span only stands in when there is none: span index 2
        // gives 2000. A bar with neither sorts last through INT_MAX.
        return 1000 * startCalc->spanIndex;
    }
    if (endCalc != nullptr) {
        return 1000 * endCalc->spanIndex;
    }
    return INT_MAX;
}

void BeamBar::Length(int* out) const
{
    *out = 0;
    const std::size_t n = vertices.size();
    if (n < 2) {
        return;
    }
    const ZrdFoucs* beam = startCalc != nullptr ? startCalc->beam : nullptr;
    // With no shape bits set, the distance along the first segment is the length, so later
    // vertices matter only through the last one.
    if (beam == nullptr || beam->shapeMode == 0) {
        const sys::Point3d u = UnitByLength(vertices[1].Subtract(vertices[0]));
        *out = static_cast<int>(Extent(*this, u));
        return;
    }
    int total = 0;
    if (HasArc()) {
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const sys::Point2d a{vertices[i].x, vertices[i].y};
            const sys::Point2d b{vertices[i + 1].x, vertices[i + 1].y};
            const double bulge = i < bulges.size() ? bulges[i] : 0.0;
            BulgeArc arc;
            const double length = BulgeArc::From(a, b, bulge, &arc) ? arc.Length() : std::hypot(b.x - a.x, b.y - a.y);
            // The fraction is dropped after every segment, not once at the end: three segments of
            // 1000.6 give 3000, not 3001. Lengths here are plan lengths, z is left out.
            total = static_cast<int>(length + total);
        }
        *out = total;
        return;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const sys::Point3d segment = vertices[i + 1].Subtract(vertices[i]);
        double add = Norm(segment);
        // A lap between two joined pieces counts by how far it goes on along the bar, so
        // overlapping pieces are not measured twice.
        const bool joint = std::find(jointVertices.begin(), jointVertices.end(), static_cast<int>(i)) != jointVertices.end();
        // The segment at a joint needs a neighbour on both sides to have directions to compare.
        // With two pieces of 5000 overlapping by 400, it runs backwards and adds -400, giving 9600
        // instead of 10400.
        if (joint && i >= 1 && i + 2 < n) {
            const sys::Point3d before = UnitByLength(vertices[i].Subtract(vertices[i - 1]));
            const sys::Point3d after = UnitByLength(vertices[i + 2].Subtract(vertices[i + 1]));
            if (before.Dot(after) > 0.9996) {
                add = segment.Dot(before);
            }
        }
        total += static_cast<int>(add);
    }
    *out = total;
}

void BeamBar::NetLength(int piece, int* out) const
{
    *out = 0;
    if (pieceLengths.empty()) {
        return;
    }
    // An index outside the list, negative ones included, falls back to the last piece.
    const int length = piece >= 0 && piece < static_cast<int>(pieceLengths.size()) ? pieceLengths[piece] : pieceLengths.back();
    // A bar that has joints loses the joint length twice and no shape allowance: a piece of 9000
    // with a joint length of 500 gives 8000.
    if (!joints.empty()) {
        *out = length - 2 * joint.length;
        return;
    }
    int shape = 0;
    startShape.Length(RebarSpec::DiameterMm(kindSpec.spec.diameter), &shape);
    *out = length - shape - joint.length;
}

} // namespace korvath
