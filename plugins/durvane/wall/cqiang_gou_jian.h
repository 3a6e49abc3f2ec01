// CQiangGouJian: the wall member (墙): a reinforced-concrete wall along a centre path of
// straight and arc segments on one floor, with its thickness, its bottom and top relative to
// the floor, its bar rows, ties, coping and openings, and the ids of the bar entities its
// calculation made. The floor's database owns the wall; the wall keeps only the ids of its bars.
//
// Index: class descriptor and construction - stored record (cqiang_gou_jian_record.cpp) -
// geometry (cqiang_gou_jian_geometry.cpp) - property answers (cqiang_gou_jian_queries.cpp) -
// rebar owner operations (cqiang_gou_jian_rebar.cpp) - placement data and derived values
// (cqiang_gou_jian_placement.cpp) - the property pane (cqiang_gou_jian_properties.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "plugins/durvane/common/wall_property_keys.h"
#include "plugins/durvane/wall/qiang_coping_spec.h"
#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/entity/keyed_text_fields.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class VectorImage;
class Solid2;
}

namespace durvane {

class CQiang_LiJin;
class CQiang_SPGangJin;
struct JointDimensionKey;
struct WallSectionLevel;
struct WallSectionRecord;

// The placement form's record handed to a wall.
struct QiangPlacementData {
    std::wstring memberName;
    std::int32_t thickness = 0;
    std::array<QiangLayerSpec, 9> rows{};
    std::int32_t rowCount = 0;
    sys::RebarTieSpec tieSpec;
};

class CQiangGouJian final : public sys::ZrRebarOwner, public sys::KeyedTextFields {
public:
    static constexpr int kVersion = 22;
    static constexpr int kMaxRows = 9;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CQiangGouJian();

    // ---- sys::HandledObject ----
    bool GetProperty(int key, void* out) const override;
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Into another wall or a new one; "err" for a target of another class.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Versions 0 to 22; "err" above and when the data end early.
    void Read(sys::ReadStream* stream) override;

    // ---- sys::Entity ----
    const wchar_t* DisplayName() const override { return L"墙"; }
    // The property pane (cqiang_gou_jian_properties.cpp): a number or level typed outside its
    // row's range, or no number, is refused on the prompt line with the row, the text and the
    // range (a thickness from 100, a row count of 2..9); an unreadable row notation or tie spec
    // and any edit of a locked wall (its layer, colour and lock aside) are refused.
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    // The concrete grade row's text: "C35", or "按楼层(C30)" with the floor's wall grade.
    std::wstring GradeText() const;
    std::wstring FloorGradeText() const;
    // An elevation label edited in the view: keys 1 .. n the path vertices' top offsets,
    // n + 1 .. 2n their bottom offsets; other keys change nothing.
    void SetTextField(int key, const wchar_t* text, int option) override;
    // A text typed in the view with its whole key (cqiang_gou_jian_text_edits.cpp): keys below
    // 2^32 as SetTextField; 2^32 + k the bars of opening k (counted over all segments, a count
    // notation such as "2C18"); a top byte 1 a joint dimension of a horizontal bar's run sketch
    // (joint_dimension_edit.h). Texts that do not parse and other keys change nothing.
    void SetTextFieldByKey(std::uint64_t key, const wchar_t* text, int option) override;
    // The double click: the wall rebar editing form, for a wall with horizontal or vertical
    // bars and not in the formwork edition.
    void OpenEditor() override;
    // The wall's bar layout drawing (排布图) into the image (cqiang_gou_jian_layout.cpp).
    void DrawLayout(sys::VectorImage& image) const;
    // Mode 0 draws the plan (cqiang_gou_jian_drawing.cpp); colorMode 1 is the selected wall.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // What a floor's loop asks for before it draws a wall (a sys::DrawPrefetch): the path and
    // the segment records, then the segments' loop and opening arrays.
    static void PrefetchDrawing(const sys::HandledObject& member, int renderMode, int step);
    int Layer() const override { return 0; }

    // ---- sys::ZrRebarOwner ----
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // Option 1 merges horizontal bars that continue each other.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // Forgets every bar (their ids handed out when a list is given) and takes the default colour.
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool value) override;
    bool IsLocked() const override { return locked != 0; }
    int ConcreteGrade() const override;
    int SupportedEdits() const override;
    // The host's bar edits on the horizontal bars (cqiang_gou_jian_rebar_edits.cpp).
    void ExtendRebar(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* length) override;
    void BreakRebar(sys::Transaction* transaction, const sys::Point3d& point, const wchar_t* text) override;
    void JoinRebar(sys::Transaction* transaction, const sys::Point3d& pick, sys::ZrRebarOwner* other,
                   const sys::Point3d& otherPick) override;
    void ExplodeRebar(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* text) override;
    void MergeRebar(sys::Transaction* transaction, const std::uint64_t* handles, int count, const sys::Bound3d& box,
                    const wchar_t* text) override;
    void CombineRebar(sys::Transaction* transaction, bool reverse, const sys::Bound3d& box,
                      const wchar_t* length) override;
    // The end notation at the start (0x100) or far end (0x200) of every bar run picked.
    void SetRebarEnd(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* text) override;
    // A path vertex at the point, after the first vertex of the segment that holds it; no grip.
    sys::Grip* AddGrip(const sys::Point3d& point) override;
    // The walls of the group numbered by the pattern in plan order, row by row.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;
    // The horizontal bar of entry i opened for writing, or null.
    CQiang_SPGangJin* OpenHorizontalBarForEdit(sys::Transaction* transaction, std::size_t entry);
    // A new horizontal bar stored through the transaction, listed on the wall and the current floor.
    void StoreNewHorizontalBar(sys::Transaction* transaction, CQiang_SPGangJin& bar);
    // The bar's entry dropped and the bar erased.
    void RemoveHorizontalBar(sys::Transaction* transaction, std::uint64_t barId);
    // Every entry's display offsets and text places laid anew, the dowels' first.
    void ReplaceHorizontalBarLabels();

    // ClearRebar, with the bars it lets go erased through the transaction.
    void EraseRebar(sys::Transaction* transaction);
    // The partial clears of the wall commands: the bars of the lists named erased through the
    // transaction and the lists emptied; the colour stays. Nothing without a transaction.
    void ClearVerticalAndHorizontalBars(sys::Transaction* transaction);
    void ClearVerticalBars(sys::Transaction* transaction);
    void EraseVerticalBars(sys::Transaction* transaction) { ClearVerticalBars(transaction); }
    // A new vertical bar list of the bar commands: the foot bars and the others merged apart,
    // then stored through the transaction, listed on the wall and on its floor. The list is
    // emptied. Partner links to neighbouring walls are not made here yet (the write-back's
    // database steps own them).
    void SetVerticalBars(std::vector<std::unique_ptr<CQiang_LiJin>>& bars, sys::Transaction* transaction);
    void ClearHorizontalBars(sys::Transaction* transaction);
    // 水平筋重算 on this wall: the segments rebuilt, the horizontal bars computed anew from the
    // segment layouts and each segment's extent, filled by its vertical bar records laid out and
    // connected only for it (reconnect distance 30, stamp 0; the stored vertical bars and the
    // foundation thickness stay), the old horizontal bars replaced by the new ones joined per
    // segment, and the labels placed. Nothing for a locked wall or without a transaction.
    void RecomputeHorizontalBars(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges);
    // The collection, listing only the bars with a sample in the partition given (all with
    // none): ordinary bars first, dowels after them.
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partitions);

    // ---- geometry ----
    // The segments' loops rebuilt from the path and the thickness (cut at the floor's columns
    // and other walls with the flags), each segment keeping its openings; arc segments get the
    // plain band of their arc.
    void RebuildSegments(bool withColumns, bool withWalls);
    // Absolute bottom and top (mm) over the plan point of segment i, interpolated between the
    // segment's vertex offsets; false for a segment shorter (or an arc sweep smaller) than 0.01.
    bool ElevationAt(int segment, const sys::Point2d& point, double& bottom, double& top) const;
    // The loops of all segments, neighbours of equal elevations that share an end edge joined.
    WallLoopList MergedLoops() const;
    // The box of an opening of segment i (direction u of the segment's chord) as a solid.
    void BuildOpeningBox(sys::Solid2& out, const WallOpening& opening, const sys::Point2d& u, int segment) const;

    // ---- drawing ----
    void DrawPlan(sys::WorldDraw* draw, bool selected);
    // The bar layouts (排布) of the plan and of the DWG export: the horizontal bars' runs
    // pulled out of the wall with their counts and notations, the vertical bars' positions,
    // and the wall's name at each loop; the upper splice group, the dowel group or both.
    void DrawLayout(sys::WorldDraw* draw, bool upper, bool lower);
    // Run k of horizontal-bar entry i moved by its display offset, with its count and notation
    // at the fraction f of its labelled edge; inLayout draws the pick variant of the run.
    void DrawHorizontalBarLabel(sys::WorldDraw* draw, int i, int k, CQiang_SPGangJin& bar, const sys::Point2d& offset,
                                double f, bool inLayout);
    // The labels of the groups whose layout is switched on, for the rebar edits' prompts.
    void DrawHorizontalBarLabels(sys::WorldDraw* draw);
    // Grips (cqiang_gou_jian_grips.cpp): 0 .. n-1 the path vertices, n + i the middle of arc
    // segment i. A vertex dropped within 10 mm of a path vertex, and an arc beyond 320 degrees,
    // are refused.
    // Moves the path (cqiang_gou_jian_transform.cpp); a mirror reverses it with every arc kept on
    // its segment. The bars no longer fit and are erased.
    void TransformBy(const sys::Matrix44& matrix) override;
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool final) override;
    // The 3D views (cqiang_gou_jian_drawing_3d.cpp): the edges of the top, bottom and side faces
    // and the opening frames, or the shaded faces with their normals and the face flags the
    // formwork collector reads (0 level, 1 side, +128 on a loop's last face).
    void DrawEdges3d(sys::WorldDraw* draw);
    void DrawSolid3d(sys::WorldDraw* draw);
    // The DWG export: with the walls' bit (0x80) of the options' flag word the outlines on the
    // layer 墙边框, and with 0x100 / 0x200 the lower / upper bar layouts.
    void DrawInPenColor(sys::WorldDraw* draw, void* options) override;

    // ---- faces and sections ----
    // Per merged loop (key 16 order; one loop, or all for -1) the polygons of the wall's top
    // and bottom, each vertex's mark the height relative to the floor's bottom elevation.
    void TopProfile(std::vector<std::vector<QiangBarPath>>& out, int mergedLoop) const;
    void BottomProfile(std::vector<std::vector<QiangBarPath>>& out, int stamp, int mergedLoop) const;
    // Where the ray of the line crosses the wall's section in the vertical plane through it
    // (world points; the list must come empty), and the first section polygon there.
    void SectionCrossings(const sys::Line3d& line, std::vector<sys::Point3d>& out, int mergedLoop) const;
    void FirstSection(const sys::Line3d& line, std::vector<sys::Point3d>& polygon, int mergedLoop) const;
    // One group per merged loop without arcs: bottom faces, top faces, side faces.
    void FaceGroups(std::vector<WallFaceGroup>& out) const;

    // ---- derived values ----
    int TopElevation() const;    // floor bottom + storey height + topOffset
    int BottomElevation() const; // floor bottom + bottomOffset
    int Height() const;         // storey height + topOffset - bottomOffset
    int InnerCover() const;     // innerCover, else the settings' (else the project's)
    int OuterCover() const;
    int EffectiveTieHookMode() const;  // tieHook, else the floor record's
    int EffectiveDowelMode() const; // dowelMode, else the settings'
    int RowCount() const { return rowCount; }
    CQiangGouJian& SetRowCount(int count);
    // Row i (row 0 for -1).
    QiangLayerSpec LayerSpecAt(int row) const;
    bool HasBars() const { return !horizontalBars.empty() || !verticalBars.empty(); }
    // With the section flag set, the level for the wall's floor of the first section of the
    // current building named as the wall that has one (that section into row when given); null
    // otherwise.
    const WallSectionLevel* WallTableEntry(const WallSectionRecord** row = nullptr) const;
    // As WallTableEntry for the floor above the wall's; null on the top floor.
    const WallSectionLevel* WallTableEntryAbove(const WallSectionRecord** row = nullptr) const;
    // The section level's coping when the wall's own is none and there is one, else the own.
    QiangCopingSpec CopingSpecOf() const;

    // ---- placement ----
    void ApplyPlacementData(const QiangPlacementData& data);
    // Each path vertex on a ramp slab of the current floor takes the slab's top there, relative
    // to the floor's bottom, as its bottom offset.
    void FollowRampBottoms();
    // False, with a message box, for a thickness above 10000 or row 0's spacings above 700.
    bool CheckPlacementData() const;

    // ---- fields ----
    std::wstring memberName = L"Q1";
    std::wstring number;
    std::uint8_t locked = 0;
    std::int32_t bottomOffset = 0;
    std::int32_t topOffset = 0;
    std::int32_t foundationThickness = 500;
    std::int32_t thickness = 0;
    std::vector<WallPathVertex> path;
    std::vector<WallSegment> segments;
    std::array<QiangLayerSpec, kMaxRows> rows;
    QiangCopingSpec coping;
    std::int32_t outerCover = 0;
    std::int32_t innerCover = 0;
    std::int32_t rowCount = 0;
    sys::RebarTieSpec tieSpec;
    std::uint8_t fromSection = 0;
    std::uint8_t hookStyle = 1;     // 1 自动 ... 7 对向
    std::uint8_t dowelMode = 255;   // 255 按工程
    std::uint8_t tieHook = 255;     // 255 按楼层
    std::uint8_t concreteGrade = 0; // 0 按楼层
    std::uint8_t topFollowsRoof = 1;
    std::vector<std::uint64_t> tieBars;
    std::vector<std::uint64_t> verticalBars;
    std::vector<std::uint64_t> strengtheningBars;
    std::vector<std::uint64_t> copingBars;
    std::vector<std::uint64_t> copingStirrups;
    std::vector<std::uint64_t> openingBars;
    std::vector<HorizontalBarEntry> horizontalBars;
    // The lock hatch, built on the first plan drawing of a locked wall; emptied by a read and
    // not copied.
    sys::PatternFill lockHatch;

private:
    void EditOpeningBars(std::uint32_t number, const wchar_t* text);
    void EditJointDimension(const JointDimensionKey& key, const wchar_t* text);
    void ReadPath(sys::ReadStream& s, int version);
    void FixColourAfterRead();
    int FloorBottom() const;
    int StoreyHeight() const;
    bool AnswerGeometry(int key, void* out) const;
};

// The anchor of a horizontal bar's label on run k at the fraction f of the chosen edge: the
// point, the unit direction (only for an edge longer than 1) and the chord length; the index
// of the edge.
int HorizontalBarRunAnchor(int k, double f, CQiang_SPGangJin& bar, sys::Point2d* point, sys::Point2d* direction,
                           double* length);

// A grip candidate lies within 10 mm of the vertex (squared distance below 100).
bool GripTooClose(const sys::Point2d& candidate, const sys::Point2d& vertex);

// The solid of one wall loop from its top rings, side faces and bottom rings.
void BuildSolidFromRings(sys::Solid2& out, const std::vector<std::vector<sys::Point3d>>& tops,
                         const std::vector<std::vector<sys::Point3d>>& sides,
                         const std::vector<std::vector<sys::Point3d>>& bottoms);

// The largest and the smallest mark of every vertex of every path of every group, starting
// from the value passed in.
using WallProfile = std::vector<std::vector<QiangBarPath>>;
void MaxBarMark(const WallProfile& groups, std::int32_t& value);
void MinBarMark(const WallProfile& groups, std::int32_t& value);

// Two paths of the same length whose corresponding vertices lie at most 10 mm apart.
bool BarPathsNearlyEqual(const QiangBarPath& a, const QiangBarPath& b);

} // namespace durvane
