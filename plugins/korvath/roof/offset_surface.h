// OffsetSurface: the top faces of a slab offset as one surface, so that faces of different
// slope stay joined along their ridges and valleys: a corner shared by several faces moves to
// the crossing of the moved planes. Gives the bar layers at a depth below the top faces and
// the slab's underside.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

// A planar face of a slab: its unit normal and its corners.
struct SlopedFace {
    sys::Point3d normal;
    std::vector<sys::Point3d> polygon;
};

class OffsetSurface {
public:
    // Corners this close on every axis (strictly less) are one shared vertex.
    static constexpr double kShared = 1.5;

    struct SharedVertex {
        sys::Point3d position;
        sys::Point3d corner;
        std::vector<sys::Plane3d> planes;
        std::vector<sys::Plane3d> movedPlanes;
    };

    explicit OffsetSurface(const std::vector<SlopedFace>& faces);

    // The faces moved by depth along their normals (down for upward normals), corners shared.
    std::vector<SlopedFace> Offset(int depth);
    std::size_t VertexCount() const { return vertices_.size(); }

private:
    struct SurfaceFace {
        std::vector<std::size_t> vertices;
        sys::Plane3d plane;
        SlopedFace face;
    };

    std::size_t FindOrAddVertex(const sys::Point3d& point);
    sys::Point3d OffsetVertex(SharedVertex& vertex, int depth) const;

    std::vector<SharedVertex> vertices_;
    std::vector<SurfaceFace> faces_;
};

} // namespace korvath
