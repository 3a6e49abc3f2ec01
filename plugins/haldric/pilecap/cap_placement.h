// How the three-pile and the hexagonal cap follow a move, rotation or mirror: the middle of
// the first edge goes where the matrix takes it and the inside stays to the left of the edge,
// so a mirrored cap is placed anew rather than mirrored.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
struct Matrix44;
}

namespace haldric {

// half: half the first edge's length, whole mm.
void TransformFirstEdgePlacement(const sys::Matrix44& m, double half, sys::Point2d& position, double& angle);
// The point p of a cap's own frame in the plan: turned by angle about the frame's origin, then
// moved to position.
sys::Point2d CapFrameToPlan(const sys::Point2d& position, double angle, const sys::Point2d& p);
// The same as a matrix: the turn about z, then the move.
sys::Matrix44 CapFramePlacement(const sys::Point2d& position, double angle);

} // namespace haldric
