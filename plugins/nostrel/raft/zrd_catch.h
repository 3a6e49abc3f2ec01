// The sump pit (集水坑): a closed opening cut into a raft, its depth below the raft top, the
// slab under its bottom and the sloped outer faces that lead from that slab back up to the
// raft bottom. Its record is version 5 of "NOSTREL:ZrdCatch".
//
// The pit lays no bars itself: the raft calculation asks it for its bar layers and solids.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/nostrel/raft/raft_nesting_map.h"
#include "plugins/nostrel/raft/rebar_layer_spec.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace nostrel {

// One outline vertex; its slope settings belong to the edge from it to the next vertex.
struct CatchVertex {
    static constexpr std::uint8_t kOwnAngle = 0x80;
    static constexpr std::uint8_t kOwnOffset = 0x01;

    sys::Point2d point;
    std::uint8_t edgeAngle = 0; // 0: the pit's slopeAngle; else kOwnAngle | degrees
    std::wstring edgeOffset;    // meaningful only with kOwnOffset in vertexFlags
    std::uint8_t vertexFlags = 0;

    // The edge's own angle: 90 for 0, else 20 to 90.
    void SetAngle(int degrees);

    bool operator==(const CatchVertex& o) const {
        return point.x == o.point.x && point.y == o.point.y && vertexFlags == o.vertexFlags &&
               edgeOffset == o.edgeOffset && edgeAngle == o.edgeAngle;
    }
};

class ZrdRaft;

// The levels of a pit in its host raft (absolute, mm): the raft's top and bottom, the pit
// slab's thickness, the pit's inner bottom, the slab's underside and how far that lies
// below the raft bottom.
struct CatchLevels {
    int top = 0;
    int bottom = 0;
    int thickness = 0;
    int inner = 0;
    int under = 0;
    int drop = 0;
};

class ZrdCatch final : public ZrdBase {
public:
    static constexpr int kRecordVersion = 5;
    using Layer = std::vector<sys::Point2d>;

    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }

    ZrdCatch();

    // Throws "ZrdCatch err !" for a target of another class.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Throws "err" when the record ends early or is newer than this reader; the pit then
    // keeps what it held.
    void Read(sys::ReadStream* stream) override;
    void ComputeRebar(sys::Transaction*, const std::vector<sys::PartitionEdge>*, sys::PartitionObj*,
                      int) override {}

    const wchar_t* DisplayName() const override { return L"集水坑"; }
    // The opening, the pit symbol, with highlighting each edge's angle and offset, and the
    // name and depth while the names are shown; a locked pit as a white hatch.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // What a floor's loop asks for before it draws a pit in plan (a sys::DrawPrefetch): the
    // outline layers' records, then the opening's points.
    static void PrefetchDrawing(const sys::HandledObject& member, int renderMode, int step);
    // Drawing export: the opening (unless the model's plan edges stand for it), the symbol and,
    // while names are shown, the name and depth, each on its own drawing layer.
    void DrawInPenColor(sys::WorldDraw* draw, void* options) override;
    // The pit symbol (a broken diagonal across the opening, three points) from the opening
    // layer, which holds the vertices' points; false under four of them. A frame reads the
    // opening already, so the symbol costs no read of the vertices themselves.
    static bool BuildSymbol(const Layer& opening, std::array<sys::Point2d, 3>& out);
    int MemberKind() const override { return 2; }
    const wchar_t* MemberName() const override { return number.c_str(); }
    void GetLabel(std::wstring* out) const override { *out = number; }
    // The panel's member list: "name depth [锁]", or with "(n个)" after the name for a group.
    int FormatGroupLabel(wchar_t* out, const int* count) const override;
    // Same name, depth, slope angle and offset, and slab thickness; bars, cover and hook do
    // not count.
    bool SameGroupAs(const ZrdBase* other) const override;
    // "集水坑【name】", the stage's text, then "构件坐标位置" and one "(x，y)" line per vertex.
    void AppendModelError(std::wstring* text, int stage) const override;
    int SupportedEdits() const override { return 0x100; }
    // The numbering command: the selection in rows or columns, each named by the pattern.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;
    int ConcreteGrade() const override;
    // One grip per edge at its middle, none while locked; dragging one moves its edge along
    // the edge that follows, never closer than 100 mm to the vertex before it.
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    // Moves, turns and mirrors the vertices; the edges keep their settings.
    void TransformBy(const sys::Matrix44& m) override;
    // The property pane: 类型, 编号, 坑深, 板厚, 起坡偏移, 起坡角度 and (not in the formwork
    // edition) 底保护层 and the bars. An edit answers with what was stored; a number the row
    // cannot take (no number, negative, a depth or an angle of 0) is refused and changes nothing.
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    // The texts typed over the drawing: 1001 the name, 1002 the depth, an edge's angle (its
    // number from 1) or, with 0xF000, its offset; "=" before the value sets every edge.
    void SetTextField(int field, const wchar_t* text, int option) override;
    // Also empties the drawing's outline caches when outdated.
    void InvalidateModel(bool outdated) override;
    // depth := n limited to 100..65000.
    void SetDepth(int n);
    // slopeAngle := n (90 for 0, else 20..90); clearEdges drops every edge's own angle, else
    // the edges' own angles are kept while they differ from it.
    void SetDefaultAngle(int n, bool clearEdges);
    void SetDefaultOffset(const wchar_t* text, bool clearEdges);
    // Per-edge offsets and angles are kept only while they differ from the rest.
    void NormaliseOffsets();
    void NormaliseAngles();
    // 1 {top, bottom} of the model, 2 the plan box, 3 the model's box, 4 the outline layers as
    // polylines, 9 the model's heights at a plan point, 1001 the floor's seismic grade, 1002
    // the concrete grade.
    bool GetProperty(int key, void* out) const override;

    // The slope offset of an edge (its own when it has one, else slopeOffset; edge -1 the
    // default) with h the given depth; a text that does not evaluate gives 0.
    int EdgeOffset(int edge, int h) const;
    void EdgeOffsetText(int edge, wchar_t* out) const; // at most 200 characters
    // The edge's slope angle in degrees: its own or the pit's.
    int EdgeAngle(int edge) const;
    // How far the slope of the edge runs in plan over the given drop.
    int SlopeRun(int edge, int drop) const;
    // The opening, the slope's foot at the pit's slab and its top at the raft bottom; the
    // drop is depth when not given.
    void BuildLayers(std::vector<Layer>* out, const int* drop) const;
    void EnsureLayers() const;
    void GetPlanOutline(std::vector<sys::Point2d>* out) const override;
    void GetVertexPoints(std::vector<sys::Point2d>* out) const;
    void AppendVertices(const std::vector<sys::Point2d>& points);

    // The settings of a new pit from the raft form: the bottom bars ("C16@200" both ways,
    // "C16@200 C14@200" X and Y), the pit-mouth bars, the angle and the depth.
    void SetupFromForm(const wchar_t* name, const wchar_t* pitMouth, const wchar_t* bottom,
                       const wchar_t* angle, const wchar_t* depthText);
    // The slope offset from the host raft's thickness, at least 20.
    void SetOffsetFromThickness(int thickness);
    // The outlines of the outer slope for a drop: its foot (each edge out by its offset) and
    // its top (out by the offset and the run).
    void BuildSolidLayers(std::vector<Layer>* out, int drop) const;

    // The bar specification of a family: 6, 7 bottom bars, 8, 9 pit-mouth bars, 12, 13
    // horizontal bars, 24, 23 the pit-mouth layer (even the first direction, odd the second);
    // each with its fallback in the pit, and for the bottom bars and the pit-mouth layer then
    // the raft the last calculation found holding the pit. Leaves out untouched without one.
    void GetRebarParam(std::uint32_t* out, int param) const override;
    bool MatchesRebarParam(const ZrdBase* other, int param) const override;
    // The first direction runs along the edge from the lowest vertex, turned when steeper
    // than 45 degrees; the second is its perpendicular. True when turned to read left to right.
    bool MainDirection(sys::Point2d* out, bool firstDirection) const;
    void LayerDirection(sys::Point2d* out, bool x) const { MainDirection(out, x); }
    // Whether the pit takes part in a family's bars on a face of the foundation solid (its
    // corner points and outward normal): bottom and horizontal bars on the faces of the pit's
    // inner side, pit-mouth bars on those of its outer side.
    bool FaceSideTest(const std::vector<sys::Point3d>& points, const sys::Point3d& normal, int param) const;
    // The pit's hook text in mm for a bar: d, la and lae (the anchorage factors of the current
    // floor's foundation concrete and seismic grades times the diameter) are known to it; a
    // text that does not evaluate gives 0. The calculation's context plays no part: the
    // grades are the current floor's.
    int HookLength(const sys::GradeDiameter& bar) const;
    // The raft form's text of two of the pit's specs: group 1 the bottom bars (X, Y), any
    // other group the pit-mouth pair of codes with bits 6 and 7. Empty when neither is valid,
    // one text when both are equal, else both with "0" for one that is not valid.
    std::wstring FormatSpecPair(int group) const;

    // Cache, emptied whenever the outline changes. First of the pit's own fields: a plan frame
    // reads it of every pit, and at the end it lay on a line of its own past the four that a
    // floor's loop asks for.
    mutable std::vector<Layer> outlineLayers;
    std::vector<RebarLayerSpec> rebarLayers;
    std::vector<CatchVertex> vertices;
    std::wstring number;
    std::wstring slopeOffset = L"500";
    std::uint16_t depth = 1000;
    std::uint8_t bottomCover = 0;
    std::uint8_t slopeAngle = 0;
    std::uint16_t slabThickness = 0; // 0: the thickness of the raft that holds the pit
    std::wstring hook = L"0";

    // Without a host raft its top and bottom are the floor's elevation given.
    CatchLevels LevelsIn(const ZrdRaft* host, int floorElevation) const;
    // Of the rafts the pit overlaps by 100 mm² or more, the one that holds it: the lower
    // bottom wins (at a higher top only when at or below); top receives the highest top.
    // -1 when none.
    int FindHostRaftForPlacement(const std::vector<const ZrdRaft*>& rafts, const RaftNestingMap& nesting,
                                 int* top) const;

private:
    const RebarLayerSpec* FindLayer(int param) const;
    // The name, depth and "坑深:" at the centre of the opening (layers built); keyed for the
    // in-place edit on screen.
    void DrawNameTexts(sys::WorldDraw* draw, bool keyed) const;
    void ReadRecord(sys::ReadStream& s);
};

} // namespace nostrel
