// RoofSlabContext: the roofs of a floor gathered for one bottom-bar computation, and the split
// of a slab panel's plan polygon into planar faces: one face per piece under a roof, on that
// roof's plane, and flat faces at the floor's top for the rest.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/roof/offset_surface.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class Transaction;
}

namespace korvath {

struct RoofPlane {
    sys::Point3d normal;
    // Floor frame: z measured from the floor's base.
    std::vector<sys::Point3d> corners;
    sys::Bound2d box;
    std::vector<sys::Point2d> plan;
};

struct RoofSlabContext {
    std::vector<RoofPlane> roofs;
    // The height of the floor's top in the floor frame (its storey height), which the flat
    // faces take so that all faces of a split share the roof faces' frame.
    int topElevation = 0;

    void AddRoof(const sys::Point3d& normal, std::vector<sys::Point3d> corners);
    // Simplifies the polygon in place, then replaces faces by its pieces under the roofs (in
    // roof order) and the flat rest. notchLength > 0 first restores corners cut by columns
    // whose two sides are both no longer than it. No faces: fewer than 3 points were left.
    void SplitUnderRoofs(std::vector<sys::Point2d>* polygon, std::vector<SlopedFace>* faces,
                         int notchLength = 0) const;
};

// Every "ZrdRoof" of the current floor on the layer (0: any layer).
RoofSlabContext CollectFloorRoofs(sys::Transaction* transaction, int layer);

// Drops points within 5 of the next on both axes, then middle points of straight runs.
void SimplifyRegion(std::vector<sys::Point2d>* polygon);
// Corners cut out by a column: two short sides in a row are replaced by the crossing of the
// sides next to them.
void RemoveColumnNotches(std::vector<sys::Point2d>* polygon, int length);

} // namespace korvath
