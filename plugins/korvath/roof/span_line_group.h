// SpanLineGroup: a beam span's two long edge lines and its centre line, draped over the roof
// faces of the floor; the centre line then follows the lower of the two draped edges, with a
// fold point wherever a roof plane changes or the edges cross (a ridge, a valley).
#pragma once

#include <vector>

#include "plugins/korvath/roof/plane_face.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

struct SpanLineGroup {
    std::vector<sys::Point3d> edge1;
    std::vector<sys::Point3d> edge2;
    // Two points when made; the lower profile after draping.
    std::vector<sys::Point3d> centre;
    std::vector<PlaneFace> faces;

    // Only for a two-point centre line with both edge lines: each edge is draped over every
    // roof; *flags gets bit 0 when edge 1 lies under a roof and bit 1 for edge 2. Flags 3:
    // the whole span lies under roofs.
    void DrapeOverRoofs(std::vector<PlaneFace>& roofs, int* flags);
    // For a two-point centre line with both edge lines: the start (or end) of both edge
    // lines moved along the centre line to the farther of the two, so that the end is square
    // to the centre line; nothing when neither reaches beyond the other end of the centre line.
    void SquareEnd(bool atStart);
};

// The half width of a span: width / 2 rounded to the nearest whole mm, halves up.
int SpanHalfWidth(int width);

} // namespace korvath
