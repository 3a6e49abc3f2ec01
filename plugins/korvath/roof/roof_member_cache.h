// The per-floor caches of the roof-slab layout, module-level state built at most once per
// calculation batch (a stamp of 0 never counts as built) and used on the batch's thread
// only: the beams of the current floor as strips of straight segments, its columns and wall
// pieces as obstacle polygons, and its sloped roofs as roof faces. The roof slabs of the
// floor join the member cache with their member.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "plugins/korvath/roof/plane_face.h"
#include "plugins/korvath/roof/roof_bar_trimming.h"
#include "plugins/korvath/specs/roof_slab_bar_set.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Transaction;
} // namespace sys

namespace korvath {

class ZrdRoofBan;

// An edge this slab shares with another: the other's index in the slab list and the first
// vertex of the shared edge in each outline.
struct SlabAdjacency {
    int neighbour = 0;
    int neighbourEdge = 0;
    int ownEdge = 0;
};

// One roof slab of the floor: its member (the very object the transaction gave for writing),
// its bar set, outline and the top-bar (cover below the top) and bottom-bar layers.
struct RoofSlabRecord {
    ZrdRoofBan* member = nullptr;
    sys::Bound2d bound;
    RoofSlabBarSet settings;
    std::vector<sys::Point3d> outline;
    RoofLayerPlane top;
    RoofLayerPlane bottom;
    std::vector<SlabAdjacency> adjacency;
};

struct RoofMemberCache {
    int stamp = 0;
    std::vector<RoofBeamStrip> beams;
    std::vector<RoofSlabRecord> slabs;
    // Each slab member's record in slabs (the last, should the floor list a member twice).
    std::unordered_map<const ZrdRoofBan*, std::size_t> slabIndex;
    std::vector<std::vector<sys::Point2d>> obstacles;
};

// The record of a slab with its layers; cover in mm.
RoofSlabRecord MakeRoofSlabRecord(ZrdRoofBan& slab, int cover);
// Records the edges the two slabs share (ends within 2 mm, the first pair 1 mm in y).
void LinkAdjacentSlabs(std::vector<RoofSlabRecord>& slabs, int a, int b);
// Links the slabs that share edges, each slab with those before it in the list, in the order
// of the list: the adjacency that linking every pair in that order records.
void LinkAllAdjacentSlabs(std::vector<RoofSlabRecord>& slabs);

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
