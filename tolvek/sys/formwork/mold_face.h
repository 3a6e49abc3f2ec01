// sys::MoldFace: one face of a member's concrete body as the formwork sink collected it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "tolvek/sys/draw/planar_face.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// Face flags as members set them with sys::WorldDraw::SetFaceFlags.
constexpr int kMoldFaceFormwork = 0x1;     // formwork; contacts with facing faces are deducted
constexpr int kMoldFaceFormworkOnly = 0x2; // formwork without contact deduction
constexpr int kMoldFaceRunStart = 0x4;     // opens a run of facets of one curved surface
constexpr int kMoldFaceRunEnd = 0x8;       // closes the run after this face
constexpr int kMoldFaceBodyEnd = 0x80;     // the last face of a body (piece)

// Loops in model coordinates (outer first, holes after), the plane from the normal the
// member gave, the low 32 bits of its flags, and facet = 1 when the face is one facet of a
// curved surface cut into pieces: the areas of such a run are summed into one quantity item
// (the "merge" of the quantity computation).
struct MoldFace : PlanarFace {
    std::int32_t flags = 0;
    std::uint8_t facet = 0;

    MoldFace(std::int32_t faceFlags, const Plane3d& facePlane) : flags(faceFlags) { plane = facePlane; }
    MoldFace(std::int32_t faceFlags, const Plane3d& facePlane, std::vector<Point3d> loop) : flags(faceFlags) {
        plane = facePlane;
        loops.push_back(std::move(loop));
    }

    bool IsFormwork() const { return (flags & (kMoldFaceFormwork | kMoldFaceFormworkOnly)) != 0; }
};

} // namespace sys
