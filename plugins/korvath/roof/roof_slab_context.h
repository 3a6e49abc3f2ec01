// RoofSlabContext: the roofs of a floor, and for the bottom-bar commands also its beams, walls
// and columns with the slab panels they enclose, gathered for one command or calculation; and
// the split of a slab panel's plan polygon into planar faces: one face per piece under a roof,
// on that roof's plane, and flat faces at the floor's top for the rest.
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
    // The member types are nested: the support geometry has its own outline and edge types.
    // One straight edge of a member's plan outline or beam axis.
    struct OutlineEdge {
        sys::Point2d start;
        sys::Point2d end;
        sys::Bound2d box;
        // Unit, from start to end.
        sys::Point2d direction;
        // The distance from start to end, truncated.
        int length = 0;
        // The index of the start point in the owner's points.
        int startIndex = 0;

        OutlineEdge() = default;
        OutlineEdge(const sys::Point2d& from, const sys::Point2d& to, int index);
    };

    // The plan outline of a wall or column, closed.
    struct MemberOutline {
        sys::Bound2d box;
        std::vector<sys::Point2d> points;
        std::vector<OutlineEdge> edges;
        // Indexes of the members whose boxes meet this one's: outlines first, then beam strips
        // numbered on after them.
        std::vector<int> neighbours;
        bool visited = false;

        void UpdateBox();
        // Edge k runs from point k - 1 to point k, the first from the last point.
        void BuildClosedEdges();
    };

    // A beam span: first its open axis polyline with one edge per axis segment, and once the
    // panels are asked for, the closed outline of the strip it covers.
    struct SpanStrip : MemberOutline {
        int width = 0;

        void BuildAxisEdges();
    };

    struct MemberGroup {
        std::vector<const MemberOutline*> members;
        sys::Bound2d box;
    };

    std::vector<RoofPlane> roofs;
    std::vector<MemberOutline> outlines;
    std::vector<SpanStrip> beams;
    // Filled only when the context is built with panels.
    std::vector<std::vector<sys::Point2d>> panels;
    // The area of interest; given empty, it grows from the members.
    sys::Bound2d region;
    bool regionEmpty = true;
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

// The corner-notch length every split of a slab region under the roofs uses: the project's
// "忽略柱脚长度"; 0 in the formwork edition, whose panels keep their column notches.
int ColumnNotchLength();

// Every "ZrdRoof" of the current floor on the layer (0: any layer).
RoofSlabContext CollectFloorRoofs(sys::Transaction* transaction, int layer);

// The current floor's roofs and beams on the layer (0: any layer) and all its walls and
// columns, with an area only those meeting it; their outlines joined so that neighbours meet,
// the beam ends run onto the walls, columns and beams they stop short of, and with
// `withPanels` the slab panels the members leave free.
RoofSlabContext BuildRoofSlabContext(sys::Transaction* transaction, const sys::Bound2d& area, int layer,
                                     bool withPanels);
// The steps of BuildRoofSlabContext after the gathering.
// Corners of neighbouring outlines less than 6 apart on both axes become one corner.
void SnapOutlineCorners(RoofSlabContext* context);
// An outline's edge whose end stops within 6 of a neighbour's crossing edge runs 2 past it.
void ExtendOutlineEdges(RoofSlabContext* context);
// The ends of beam axes run onto a wall or column face within 50 ahead of them, and onto the
// near side face of a beam whose axis is within half its width and 51 of them, 2 beyond.
void JoinBeamEnds(RoofSlabContext* context);
// Each beam strip's points become the closed outline of its width around the axis.
void BuildBeamOutlines(RoofSlabContext* context);
// With an area, every member in one group of that box; else members linked by meeting boxes.
std::vector<RoofSlabContext::MemberGroup> GroupMembers(RoofSlabContext* context);
// What each group's box (less 0.5 on every side) keeps outside its members, in pieces of more
// than 100 mm2, appended to the panels.
void FindPanels(RoofSlabContext* context, const std::vector<RoofSlabContext::MemberGroup>& groups);

// Drops points within 5 of the next on both axes, then middle points of straight runs.
void SimplifyRegion(std::vector<sys::Point2d>* polygon);
// Corners cut out by a column: two short sides in a row are replaced by the crossing of the
// sides next to them.
void RemoveColumnNotches(std::vector<sys::Point2d>* polygon, int length);

} // namespace korvath
