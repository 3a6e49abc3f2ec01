// A straight edge piece — a beam side found in a drawing, a side of a neighbour outline, the
// centre line of a picked span — with its construction, the cutting of an edge where it runs
// into a neighbour outline, and the segment tests the geometry and the recognition share.
#pragma once

#include <vector>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace zelmont {

struct BeamFormEdge {
    sys::Point2d direction;
    sys::Point2d start;
    sys::Point2d end;
    bool spent = false;
    double length = 0;
    int offset = 0;
    int outlineIndex = -1;
    int vertexIndex = -1;
    const BeamFormNeighbour* startNeighbour = nullptr;
    const BeamFormNeighbour* endNeighbour = nullptr;
    sys::Point2d normal;
    sys::Bound2d bounds;

    // Start and end swapped, direction and normal negated; the rest kept.
    void Reverse();
    // From two points alone: no neighbours, indices -1; pointing right or up.
    static BeamFormEdge FromPoints(const sys::Point2d& a, const sys::Point2d& b);
};

BeamFormEdge MakeBeamFormEdge(const sys::Point2d& start, const sys::Point2d& end, int outlineIndex,
                              int vertexIndex, const BeamFormNeighbour* startNeighbour,
                              const BeamFormNeighbour* endNeighbour);
bool IsEdgeSpent(const BeamFormEdge& edge);
void MoveEdgeEnd(BeamFormEdge* edge, const sys::Point2d& p, bool atStart);
void EdgesFromOutline(const std::vector<sys::Point2d>& points, std::vector<BeamFormEdge>* out);
// Cuts the edge where it runs through the neighbour: trims its ends that lie inside, and
// hands out the pieces before each pass through the neighbour (the edge itself continues
// behind the last one). True when pieces were handed out.
bool SplitEdgeAtNeighbour(const BeamFormNeighbour& neighbour, BeamFormEdge* edge,
                          const std::vector<std::vector<sys::Point2d>>* outlines,
                          const std::vector<BeamFormEdge>& neighbourEdges, std::vector<BeamFormEdge>* out);
// The same where the edge passes through a beam it gives way to, except that the pieces meet
// in the middle of each pass and an end inside the beam stays where it is: the beam's cut
// lines end the formwork at its side, and the edge is whole again when that beam goes.
bool SplitEdgeInBeam(const BeamFormNeighbour& neighbour, BeamFormEdge* edge,
                     const std::vector<std::vector<sys::Point2d>>* outlines,
                     const std::vector<BeamFormEdge>& neighbourEdges, std::vector<BeamFormEdge>* out);
// Stable, by (point - start) · direction.
void SortAlongEdge(const BeamFormEdge& edge, std::vector<sys::Point2d>* points);

bool CutPointOnSegment(const BeamFormEdge& s, const BeamFormEdge& e, sys::Point2d* out);
bool LineCrossesSegment(const BeamFormEdge& s, const sys::Point2d& origin, const sys::Point2d& direction,
                        sys::Point2d* out);
bool SegmentLiesAlong(const BeamFormEdge& a, const BeamFormEdge& b, double tolerance);
bool SegmentsCross(const BeamFormEdge& a, const BeamFormEdge& b);

struct LineHit {
    double t = 0;
    sys::Point2d point;
};
void LineSegmentIntersections(const sys::Point2d& origin, const sys::Point2d& direction,
                              const std::vector<BeamFormEdge>& segments, std::vector<LineHit>* out);

// Polyclipping's point-in-polygon on double coordinates, 0.1 mm tolerance on the outline:
// 1 inside, 0 outside, -1 on it.
int PointInOutline(const sys::Point2d& p, const std::vector<sys::Point2d>& outline);

} // namespace zelmont
