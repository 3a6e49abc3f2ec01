// ZSteel: one placed field of parallel slab bars (a slab rebar group): its region between the
// first and the last bar, the notation, the start distance, the two end treatments, the pieces
// of its representative bars and, after the calculation, its bar runs and hidden-beam stirrup
// sets. Which family it is (底筋 … 暗梁) is its `kind`; the five stored classes
// (zsteel_classes.h) differ only in their class names.
//
// Record (version byte 8; the single byte 10 for a group whose first bar is shorter than
// 1 mm): kind, corners (first start as doubles, the others as float offsets), direction,
// ratios, spec text, start distance, end texts and thicknesses, rebar ids, support marks, both
// piece lists, number, beam bars and width, layer, split flag, end offsets under a mask, the
// runs and the stirrup sets. Versions 0 to 7 read as far as they go; version 9 (earlier
// builds) holds the slab's top offset (i32) and lowered flag (byte) after the end offsets; a
// version above 9 other than the degenerate 10 throws "err", and a record that breaks off
// leaves the group as it was, so that a save never writes an emptied group over a stored one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/gravik/bars/slab_bar_run.h"
#include "plugins/gravik/bars/slab_stirrup_set.h"
#include "plugins/gravik/bars/zsteel_segment.h"
#include "plugins/gravik/common/slab_bar_group_view.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class BlockTable;
class Database;
struct PolyVertex;
} // namespace sys

namespace gravik {

enum ZSteelKind : std::uint8_t {
    kBottomBars = 1,
    kTopBars = 2,
    kSupportTopBars = 3,
    kDistributionBars = 4,
    kTemperatureBars = 5,
    kStrengtheningBars = 6,
    kHiddenBeam = 7,
};

using ZSteelEndList = std::vector<std::int32_t>;

struct ZSteelSpliceParams {
    std::int32_t stockLength = 0;
    std::int32_t leftAllowance = 0;
    std::int32_t rightAllowance = 0;
    std::int32_t jointKind = -1;
    std::int32_t lapLength = 0;
    std::int32_t halfLap = 0;
    bool needsSplit = true;
};

struct SupportMark {
    std::int32_t front = 0;
    std::int32_t back = 0;
    bool operator==(const SupportMark&) const = default;
};

class ZSteel : public sys::ZrRebarOwner, public SlabBarGroupView {
public:
    using MySteel = SlabBarRun;
    using GuJin = SlabStirrupSet;

    static constexpr std::uint8_t kVersion = 8;
    // Earlier builds wrote the slab's top offset and lowered flag after the end offsets, as
    // version 9; their projects still read. Nothing is computed from the two values.
    static constexpr std::uint8_t kVersionWithSlabLevel = 9;
    static constexpr std::uint8_t kDegenerateRecord = 10;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    ZSteel() = default;
    // kind 1-7, or 11-17 for the same kind with the four points as corners (kinds 6 and 7
    // always take corners); kinds 1-5 otherwise take p1–p2 as a line along the bars and p3,
    // p4 as the range across them. Lays the group out at once.
    ZSteel(std::uint8_t kindCode, const wchar_t* notation, sys::Point2d p1, sys::Point2d p2, sys::Point2d p3,
           sys::Point2d p4, float ratio);
    ZSteel(const ZSteel& o);
    ZSteel& operator=(const ZSteel&) = delete;
    ~ZSteel() override = default;

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    bool GetProperty(int key, void* out) const override;
    const wchar_t* DisplayName() const override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* options) override;
    void SetTextField(int key, const wchar_t* text, int) override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;

    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The bars of the partition the list shows (all without partitions).
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partitions);
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    // Erases the group's separate bar entities through the transaction (none without one)
    // and forgets them and the runs.
    void ClearRebarIn(sys::Transaction* transaction);
    void GetLabel(std::wstring* out) const override;
    int SupportedEdits() const override { return 0x7F; }
    // Takes in the one other selected group when it lies next to this one (an edge within one
    // spacing) with the same bar, directions and edges; the other is erased (zsteel_merge.cpp).
    // Cuts the group in two between bar n and bar n + 1 (n typed, else half the bars); the
    // second half is a new group on the current floor (zsteel_explode.cpp).
    void ExplodeRebar(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* text) override;
    // Lengthens (or shortens) the bars at the picked end by the typed length: a split group moves
    // that line's end extension, any other group its corners and bar line (zsteel_edits.cpp).
    void ExtendRebar(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* length) override;
    // Cuts the group in two at the point, or at a joint of bar line 1 near it, with the typed lap
    // after, before or centred on the cut; the second half is a new group (zsteel_edits.cpp).
    void BreakRebar(sys::Transaction* transaction, const sys::Point3d& point, const wchar_t* text) override;
    // Lays out the joints of the picked bar lines for typed stock lengths, or of both lines
    // (zsteel_edits.cpp).
    void CombineRebar(sys::Transaction* transaction, bool reverse, const sys::Bound3d& box,
                      const wchar_t* length) override;
    // Sets the end text of the picked end; no text flips its sign (zsteel_edits.cpp).
    void SetRebarEnd(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* text) override;
    // Joins another group of the same bar and kind: side by side into a common part and the
    // parts of either that stand out, or end to end when their end extensions differ
    // (zsteel_join.cpp).
    void JoinRebar(sys::Transaction* transaction, const sys::Point3d& pick, sys::ZrRebarOwner* other,
                   const sys::Point3d& otherPick) override;
    void MergeRebar(sys::Transaction* transaction, const std::uint64_t* handles, int count, const sys::Bound3d& box,
                    const wchar_t* text) override;

    // SlabBarGroupView
    int GroupKind() const override { return kind; }
    sys::Point2d RepresentativeStart() const override { return barStart; }
    sys::Point2d RepresentativeEnd() const override { return barEnd; }

    // Layout (zsteel_layout.cpp). flag 0 takes the start distance from the settings.
    void Relayout(std::uint8_t flag);
    void ComputeLayoutFrame();
    // Distances of the bars from layoutFrom across the layout.
    std::vector<double> BarPositions() const;

    // Calculation (zsteel_compute.cpp).
    std::int32_t ComputeLevels(sys::Database* db, sys::BlockTable* floor, sys::RebarSpacingSpec barSpec,
                               ZSteelEndList& left, ZSteelEndList& right, std::int32_t& bottomLevel);
    void EndList(int endIndex, sys::RebarSpacingSpec barSpec, ZSteelEndList& out) const;
    std::int32_t RoundingStep(int forKind) const;

    // Stock pieces (zsteel_split.cpp).
    void SpliceParams(sys::GradeDiameter barType, ZSteelSpliceParams* out) const;
    void AutoSplit(int which, bool fromEnd);
    // Pieces of the wanted lengths for group 1 or 2 (the last length repeated, or the stock).
    void SplitGroupBar(std::vector<int> lengths, int group, bool fromEnd);
    // Joints forced at the picked points of each bar line (marked), stock pieces between.
    void SplitAtPoints(std::vector<sys::Point2d> points1, std::vector<sys::Point2d> points2, sys::Point2d barFrom,
                       sys::Point2d barTo);

    // Piece texts (zsteel_segment_edits.cpp).
    void EditJointText(int index, const std::wstring& text, int group);
    void EditSegmentText(int index, const std::wstring& text, int group);

    // Supports (zsteel_supports.cpp).
    void SetDefaultEnds(int situation);
    void FitEndsToSupports(bool topBars, int);

    // Plan drawing (zsteel_draw.cpp). Mode bits for the edit commands' picks: per bar end
    // the tags 129/130 (start/end third of bar line 1) and 65/66 (bar line 2); per group 1
    // and 2 for the two bar lines.
    static constexpr int kTagPerEnd = 64;
    static constexpr int kTagPerGroup = 128;
    void DrawPlan(sys::WorldDraw* draw, int mode, bool highlight);
    // The callbacks the edit commands draw through: per group and per bar end, not highlighted.
    static void DrawTaggedGroups(ZSteel& group, sys::WorldDraw* draw);
    static void DrawTaggedEnds(ZSteel& group, sys::WorldDraw* draw);
    // The bar polyline drawn as its start third (tag base + 1) and end third (tag base + 2);
    // hookVertices is the number of leading hook-leg vertices.
    void DrawBarEndsTagged(sys::WorldDraw* draw, const std::vector<sys::Point2d>& line, std::int32_t split,
                           std::size_t hookVertices, int tagBase) const;
    void DrawSegments(sys::WorldDraw* draw, const std::vector<ZSteelSegment>& list, const sys::Point2d& start,
                      const sys::Point2d& side, bool highlight, int groupCode) const;

    // The four vertices of the region as the rebar list and chairs read it.
    void Outline(std::vector<sys::PolyVertex>& out, bool asPoints, int inset) const;
    void Outline(std::vector<sys::Point2d>& out, int inset) const;

    std::uint8_t kind = 0;
    bool skewed = false;
    sys::Point2d barStart, barEnd;
    sys::Point2d altBarStart, altBarEnd;
    sys::Point2d direction;
    sys::Point2d firstStart, firstEnd;
    sys::Point2d lastStart, lastEnd;
    sys::Point2d layoutFrom, layoutTo;
    std::int32_t layoutWidth = 0;
    sys::Point2d layoutDirection;
    sys::Point2d startEdgeDirection, endEdgeDirection;
    float barRatio = 0;
    float textRatio = 0;
    bool splitInTwo = false;
    std::int32_t endOffsets[4] = {0, 0, 0, 0};
    sys::RebarAltSpacingSpec spec;
    std::int32_t spacing = 0;
    std::uint16_t barCount = 0;
    std::uint8_t startDistance = 0;
    std::wstring leftEnd, rightEnd;
    std::int32_t leftThickness = 0, rightThickness = 0;
    // The slab's top offset and lowered flag, copied at placement; the record does not keep them
    // (a version-9 record of earlier builds gives them back).
    std::int32_t topOffset = 0;
    bool lowered = false;
    std::wstring number;
    sys::RebarCountSpec beamBars;
    std::int32_t beamWidth = 0;
    std::vector<std::uint64_t> rebarIds;
    std::vector<SupportMark> supportMarks;
    std::vector<ZSteelSegment> segments1, segments2;
    std::vector<MySteel> runs;
    std::vector<GuJin> stirrups;

protected:
    // Copies every field (not the entity part) and aims the runs and stirrup sets at this.
    void AssignFields(const ZSteel& o);

private:
    void ReadRecord(sys::ReadStream& s);
    std::vector<ZSteelSegment>& Segments(int group) { return group == 2 ? segments2 : segments1; }
};

} // namespace gravik
