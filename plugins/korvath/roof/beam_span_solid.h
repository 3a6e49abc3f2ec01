// BeamSpanSolid: one span of a beam under the floor's sloped roofs: its top faces and three
// line groups (the first carries the span's top), and the operations that build them: the
// top faces cut along the roofs' outlines, strip faces and quads along the groups, the end
// planes and the lifting of the edges onto them, and the squaring of a group's end.
#pragma once

#include <array>
#include <vector>

#include "plugins/korvath/roof/plane_face.h"
#include "plugins/korvath/roof/span_line_group.h"

namespace korvath {

struct BeamSpanSolid {
    std::vector<PlaneFace> faces;
    std::array<SpanLineGroup, 3> groups;
    int width = 0;

    // The same faces, corners and normals exactly, and the same edge lines in every group.
    bool Equals(const BeamSpanSolid& other) const;
};

// The first group draped with the flags given (3: both top edges under a roof); the other
// two with flags of their own.
void DrapeSpanOverRoofs(BeamSpanSolid& span, std::vector<PlaneFace>& roofs, int* flags);
// The plane of the span's top at its start (or end), through the first (last) two points of
// both edge lines of the first group; a face without corners when an edge is too short.
PlaneFace SpanEndPlane(const BeamSpanSolid& span, bool atStart);
// Every point of the first group's edge lines onto the plane.
void LiftSpanEdgesToPlane(BeamSpanSolid& span, const PlaneFace& plane);
// The span's top quadrilateral cut by the roofs: the part under each roof lifted onto it,
// what no roof covers taking the heights of the faces' corners or of the edge lines (no
// height where neither gives one). A span left with no face is the caller's to drop.
void BuildSpanTopFaces(BeamSpanSolid& span, std::vector<PlaneFace>& roofs);
// Each group's face: its two-point centre line widened by half the span's width each way.
void BuildSpanStripFaces(BeamSpanSolid& span);
// One quad per centre-line segment of the second, first and third group, as wide as the span.
void CollectSpanQuads(const BeamSpanSolid& span, std::vector<PlaneFace>* out);

} // namespace korvath
