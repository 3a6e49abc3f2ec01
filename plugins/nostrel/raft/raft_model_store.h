// The generated foundation model of the raft members: each member's planar faces (loops of
// points with their plane), kept in one module-wide store by member handle. The store owns
// the faces; a member only points at its entry.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class WorldDraw;
} // namespace sys

namespace nostrel {

struct RaftModelFace {
    std::vector<std::vector<sys::Point3d>> loops; // the outer boundary first, then the holes
    sys::Plane3d plane;

    // Whether p lies on the face: within 1e-6 of its plane, inside its box grown by 0.01 and
    // inside its loops (an odd number of crossings in the projection along the normal's
    // largest component). False for a face without loops.
    bool Contains(const sys::Point3d& p) const;
};

// Draws the face as one shaded polygon with its holes, its face flags and normal set first.
void DrawRaftModelFace(sys::WorldDraw& draw, const RaftModelFace& face, std::uint64_t faceFlags);

using RaftModelFaces = std::vector<RaftModelFace>;
using RaftModelStore = std::map<std::uint64_t, std::unique_ptr<RaftModelFaces>>;

RaftModelStore& ModuleRaftModelStore();

} // namespace nostrel
