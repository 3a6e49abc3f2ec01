// The triangles that close a member's model into a body. Members that are one solid hand out
// only their outer faces, so a raft joined to its neighbour has no face on the joint; the
// formwork collector measures its concrete from the faces it is drawn with, which must then
// enclose it. The triangles span each loop of edges that no other face of the model shares,
// turned against the model's faces; they carry no formwork.
#pragma once

#include <array>
#include <vector>

#include "plugins/nostrel/raft/raft_model_store.h"

namespace nostrel {

using ClosureTriangle = std::array<sys::Point3d, 3>;

// Empty for a closed model. A loop that lies in one plane (a joint between two members) is
// closed exactly; the fan over a loop that does not follows its chords.
std::vector<ClosureTriangle> ModelClosureTriangles(const RaftModelFaces& faces);

} // namespace nostrel
