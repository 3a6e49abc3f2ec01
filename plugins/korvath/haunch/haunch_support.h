// The members that support a horizontal haunch, as plan records: beams (one record per
// straight end segment of a span), columns, rafts and slabs, with their elevations and the
// edge tests that cut and mark the haunch's pieces.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class Entity;
}

namespace korvath {

struct HaunchEdge {
    sys::Point2d start;
    sys::Point2d end;
    sys::Point2d direction;
    std::int32_t length = 0;
    sys::Bound2d bounds;

    HaunchEdge() = default;
    HaunchEdge(const sys::Point2d& from, const sys::Point2d& to);

    // Whether b lies along a (within 3 mm of its line, nearly parallel, sharing more than
    // 1 mm); from and to, when given, the shared stretch measured along a from its start.
    static bool Overlap(const HaunchEdge& a, const HaunchEdge& b, int* from, int* to);
    static bool PassesNear(const HaunchEdge& edge, const sys::Point2d& point);
};

enum HaunchSupportKind : std::uint8_t {
    kHaunchOnBeam = 1,
    kHaunchOnColumn = 2,
    kHaunchOnRaft = 4,
    kHaunchOnSlab = 8,
};

// The kind of support a member of the class can be (beams ZrdFoucs, columns CZhuGouJian, rafts
// ZrdRaft, slabs Gravik); 0 for any other class or none.
std::uint8_t SupportKindOfClass(const char* className);

// A side of a support crossed by a bar's line: the support's index in its list (high 16
// bits) and the side's index (low 16 bits), and the crossing.
struct SideCrossing {
    std::int32_t code = 0;
    sys::Point2d point;
};

struct HaunchSupport {
    sys::Entity* entity = nullptr;
    std::uint8_t kind = 0;
    std::vector<sys::Point2d> outline;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    // A beam's section width; 0 for the other kinds.
    std::int32_t width = 0;
    // A beam of a foundation beam; the beam tells when its segment is recorded.
    bool foundationBeam = false;
    sys::Bound2d bounds;
    // Edge i runs from outline point i - 1 to point i (edge 0 from the last point).
    std::vector<HaunchEdge> edges;

    // A rectangle of the width around the segment p to q.
    static HaunchSupport FromBeamSegment(sys::Entity* beam, const sys::Point2d& p, const sys::Point2d& q,
                                         int width, int top, int bottom);
    // A circle given as two half-circles becomes the square around it; otherwise the
    // polyline's points, bulges dropped.
    static HaunchSupport FromOutline(sys::Entity* member, const std::vector<sys::PolyVertex>& polyline,
                                     int top, int bottom, std::uint8_t kind);

    void BuildEdges();
    // The record's kind when the edge lies along one of its sides or inside its outline;
    // else -1.
    int EdgeKind(const HaunchEdge& edge);
    bool IsFoundationBeam() const { return kind == kHaunchOnBeam && foundationBeam; }
    // How far inside its sides a bar bends round: a beam's cover + 10, a column 50, else 25.
    std::uint8_t BarInset() const;
    // Where the line (its start and unit direction) crosses the sides, each moved 1 mm
    // inwards, that it is not parallel to: distances along the line from its start.
    void AxisCrossings(const HaunchEdge& line, std::vector<int>* out);
    // Where the edge's line crosses the sides themselves: {tag | side index, point}.
    void SideCrossings(const HaunchEdge& edge, std::vector<SideCrossing>* out, int tag);

private:
    void SetBounds();
};

// The intersection of the side's line, moved by the inset to its left, with the edge's line;
// false when they are parallel.
bool InsetSideIntersection(const HaunchEdge& side, const HaunchEdge& edge, sys::Point2d* out, int inset);

// The sides of the beams and columns of the list that a run's outward end edge runs into,
// nearest support first; supports found behind a nearer one are left out.
void FindRunEndCrossings(const HaunchEdge& edge, std::vector<HaunchSupport*>& supports,
                         std::vector<SideCrossing>* out);

} // namespace korvath
