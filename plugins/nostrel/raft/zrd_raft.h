// The raft slab (基础筏板): a flat foundation slab of one thickness over a closed plan polygon,
// with its mesh, middle, closure, side, tie-bar and chair specifications, and the tie-bar and
// chair groups its calculation lays out. Its record is version 12 of "NOSTREL:ZrdRaft".
//
// The raft lays no mesh bars itself (its compute operation does nothing): the raft rebar
// object and the foundation calculation ask it for its fields.
//
// The raft draws itself, offers grips and takes texts typed in place; its solids and cut
// solids serve the foundation model.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/nostrel/raft/lg_rebar.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/raft_outline_vertex.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class Solid2;
class WorldDraw;
} // namespace sys

namespace nostrel {

class FoundationCalcModel;
struct FoundationModelContext;
struct FoundationSolidRecord;

class ZrdRaft final : public ZrdBase {
public:
    using LGRebar = nostrel::LGRebar;

    static constexpr int kRecordVersion = 12;
    // Bits of ZrdBase::flags that are the raft's own.
    static constexpr std::uint8_t kMiddleLayerMask = 0x0E; // bits 1-3, 0 read as 2
    static constexpr std::uint8_t kClipOverlap = 0x10;     // 交集区域 "裁剪"
    static constexpr std::uint8_t kSHook = 0x20;           // tie-bar kind "S钩"
    static constexpr std::uint8_t kStaggeredTies = 0x80;   // in gradeAndTiePattern: "梅"
    static constexpr std::int16_t kStaggeredClosure = 0x2000;

    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }

    ZrdRaft();

    // Throws "ZrdRaft err !" for a target of another class.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Throws "err" when the record ends early or is of a version newer than this reader; the
    // raft then keeps what it held.
    void Read(sys::ReadStream* stream) override;
    // The raft's calculation is the tie-bar layout; its mesh bars are laid by others.
    void ComputeRebar(sys::Transaction*, const std::vector<sys::PartitionEdge>*, sys::PartitionObj*, int) override {}

    int MemberKind() const override { return 1; }
    // The typed queries: 1 {top, bottom} absolute (from the floor's top), 2 the plan box, 3
    // the box at the floor-coordinate levels, 4 the outline as a polyline, 9 the model's
    // heights at a plan point, 1001 the floor's seismic grade, 1002 the concrete grade, 1009
    // {top, outline}.
    bool GetProperty(int key, void* out) const override;
    const wchar_t* DisplayName() const override { return L"基础筏板"; }
    const wchar_t* MemberName() const override { return number.c_str(); }
    void GetLabel(std::wstring* out) const override { *out = number; }
    // "FB1 800 " for one raft, "FB1(3个) 800 [锁]" for three locked ones.
    int FormatGroupLabel(wchar_t* out, const int* count) const override;
    // Same thickness, top offset, grade and tie pattern, number and mesh and middle bars.
    bool SameGroupAs(const ZrdBase* other) const override;
    void AppendModelError(std::wstring* text, int stage) const override;
    // AddGrip and SetNumber.
    int SupportedEdits() const override { return kEditAddGrip | kEditNumber; }
    // Hands every tie-bar and chair group to the list; the count of the raft's groups.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The same, with partitions only the groups whose first bar lies in the selected one.
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partitions) const;
    void ClearRebar(std::vector<std::uint64_t>*) override { tieBars.clear(); }
    // Also forgets the plan outline when outdated.
    void InvalidateModel(bool outdated) override;
    // The property pane's rows: after the member's own, 构件 (type, number, top and bottom
    // elevations) and 筏板 (grade, thickness, overlap); beyond the formwork edition also the
    // bars, closure, tie bars and chairs.
    void GetProperties(sys::EntityPropertyList* list) override;
    // The pane's edits; the variant's text is replaced by what was stored where the value
    // may differ. A locked raft takes only the member's own edits.
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    // The plan: the outline filled (hatched white while locked), its edges, the number and
    // thickness at the label point while names are shown, and the tie bars and chairs; other
    // render modes draw the foundation model.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The edges, texts and groups in the colour already set; only with bit 0 of the filter's
    // first byte.
    void DrawInPenColor(sys::WorldDraw* draw, void* filter) override;
    // The outline vertices (1..n) and, while names are shown, the label (0xF000); none while
    // locked.
    void GetGrips(sys::GripArray* grips) override;
    // A vertex snaps to its neighbours' coordinates within 25 view pixels; an edge grip (0xF00
    // with the vertex after which) inserts a vertex; the label keeps within the outline's box.
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    // Inserts a vertex at p into the outline edge the view finds under it; the new vertex's
    // grip (the caller takes it over), or null.
    sys::Grip* AddGrip(const sys::Point3d& p) override;
    // 1001 the number, 1002 the thickness (100..20000).
    void SetTextField(int field, const wchar_t* text, int option) override;
    // Moves the outline points only: bulges, label position, bar angle and groups stay.
    void TransformBy(const sys::Matrix44& m) override;
    // The grade bits, or the floor's foundation grade when they are 0.
    int ConcreteGrade() const override;
    // Rebar parameter codes: 0-3 top X, top Y, bottom X, bottom Y; 4, 5 middle bars; 10 side
    // bars; 11 U-shaped closure bars.
    bool MatchesRebarParam(const ZrdBase* other, int param) const override;
    void GetRebarParam(std::uint32_t* out, int param) const override;

    // Outline geometry. Near-coincident vertices and vertices on the line of their neighbours
    // are removed.
    void NormalizeOutline();
    // The vertex points in order; their count.
    int GetOutline(std::vector<sys::Point2d>* out) const;
    // Fewer than 3 points change nothing; else the outline becomes the points, cleaned,
    // counter-clockwise and normalised.
    void SetOutline(const std::vector<sys::Point2d>& points);
    // The values the placement form gives a new raft: number, top bars ("C12@200" for both
    // directions, or two specs separated by a blank), middle bars ("C8@200*2"), bottom bars,
    // top offset and thickness (its absolute value; from 2000 the middle bars hook "12D").
    void SetBasicParams(const wchar_t* number, const wchar_t* topBars, const wchar_t* middleBars,
                        const wchar_t* bottomBars, const wchar_t* topOffset, const wchar_t* thickness);
    // The elevation band alone of those values: the top offset and the thickness (with the
    // middle bars' hook that follows it).
    void SetBand(const wchar_t* topOffset, const wchar_t* thickness);
    void GetPlanOutline(std::vector<sys::Point2d>* out) const override;
    // Fills the cached plan outline, when empty, from the upward faces of the generated model
    // or else from the outline.
    void EnsurePlanOutline() const;
    sys::Bound2d OutlineBounds() const;
    sys::Point2d LabelPoint() const;
    // The bar angle in whole degrees from a to b when they are at least 1 mm apart; the
    // distance.
    double SetAngleFromPoints(const sys::Point2d& a, const sys::Point2d& b);
    // Numbers the rafts among members (this one alone when there are none) in rows or columns
    // by the pattern ("FB1+").
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;
    // The slab's prism over the record's polygon from its level up by the thickness, cut back
    // by the context's deductions, tagged with the raft.
    std::unique_ptr<sys::Solid2> BuildSlabSolid(const FoundationSolidRecord& record,
                                                const FoundationModelContext& context) const;
    // 1 same top and thickness; 2 or 3 overlapping heights with other thicker or not; 0.
    int VerticalRelation(const ZrdRaft& other) const;

    // Absolute elevations of the top and the bottom: the floor's storey height plus the top
    // offset (less the thickness).
    int TopElevation() const;
    int BottomElevation() const;

    // Lays out the tie bars and chairs over the raft's area anew, unless the raft's rebar is
    // locked: inset by the model's cover, cut back where the other rafts that clip overlaps
    // it, each bar as long as the model finds the foundation deep below it. The integer is
    // not used; partitionEdges and partitions may be null.
    void ComputeTieBars(const FoundationCalcModel& model, const std::vector<ZrdRaft*>& rafts, int,
                        const std::vector<sys::PartitionEdge>* partitionEdges, const sys::PartitionObj* partitions);
    // The start distances of the tie bars and chairs at their spacing across ("S/2"); 0 for a
    // text that does not evaluate.
    int TieStartDistance() const;
    int ChairStartDistance() const;
    // The direction of the bars (along), or across it.
    void BarDirection(sys::Point2d* out, bool along) const;
    bool IsTieStaggered() const { return (gradeAndTiePattern & kStaggeredTies) != 0; }
    bool ClipsOverlap() const { return (flags & kClipOverlap) != 0; }
    // The outline inset by the cover, less the overlapping rafts that clip it; false when the
    // difference fails.
    bool BarArea(const FoundationCalcModel& model, const std::vector<ZrdRaft*>& rafts, PlanPolygons* area) const;

    // The bar texts the property pane shows and reads back.
    const wchar_t* TieTypeText() const { return (flags & kSHook) ? L"S钩" : L"拉钩"; }
    void SetTieType(const wchar_t* text);
    // "C8@100*200梅"; the buffer (room for 60 characters) is left alone without a valid bar
    // and both spacings.
    void FormatTieSpec(wchar_t* buffer) const;
    void ParseTieSpec(const wchar_t* text);
    void FormatChairSpec(wchar_t* buffer) const; // "C12@1000"
    // The chair spacing is limited to 0..6500.
    void ParseChairSpec(const wchar_t* text);
    bool BeamContinuity(bool top) const { return (beamContinuity & (top ? 2 : 1)) != 0; }
    void SetBeamContinuity(bool top, bool on);
    const wchar_t* BeamContinuityText() const;
    int MiddleLayerCount() const;
    // "C8@200*2": the middle bars and their layer count (1 without "*"; limited to 1..7, the
    // three bits it is kept in).
    void ParseMiddleBars(const wchar_t* text);
    // "C30", or "默认[C30]" with the floor's grade when the grade bits are 0 (room for 65).
    void GradeText(wchar_t* buffer) const;
    // "C35": the grade bits, limited to 0..127; any other text gives 0 (the floor's default).
    void ParseGrade(const wchar_t* text);
    // "C8@200*2"; empty without valid middle bars.
    std::wstring MiddleBarsText() const;
    // The grade choices of the pane, the floor's default first.
    std::wstring GradeChoices() const;
    bool IsUClosure() const { return (closureFlags & kStaggeredClosure) == 0; }
    // Whether the raft carries the edge bars of the parameter code: the side bars for code 10
    // (a count given); any other code asks for the U-bars, which an overlapping clipped raft
    // or a staggered closure has none of.
    bool HasEdgeBars(int code) const;
    // The end length of top and bottom bars at the slab edge for bars of diameter d.
    void ClosureEndLength(int* length, int d, int deduction) const;
    // The calculation's end legs for a bar of diameter d: at the slab edge (the closure's end
    // length, deduction the two covers), of the side bars ("10d"), of the U-bars (with the
    // U-bar diameter) and the middle bars' end hook; 0 for a text that does not evaluate.
    int EndLegLength(int d, int deduction) const;
    int SideBarHookLength(int d) const;
    int UBarHookLength() const;
    int MiddleBarHookLength(int d) const;

    std::wstring number;
    std::int16_t barAngle = 0;
    sys::RebarAltSpacingSpec topBarsX, topBarsY, bottomBarsX, bottomBarsY;
    sys::RebarSpacingSpec middleBars;
    sys::RebarSpacingSpec uBars;
    sys::RebarCountSpec sideBars;
    std::uint8_t gradeAndTiePattern = 0;
    std::uint8_t beamContinuity = 3;
    std::int32_t topOffset = 0;
    std::uint16_t thickness = 0;
    std::wstring middleBarHook;
    std::wstring endHook;
    std::wstring sideBarHook = L"10d";
    std::wstring uBarHook;
    std::wstring crossLength;
    std::uint16_t slopeWidth = 0;
    std::int16_t closureFlags = kStaggeredClosure;
    sys::GradeDiameter tieBar;
    std::uint16_t tieSpacingX = 0;
    std::uint16_t tieSpacingY = 0;
    std::wstring tieStartDistance = L"S/2";
    std::uint8_t tieHeightDeduction = 50;
    sys::GradeDiameter chairBar;
    std::uint16_t chairSpacing = 0;
    std::uint16_t chairTopWidth = 100;
    std::uint16_t chairFootLength = 100;
    std::uint8_t chairHeightDeduction = 50;
    std::wstring chairStartDistance = L"S/2";
    std::uint16_t labelPosition = 0x3232;
    std::vector<RaftOutlineVertex> outline;
    mutable std::vector<LGRebar> tieBars;

private:
    void ReadRecord(sys::ReadStream& s);
};

// The outline's edges for the bar-angle command's edge pick: edge k (from vertex k-1 to vertex
// k, the closing edge for k = the vertex count) under the entity tag k, 6 mm wide.
void DrawOutlineEdgesForPick(const ZrdRaft& raft, sys::WorldDraw* draw);
// The outline's edges for AddGrip's hit test: edge a -> a + 1 (the closing edge from the last
// vertex) under the tag (a + 1) | 0xF00.
void DrawTaggedEdges(sys::WorldDraw* draw, sys::Entity* raft);

} // namespace nostrel
