// SolidModel: the drawable 3D body of a concrete member: flat faces, prisms and curved
// faces, each with the face flags the formwork collector reads to tell formed sides and
// formed bottoms from the rest, and the heights of the body above a plan point.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class WorldDraw;
} // namespace sys

namespace korvath {

class SolidModel {
public:
    // Face kinds. kSideAuto is resolved to a vertical or sloped side when the face is added.
    static constexpr int kTop = 1;
    static constexpr int kBottom = 2;
    static constexpr int kSide = 3;
    static constexpr int kSlopedSide = 4;
    static constexpr int kSideAuto = 5;
    // Set on a kind by SuppressKind: the face keeps its picture but loses its side and bottom
    // flags. The low 8 bits keep the kind.
    static constexpr int kSuppressed = 0x200;
    // Extrude's side kind that asks for no side faces.
    static constexpr int kNoSides = 0x100;

    struct Face {
        // Not closed: the last point does not repeat the first.
        std::vector<sys::Point3d> polygon;
        // Unit, or (0, 0, 0) for a degenerate polygon.
        sys::Point3d normal;
        bool marked = false;
        std::int32_t kind = 0;

        // The flags handed to the sink before this face in a model of that kind.
        std::uint64_t DrawFlags(int modelKind) const;
        // Whether the plan point lies in the polygon taken in plan; a point on the outline
        // counts as inside.
        bool ContainsInPlan(const sys::Point3d& point) const;
    };

    // A curved face: a flat band (kinds 1 and 2) or a vertical wall (any other kind).
    struct ArcFace {
        std::int32_t kind = 0;
        // x, y the plan centre of the arc; z the level of a band or the foot of a wall.
        sys::Point3d origin;
        // The radial width of a band, or the height of a wall (upwards when positive).
        std::int32_t size = 0;
        // Centred at (0, 0): relative to origin.
        sys::Arc2d arc;

        std::uint64_t DrawFlags(int modelKind) const;
    };

    SolidModel() = default;
    static SolidModel SolidModelOfKind(int kind);

    // Copies kind, faces, arc faces and the pending polygon.
    static SolidModel& Assign(SolidModel& target, const SolidModel& source);

    void Clear();
    // Pending points do not count.
    bool IsEmpty() const { return faces.empty() && arcFaces.empty(); }

    void AddPendingPoint(const sys::Point3d& point) { pending.push_back(point); }
    // The pending polygon becomes a face through AddFace and is emptied either way.
    bool ClosePendingFace(int kind);
    // False, and nothing added, for a polygon of fewer than two points.
    bool AddFace(std::vector<sys::Point3d> polygon, int kind);
    // The prism between a top outline and a bottom outline, bottom point i under top point i.
    // Flags: 1 top face, 2 bottom face (reversed bottom outline), 4 no side face on the edge
    // from point 3 to point 0, 8 none on the edge from point 1 to point 2. False, and nothing
    // added, when the bottom outline is shorter than the top one.
    bool Extrude(std::vector<sys::Point3d> top, std::vector<sys::Point3d> bottom, int flags, int sideKind,
                 bool markLast);
    // Marks the last face; nothing without faces.
    void CloseLastEdge();
    void AddArcFace(const sys::Arc2d& arc, int size, const sys::Point3d& origin, int kind);
    // The top band at `top` and the bottom band at top - depth of the curved segment from the
    // vertex to the next point. False, and nothing added, for a straight segment or equal points.
    bool AddArcBands(const sys::PolyVertex& vertex, const sys::Point2d& next, int top, int depth, int width);
    void SuppressKind(int kind);
    // The highest face above the plan point into its y and the lowest into its z, both
    // truncated to whole millimetres; false, and the point unchanged, when no sloped or level
    // face lies over it.
    bool HeightRangeAt(sys::Point3d& point) const;
    void Draw(sys::WorldDraw* sink) const;

    std::int32_t kind = 0;
    std::vector<Face> faces;
    std::vector<ArcFace> arcFaces;
    std::vector<sys::Point3d> pending;
};

} // namespace korvath
