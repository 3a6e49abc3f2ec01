// ErCiCGGQiangGj: the secondary-structure wall (二次结构墙), a brick, concrete or block wall on a
// floor along one straight or arc segment, with a width, levels relative to the floor,
// openings, and bar items the user lays out (its bars are not computed by the calculation).
// Other modules find it by its class name and read it through GetProperty.
//
// OpenEditor shows the editing form (forms/form_erci_qqg.h) on the wall. The templates are
// erci_template_file.h. A straight wall's top follows the roofs over it as a column-wall's does.
//
// The name, lock, levels, material and spec, and the numbering, are the base's, which the
// column-wall shares (wall/cggqiang_base.h).
//
// Index: construction, record, queries, bar items (erci_cggqiang_gj.cpp) - property rows and
// edits (erci_cggqiang_gj_properties.cpp) - geometry, grips, transforms, top limit
// (erci_cggqiang_gj_geometry.cpp) - drawing (erci_cggqiang_gj_drawing.cpp) - bar items
// (erci_bar_items.cpp, erci_bar_layout.cpp, erci_bar_anchors.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plugins/durvane/secondarywall/erci_bar_items.h"
#include "plugins/durvane/wall/cggqiang_base.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class Solid2;
class SolidFactory2;
} // namespace sys

namespace durvane {

// A hole in the wall on the segment that starts at its node.
struct ErCiOpening {
    static constexpr int kVersion = 1;
    double start = 0; // along the segment from its first node, mm
    double end = 0;
    std::int32_t height = 0;
    std::int32_t bottom = 0;
    bool operator==(const ErCiOpening&) const = default;
};

// One vertex of the wall's axis with the openings of the segment that starts there.
struct ErCiPathNode {
    sys::PolyVertex vertex;
    std::vector<ErCiOpening> openings;
};

class ErCiCGGQiangGj final : public CGGQiangBase {
public:
    static constexpr int kVersion = 6;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    // Every default.
    ErCiCGGQiangGj();
    // One node per vertex, no openings.
    explicit ErCiCGGQiangGj(const std::vector<sys::PolyVertex>& vertices);
    // The items point at the wall that holds them, never at the one copied from.
    ErCiCGGQiangGj(const ErCiCGGQiangGj&) = delete;
    ErCiCGGQiangGj& operator=(const ErCiCGGQiangGj&) = delete;

    // ---- sys::HandledObject ----
    // 1 the absolute top and bottom levels, 2 the plan box, 3 the box in the floor's frame, 4
    // the outline as one polyline, 1001 the floor's seismic grade, 1002 the wall
    // grade, 0x4C54414D the material text.
    bool GetProperty(int key, void* out) const override;
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Into another secondary wall or a new one ("err" for another class); the copy's hatch is
    // empty and its items point at the copy.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Versions 0 to 6; "err" above, for an item or opening of a later version, and when the
    // data end early. A record that does not read leaves the wall as it was.
    void Read(sys::ReadStream* stream) override;

    // ---- sys::Entity ----
    const wchar_t* DisplayName() const override { return L"墙"; }
    // 图元 rows, then 构件名, 材质, 规格, 墙宽 under 结构墙 and the two levels under 构件.
    void GetProperties(sys::EntityPropertyList* list) override;
    // The base edits, then (unless locked) the rows above; true when applied.
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    // A grip on every node, one in the middle of every arc segment, and the label's when names
    // are shown.
    void GetGrips(sys::GripArray* grips) override;
    // `items`: the bar items keep their anchors to the wall's corners.
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool items) override;
    // A mirror reverses the nodes and keeps every arc on its own segment.
    void TransformBy(const sys::Matrix44& matrix) override;

    // ---- sys::ZrRebarOwner ----
    // The bar items, the derived items, and the tie item when its notation is valid.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The editing form, shown modally by the editor (erci_cggqiang_gj_editor.cpp).
    void OpenEditor() override;
    // The floor's wall-family grade; the project's when the floor is gone. Numbering (the
    // base's) is the one rebar edit offered.
    int ConcreteGrade() const override;

    // ---- levels (mm; the others are the base's) ----
    int Height() const;      // storey height + top offset - bottom offset
    int Length() const;      // of the first segment, arc or chord, rounded

    // ---- geometry (erci_cggqiang_gj_geometry.cpp) ----
    // The first segment's arc; false for a straight wall (|bulge| <= 0.001) or a short path.
    bool FirstArc(sys::Arc2d& arc) const;
    bool IsArcWall() const;
    // The unit vector from node 0 to node 1.
    sys::Point2d Direction() const;
    // Appends the closed plan outline (4 vertices); nothing for fewer than two nodes.
    void GetOutline(std::vector<sys::PolyVertex>& out) const;
    sys::Bound2d PlanBox() const override;
    std::vector<sys::Point3d> BottomRing() const;
    // Appends the top rings; true when a roof member cut the top.
    bool TopRings(std::vector<std::vector<sys::Point3d>>& rings) const;
    // The middle of the first segment (on the arc for an arc wall).
    sys::Point2d MidPoint() const;
    // Where the name label goes, and its angle (never upside down).
    sys::Point2d LabelPosition(double* angle) const;
    // The lowest underside of a beam span or slab of the current floor over the midpoint and
    // above the wall's bottom, when lower than limit; false when there is none.
    bool FindTopLimit(std::int32_t& limit) const;

    // The box one opening of the first segment cuts through the wall (u its direction): faces
    // looking down tagged 2, the others 3.
    void OpeningSolid(sys::Solid2& solid, const ErCiOpening& opening, const sys::Point2d& u) const;

    // ---- bar items (erci_cggqiang_gj.cpp) ----
    using ItemAnchors = std::vector<CoordinatePairs>;
    void SaveItemAnchors(ItemAnchors& out) const;
    void RestoreItemAnchors(const ItemAnchors& anchors);
    // An arc wall's two-face items along it get a far-face copy in the derived list.
    void RebuildArcItems();
    // Runs `edit` on the wall that holds its bar items in the record: when the database holds
    // this wall, on the transaction's copy, so the change is one undo step; otherwise on this
    // wall. The edit gets the wall it is to change and answers whether it changed it.
    bool EditRecord(const std::function<bool(ErCiCGGQiangGj&)>& edit);

    // ---- fields (the name, lock, levels, material and spec are the base's) ----
    ErCiLaGou ties;
    std::vector<ErCiXYJ> barItems;
    std::vector<ErCiXYJ> derivedItems; // never stored
    std::vector<ErCiPathNode> path;
    std::int32_t width = 200;

private:
    // Plan (0), solid (1), wireframe (2), rebar view (3).
    void DrawInMode(sys::WorldDraw* draw, int renderMode, int colorMode) override;
    // The export's name (a wall of two nodes or more) and its closed outline.
    void DrawExportLabel(sys::WorldDraw* draw) const override;
    void DrawExportOutline(sys::WorldDraw* draw) const override;
    // The midpoint of the first segment.
    sys::Point2d NumberingPoint() const override { return MidPoint(); }
    // The outline's ring, arc sides by their points.
    void HatchRing(std::vector<sys::Point2d>& out) const override;
    void PointItemsHere();
    bool PlanQuery(int key, void* out) const;
    void DrawPlan(sys::WorldDraw* draw, int colorMode);
    void DrawLabel(sys::WorldDraw* draw) const;
    // An arc wall's two arcs tessellated at the bottom and at the top (the first arc, then the
    // second); false for a straight wall.
    bool ArcRings(std::vector<sys::Point3d>& bottom, std::vector<sys::Point3d>& top) const;
    void DrawSolid(sys::WorldDraw* draw) const;
    // A straight wall's body with its openings cut out by the host's solid Boolean.
    void DrawCutSolid(sys::WorldDraw* draw, sys::SolidFactory2& solids, bool concrete) const;
    // The solid between the bottom level and a top piece (counter-clockwise from above) over
    // the same plan ring; empty for fewer than three points or a piece down at the bottom.
    static void SolidUnderTop(sys::Solid2& solid, const std::vector<sys::Point3d>& top, double bottom);
    void DrawWireframe(sys::WorldDraw* draw) const;
    void DrawRebarView(sys::WorldDraw* draw, int colorMode) const;
};

} // namespace durvane
