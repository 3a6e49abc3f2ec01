// The frames that place a shaped node's section along its path: local x is the section x (to
// the left of travel), local y the section y (up) and local z runs along the path. Bars and
// stirrups of the node are stored against these frames and drawn through them.
#pragma once

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

class CZaoXingGouJian;

// The height of section y = 0 in the floor's coordinates: the storey height of the node's
// floor plus its elevation offset.
double NodeReferenceHeight(const CZaoXingGouJian& node);

// The frame of a plan direction and origin, at the reference height.
void FrameAtPoint(const CZaoXingGouJian& node, sys::Matrix44& out, const sys::Point2d& direction,
                  const sys::Point2d& point);
// Below the vertex count n: the frame of piece i at its start vertex. From n on: the frame of
// the corner at vertex i - n + 1 (0 when that reaches n), turned across the corner's mitre.
// A path of fewer than two vertices gives the frame of the x axis at its first vertex (or the
// origin).
void SegmentFrame(const CZaoXingGouJian& node, sys::Matrix44& out, int i);
// Multiplies the matrix by the turn to the first piece and the move to the first vertex, and
// sets its height to the reference height plus h; the caller brings the orientation.
void FirstSegmentFrame(const CZaoXingGouJian& node, sys::Matrix44& inOut, double h);

} // namespace pellimor
