// CGGQiangGj: the structural column-wall (结构柱墙): a concrete or masonry body over a closed plan
// outline of straight and arc edges (or a full circle), standing on a floor between its bottom
// and top offsets, with a material, a specification and a member type (墙 or 柱) that picks
// its concrete-grade family. It holds no bars: every rebar operation keeps the base behaviour.
// Other modules find it on a floor by its class name and use it through GetProperty.
//
// The name, lock, levels, material and spec, and the numbering, are the base's, which the
// secondary wall shares (cggqiang_base.h).
//
// Index: construction, stored record and queries (cggqiang_gj.cpp) - plan drawing
// (cggqiang_gj_drawing.cpp) - grips and transforms (cggqiang_gj_edit.cpp) - property rows
// and edits (cggqiang_gj_properties.cpp) - the 3D body under roofs and the drawing export
// (cggqiang_gj_solid.cpp, column_wall_top.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/wall/cggqiang_base.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CGGQiangGj final : public CGGQiangBase {
public:
    static constexpr int kVersion = 3;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    // Every default.
    CGGQiangGj();
    // The outline given, bulges kept.
    explicit CGGQiangGj(const std::vector<sys::PolyVertex>& vertices);
    // The outline through the points, all edges straight.
    CGGQiangGj(const sys::Point2d* points, int count);

    // ---- sys::HandledObject ----
    bool GetProperty(int key, void* out) const override;
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Into another column-wall or a new one ("err" for a target of another class); the copy's
    // lock hatch is empty, as after a read.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Versions 0 to 3; "err" above and when the data end early. A record that does not read
    // leaves the member as it was.
    void Read(sys::ReadStream* stream) override;

    // ---- sys::Entity ----
    // The first character names the member's family: a column-wall of the kind 柱 is counted
    // with the columns (as its concrete grade is), one of the kind 墙 with the walls.
    const wchar_t* DisplayName() const override { return memberType == 1 ? L"柱" : L"墙"; }
    // Every vertex (index i), every arc edge's middle (n + i), the name label (1000) while names
    // are shown.
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    // 图元 rows, then 构件名, 材质, 规格, 构件类型 under 结构墙 and the two levels under 构件.
    void GetProperties(sys::EntityPropertyList* list) override;
    // The base edits, then (unless locked) the rows above; true when applied.
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    // A mirror reverses the outline so that it stays counter-clockwise and its arcs outward.
    void TransformBy(const sys::Matrix44& matrix) override;
    // Shown under every layer filter; the stored layer is kept.
    int Layer() const override { return 0; }

    // ---- sys::ZrRebarOwner ----
    // The member's floor's grade of its family (柱: column, 墙: wall); the project's when the
    // floor is gone. Numbering (the base's) is the one rebar edit offered.
    int ConcreteGrade() const override;

    // ---- outline ----
    // A full circle: two vertices whose bulges are both within 0.01 of 1.
    bool IsCircle() const;
    // The outline as a ring of points, arc edges by their points (an arc's end point begins
    // the next edge again).
    void TessellateOutline(std::vector<sys::Point2d>& out) const;
    void OutlinePoints(std::vector<sys::Point2d>& out) const { TessellateOutline(out); }
    // The box of that ring; empty for an empty ring.
    sys::Bound2d PlanBox() const override;

    // The plan drawing: fill, numbered edges, name label, lock hatch.
    void DrawPlan(sys::WorldDraw* draw, int colorMode);
    // The top faces under the roofs over the plan box (counter-clockwise in plan), or the one
    // flat face at storey height + top offset; true when some roof's box met the plan box.
    bool TopFaces(std::vector<std::vector<sys::Point3d>>& out) const;
    // Render mode 1: tops, the sides standing on their free edges, the bottom; a circle with no
    // roof over it as one cylinder.
    void DrawSolid(sys::WorldDraw* draw) const;
    // Render modes 2 and 3: the top faces' edges, the bottom ring and the verticals between.
    void DrawEdges(sys::WorldDraw* draw) const;
    // Where the name label sits before its offset: the largest x and y over the vertices.
    sys::Point2d LabelAnchor() const;

    // ---- fields (the name, lock, levels, material and spec are the base's) ----
    std::vector<sys::PolyVertex> outline;
    std::uint8_t memberType = 0; // 0 墙, 1 柱

private:
    // Mode 0 draws the plan, 1 the solid, 2 and 3 the edges.
    void DrawInMode(sys::WorldDraw* draw, int renderMode, int colorMode) override;
    // The export's name and its edges one by one.
    void DrawExportLabel(sys::WorldDraw* draw) const override;
    void DrawExportOutline(sys::WorldDraw* draw) const override;
    // The first vertex.
    sys::Point2d NumberingPoint() const override;
    // The outline's ring.
    void HatchRing(std::vector<sys::Point2d>& out) const override { TessellateOutline(out); }
};

// The column-walls of the current floor whose plan box overlaps the box strictly (touching
// does not count); nothing without a current floor.
void CollectColumnWallsOverlapping(const sys::Bound2d& box, std::vector<CGGQiangGj*>& out);

} // namespace durvane
