// sys::CsgFace: a working face of a Boolean operation: a copy of an operand's face whose
// edges are cut along the other operand's faces and then classified.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/solid/csg_cut_point.h"
#include "tolvek/sys/solid/csg_edge.h"
#include "tolvek/sys/solid/solid_face.h"

namespace sys {

class CsgContext;

// Tolerance of every sign test against a plane and of every point-in-face test (2^-26).
inline constexpr double kCsgTolerance = 0x1p-26;

struct CsgFace {
    // The cut points found on this face for one face of the other operand.
    struct CutGroup {
        const CsgFace* other = nullptr;
        std::vector<CsgCutPoint> points;
    };
    static constexpr std::size_t kNoEdge = static_cast<std::size_t>(-1);

    std::vector<CsgEdge> edges;
    Plane3d plane;
    std::intptr_t tag = 0;
    const SolidFace* source = nullptr;
    // The source face's box grown by 1 mm.
    Bound3d box;
    std::vector<CutGroup> cutGroups;
    // Edge index to the points at which that edge is to be split.
    std::map<std::size_t, std::vector<CsgCutPoint>> splitLists;

    // Copies plane, tag and box of the source face, and its edges between pooled vertices.
    CsgFace(CsgContext& context, const SolidFace& sourceFace);

    // Finds where this face's edges pass through the other face and records the points on
    // this face (edge splits) and, when inside the other face, on the other face too.
    void CutAgainst(CsgFace& other);

    // Appends p to face's cut group for other and, with an edge index, to that edge's
    // split list.
    static void AddCutPoint(CsgFace& face, const CsgFace& other, const Point3d& p, std::size_t edge);

    // Splits the edges at their recorded points and adds a slit (both directions) along
    // every piece of a cut line that runs through the inside of both faces.
    void SplitAndSlit(CsgContext& context);

    // Whether a-b is an edge of this face in either direction.
    bool HasEdge(const Point3d* a, const Point3d* b) const;

    // A point of the face beside p on the left of direction u: half-way to the nearest
    // edge crossed going left, or p itself when there is none.
    Point3d InteriorPointNear(const Point3d& p, const Point3d& u) const;
};

} // namespace sys
