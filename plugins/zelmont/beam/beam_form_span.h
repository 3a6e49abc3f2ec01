// One span of a beam formwork member: a straight or arc piece of the beam axis with its own
// section (empty: the member's), the cut lines where it runs into its supports, and the
// caches of the chain of spans that starts at it (outline, solid, grade zones).
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/zelmont/beam/beam_form_section.h"
#include "plugins/zelmont/beam/beam_form_solid.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
struct GripDragData;
struct Bound2d;
struct Bound3d;
} // namespace sys

namespace zelmont {

class ZrdMBFouces;

struct ProfilePair {
    std::int16_t first = 0;
    std::int16_t second = 0;
    bool operator==(const ProfilePair&) const = default;
};

struct CutOffset {
    float dx = 0;
    float dy = 0;
    bool operator==(const CutOffset&) const = default;
};

// Elevations of a span above the floor base: {top at start, bottom at start, top at end,
// bottom at end}.
struct SpanElevations {
    std::int32_t topStart = 0;
    std::int32_t bottomStart = 0;
    std::int32_t topEnd = 0;
    std::int32_t bottomEnd = 0;
};

class BeamFormSpan {
public:
    BeamFormSpan() = default;
    BeamFormSpan(const sys::Point2d& a, const sys::Point2d& b, float bulge = 0.0f)
        : start(a), end(b), bulge(bulge) {}

    ZrdMBFouces* owner = nullptr; // set again by the member before every span operation
    sys::Point2d start;
    sys::Point2d end;
    std::int32_t topStart = kTopUnset;
    std::int32_t topEnd = kTopUnset;
    float bulge = 0.0f;
    BeamFormSection section;
    std::vector<ProfilePair> profile;
    std::vector<CutOffset> startCut;
    std::vector<CutOffset> endCut;
    // Where a beam this span yields to crosses it between its ends: the pieces of the span's
    // outline inside that beam, as offsets from the start point. The formwork leaves them
    // out, so that the junction is measured with the beam that runs through.
    std::vector<std::vector<CutOffset>> crossCuts;

    // Caches of the chain that starts here; never stored.
    sys::PatternFill hatch; // of the plan outline, drawn while the member is locked
    std::vector<BeamFormSpanSolid> gradeZones;
    BeamFormSolid solid;
    std::vector<sys::Point2d> outlineCache;
    int chainEnd = -1;

    void ClearCaches();
    // Cut lines and cross cuts too: the start of every recomputation.
    void ClearCutsAndCaches();

    // Geometry (beam_form_span_geometry.cpp).
    BeamFormSection EffectiveSection() const;
    double Width() const;
    bool IsArc() const;
    SpanElevations Elevations() const;
    int Centreline(std::vector<sys::Point2d>* out) const;
    // The closed counter-clockwise outline; the answer n: points n-1 and n are the end
    // corners, the first and the last point the start corners.
    int Outline(std::vector<sys::Point2d>* out) const;
    bool ContinuesInto(const BeamFormSpan& next) const;
    void CutLine(std::vector<sys::Point2d>* out, bool atStart) const;
    void StoreCut(const std::vector<sys::Point2d>& points, bool atStart);
    // The cross cuts as points; StoreCrossCut adds one (fewer than 3 points are not kept).
    void CrossCuts(std::vector<std::vector<sys::Point2d>>* out) const;
    void StoreCrossCut(const std::vector<sys::Point2d>& points);
    // The lower, then the narrower, of two beams.
    bool IsSmallerThan(const BeamFormSpan& other) const;
    // Grip moves (span_edits.cpp): k 0 start, 1 or 3 end, 4 arc middle; true when the span
    // has shrunk below about 15.8 mm.
    bool MoveGrip(int k, const sys::GripDragData& drag, int index);
    // Mode 0: shifted so that the outline point lies on the target; 1: start onto the
    // target line; 2: end onto it.
    void AlignTo(int mode, const sys::Point2d& targetStart, const sys::Point2d& targetEnd,
                 const sys::Point2d& point);
    // Free ends moved onto the faces of the supports ahead of them.
    void ExtendToSupports(int index);
    // The anchor of the collective label on this span (only while the cached direction is
    // zero).
    void PlaceLabel();
    // Recomputes both cut lines against the module's neighbour list (span_cuts.cpp).
    void CutByNeighbours(int index);
    // Key 4: the offset outline with its arcs as a bulge polygon, counter-clockwise.
    void BulgeOutline(std::vector<sys::PolyVertex>* out) const;
};

} // namespace zelmont
