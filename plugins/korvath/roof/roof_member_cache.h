// The per-floor caches of the roof-slab layout, module-level state built at most once per
// calculation batch (a stamp of 0 never counts as built) and used on the batch's thread
// only: the beams of the current floor as strips of straight segments, its columns and wall
// pieces as obstacle polygons, and its sloped roofs as roof faces. The roof slabs of the
// floor join the member cache with their member.
#pragma once

#include <vector>

#include "plugins/korvath/roof/plane_face.h"
#include "plugins/korvath/roof/roof_bar_trimming.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Transaction;
} // namespace sys

namespace korvath {

struct RoofMemberCache {
    int stamp = 0;
    std::vector<RoofBeamStrip> beams;
    std::vector<std::vector<sys::Point2d>> obstacles;
};

struct RoofFaceCache {
    int stamp = 0;
    std::vector<PlaneFace> faces;
};

RoofMemberCache& ModuleRoofMemberCache();
RoofFaceCache& ModuleRoofFaceCache();

void BuildRoofMemberCache(sys::Transaction* transaction, int stamp);
void ClearRoofMemberCache();
void BuildRoofFaceCache(sys::Transaction* transaction, int stamp);
void ClearRoofFaceCache();

// Adds a span's axis to the beam's strip: pieces that run on straight (same half width
// within 2, directions within 0.999, 5 across) lengthen the last segment; others meet it at
// a corner.
void AppendSpanToBeamStrip(RoofBeamStrip& strip, const std::vector<sys::Point2d>& points, double width);

} // namespace korvath
