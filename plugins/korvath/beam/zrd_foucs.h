// ZrdFoucs: the beam member ("梁") — one beam line of one floor, made of spans in order, with
// its concentrated notation (集中标注), the rebar entities its calculation created and the
// settings the property pane edits.
//
// The operations of the class are spread over files by concern:
//   zrd_foucs.cpp                      construction, descriptor, colour groups, flags, copy
//                                      and comparison, span list
//   zrd_foucs_stream.cpp               the stored record (layout at the top of that file)
//   zrd_foucs_queries.cpp              GetProperty codes and the query accessors
//   zrd_foucs_properties.cpp           property list and property edits
//   zrd_foucs_edits*.cpp               editing operations for commands, calculator, editor
//   zrd_foucs_table_refresh.cpp        a name-only notation completed from a coupling-beam table
//   zrd_foucs_row_extents.cpp          the widest bar rows of the notes
//   zrd_foucs_grips.cpp                grips, their drags, added grips, transformation
//   zrd_foucs_in_place_text.cpp        text typed in place
//   zrd_foucs_drawing.cpp              plan and 3D drawing through the spans
//   zrd_foucs_rebar_owner.cpp          rebar-owner operations
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/slope_line.h"
#include "plugins/korvath/notation/beam_notation.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class Transaction;
class HandledObject;
} // namespace sys

namespace korvath {

class BeamCalcContext;
class LL_Table;
// A member that can report where a line meets it; defined with the code that gathers them.
struct SpanEndCandidate;
struct BeamCalcOutputs;
struct BatchRules;
struct FloorCalcCaches;

// The beam's display colour states; the colour words come from the module's beam settings.
enum BeamColourGroup : int {
    kBeamColourDefault = 1,  // 默认
    kBeamColourComputed = 2, // 计算完成
    kBeamColourError = 3,    // 错误
    kBeamColourExported = 4, // 导出
    kBeamColourCited = 5,    // 引用
};

// Where a point lies on a beam: the span, the distance along the segment from its start,
// the span's section width and the segment (1-based: it ends at centre-line point `segment`).
struct BeamLocation {
    int span = 0;
    double along = 0.0;
    int width = 0;
    int segment = 0;
};

class ZrdFoucs : public sys::ZrRebarOwner {
public:
    static constexpr std::uint8_t kVersion = 9;
    static constexpr std::uint32_t kDefaultLeaderLength = 1500;
    // 35 % along the span, side 0.
    static constexpr std::uint8_t kDefaultAnnotationPosition = 70;

    // Bits of `flags`.
    static constexpr std::uint8_t kFlagHandEdited = 0x01;
    // Records before version 8: one switch that turned merging off for every bar family.
    static constexpr std::uint8_t kFlagLegacyNoMerge = 0x02;
    static constexpr std::uint8_t kFlagLocked = 0x04;
    static constexpr std::uint8_t kFlagCalcIncomplete = 0x08;
    // Bits 4-6: no merging of top, bottom and side bars.
    static constexpr std::uint8_t kFlagNoMergeAll = 0x70;
    // Only in the stored record: the bottom cover equals the top cover and is not stored.
    static constexpr std::uint8_t kFlagSameCovers = 0x80;

    // Bits of `shapeMode`.
    static constexpr std::uint8_t kShapeFolded = 0x01;
    static constexpr std::uint8_t kShapeTopProfile = 0x02;

    struct DimensionLine {
        sys::Point2d a;
        sys::Point2d b;
        sys::Point2d c;
        bool operator==(const DimensionLine&) const = default;
    };

    // The preview of a new beam's path while its points are picked (zrd_foucs_jig.h).
    class ZrdFoucsJig;

    // Name "ZrdFoucs", parent ZrRebarOwner, factory Create.
    static const sys::ClassDescriptor ClassDesc;

    // Empty lists, notation cleared, annotation on span 0 at 35 %, leader 1500, colour of
    // the default group.
    ZrdFoucs();
    ~ZrdFoucs() override;
    ZrdFoucs(const ZrdFoucs&) = delete;
    ZrdFoucs& operator=(const ZrdFoucs&) = delete;

    // A new beam, null when memory runs out.
    static sys::HandledObject* Create();

    const sys::ClassDescriptor* GetClassDesc() const override;
    // Into this object: unchanged. Into another class: throws "ZrdFoucs Error !". Null: a
    // new beam. The citation fields are never copied; the covers only from a foundation beam.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // Citation fields are not compared; the covers only for a foundation beam.
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Versions above kVersion are read as kVersion. A record that fails to read throws
    // (the stream's "err", std::out_of_range for a bad index) and leaves this beam as it
    // was before the call.
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override;

    // Stores the colour word of the group (1-5) from the module's beam settings; other
    // groups change nothing.
    void ApplyDisplayDefaults(int group);

    // Span list.
    BeamSpanModel* GetSpan(int i);
    const BeamSpanModel* GetSpan(int i) const;
    void AppendSpan(const BeamSpanModel& span);
    // The index of the span that is `span` (by identity); `*index` is left alone when none is.
    void IndexOfSpan(const BeamSpanModel* span, int* index) const;
    // Whether span i continues the other beam's line (origin, direction) at its end point:
    // one of the span's end segments ends near the point, straight, and runs within about
    // 30 degrees of the line; such a beam does not carry the other's end.
    bool ContinuesBeamAt(const sys::Point2d& endPoint, const sys::Line2d& line, int width, int spanIndex) const;

    // Flags.
    void SetHandEdited(bool on);
    bool IsHandEdited() const { return (flags & kFlagHandEdited) != 0; }
    void SetCalcIncomplete(bool on);
    bool IsCalcIncomplete() const { return (flags & kFlagCalcIncomplete) != 0; }
    // n = 1 top bars, 2 bottom bars, 3 side bars; other n: no change, and never on.
    bool IsMergeOn(int n) const;
    void ToggleMerge(int n);
    bool AllMergeOn() const { return (flags & kFlagNoMergeAll) == 0; }

    void GetCitingBeams(std::vector<std::uint64_t>* out) const { *out = citingBeamIds; }
    void SetCitingBeams(const std::vector<std::uint64_t>& ids) { citingBeamIds = ids; }

    // Packed record accessors.
    bool IsFoundationBeam() const;
    bool IsCouplingBeam() const;
    // The calculation's special end mode, in which a coupling beam's diagonal and bent bars
    // are handed out as bars. The record keeps no field for it: a beam is in it when its
    // notation or a span's in-situ note carries such bars.
    bool SpecialEndMode() const;
    std::uint8_t Kind() const { return notation.KindByte(); }
    int SpanCount() const { return static_cast<int>(spans.size()); }

    // Queries.
    bool GetProperty(int key, void* out) const override;
    int TopElevation() const;
    int TopElevationOffset() const;
    void GetName(std::wstring* out) const;
    // The number text (the prefix) and a blank when there is one, then the name.
    void GetFullName(std::wstring* out) const;
    void GetNumber(std::wstring* out) const;
    // The formwork edition's notation text (GetProperty's kBeamLabelText): the number, then
    // the notation's header, in place of what `out` held and in its storage.
    void WriteLabelText(std::wstring& out) const;
    using sys::ZrRebarOwner::SetNumber;
    void SetNumber(const std::wstring& text);
    // The number text (编号) the numbering commands give the beam.
    void SetNumberText(const std::wstring& text) { SetNumber(text); }
    // The lead text of the concentrated annotation, its first and larger line: the beam's
    // number, as the plan drawing shows it above the notation.
    void GetLeadText(std::wstring* out) const { GetNumber(out); }
    void SetLeadText(const std::wstring& text) { SetNumber(text); }
    int RebarCount() const { return static_cast<int>(rebarIds.size()); }

    // Property list and edits.
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    std::wstring KindText() const;
    std::wstring SpanCountText() const;
    std::wstring ConcreteGradeText() const;
    // which: 1 top, 2 bottom, 3 sides; anything else gives an empty text.
    std::wstring CoverText(int which) const;

    // Editing operations.
    static bool JoinSpans(ZrdFoucs* a, double positionA, ZrdFoucs* b, double positionB);
    void SplitSpanAt(const BeamLocation& location);
    static void MoveSpansToBeam(ZrdFoucs* from, ZrdFoucs* to, int k);
    void AlignSpanEdge(const sys::Point2d picked[2], const sys::Point2d target[2]);
    void ExtendEndsToMembers(const std::vector<SpanEndCandidate>& candidates);
    void SetSpanKind(int span, int kind);
    void ClearSpanMarks();
    void RefreshSpanMarks();
    bool CopySpansOut(std::vector<BeamSpanModel>* out) const;
    bool SetNotationText(const std::wstring& text);
    bool RefreshNotationFromTable(const LL_Table* table);
    void FormatNotation(std::wstring* out, bool newlineOnly) const;
    void MatchFrom(const ZrdFoucs* source, bool sameNameOnly, bool reversed);
    void CiteBeam(ZrdFoucs* source);
    void ReleaseCitations(sys::Transaction* transaction, bool alsoCiting);
    // Not const: the spans' outline caches may be built on the way.
    int LocatePoint(sys::Point2d* p, sys::Point2d* direction, BeamLocation* location, bool boxTest);
    void PlaceMark(const BeamLocation& location, int kind);
    bool TouchesSpanEnd(const sys::Point2d& p, const sys::Point2d line[2], double tolerance, int span) const;
    void ReferenceDirection(sys::Point2d* out) const;
    // The beam's axis direction for its layout: that of its first span's first segment, or for
    // a folded beam the direction with the longest total length; `out` is left as it is when
    // the beam has no segment.
    void AxisDirection(sys::Point2d* out) const { ReferenceDirection(out); }
    void MainDirection(sys::Point2d* start, sys::Point2d* direction) const;
    // The first point of the first span and the direction with the longest total length.
    void DominantDirection(sys::Point2d* start, sys::Point2d* direction) const { MainDirection(start, direction); }
    void TopFromStripFooting(sys::Transaction* transaction);
    void GetStirrupCovers(int* top, int* bottom, int* sides) const;
    void SetSpanStirrupZones(int span, float sketchY, std::vector<StirrupZone> zones, int zoneStart);
    void GetSpanSketchY(int span, int* out) const;
    void AddEditorRebar(int listKind, const std::vector<sys::Entity*>& entities,
                        sys::Transaction* transaction, sys::HandledObject* floorBlock);
    void CollectRowExtents(const BeamCalcContext* context, int side, std::vector<double>* out) const;
    void ResetSpanCaches();

    // Drawing and grips.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // What a floor's loop asks for before it draws a beam in the plan (a sys::DrawPrefetch): the
    // beam's lines past the first four and its spans, then the blocks the spans' plan reads.
    static void PrefetchDrawing(const sys::HandledObject& member, int renderMode, int step);
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    void SetTextField(int field, const wchar_t* text, int option) override;
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    sys::Grip* AddGrip(const sys::Point3d& point) override;

    // Rebar-owner operations.
    void OpenEditor() override;
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The beam's rebar ids (those of the beam it cites when it has none) whose entity lies in
    // the partition shown; all of them without a partition or for partition 0. The number
    // of ids added.
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const;
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    // ClearRebar, with the entities it lets go erased through the transaction (when there is
    // one), so that no bar stays in the floor without its beam.
    void EraseRebar(sys::Transaction* transaction);
    // The two halves of ComputeRebar. The calculation reads the prepared floor caches and the
    // settings and writes nothing but this beam's calculation state, so beams may be
    // calculated side by side; storing erases the old rebar and adds the new through the
    // transaction, one beam after another in the batch's order. `floorCaches` are the
    // prepared caches of the beam's floor, null for the module's; `rules` the batch's rules
    // (settings, floor record, host answers), null for the module's.
    void CalculateRebar(sys::PartitionObj* partitions, BeamCalcOutputs& outputs,
                        const FloorCalcCaches* floorCaches = nullptr, const BatchRules* rules = nullptr);
    void StoreRebar(sys::Transaction* transaction, BeamCalcOutputs& outputs);
    void GetLabel(std::wstring* out) const override;
    // Sets or clears bit 2 of the flags; always reports a change.
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return (flags & kFlagLocked) != 0; }
    int ConcreteGrade() const override;
    int SupportedEdits() const override;

    // Data, in declaration order of the model.

    // The slope lines of the last calculation; not stored.
    std::vector<SlopeLine> slopeLines;
    std::vector<DimensionLine> dimensionLines;
    std::uint8_t shapeMode = 0;
    notation::BeamNotation notation;
    std::wstring number;
    std::uint32_t leaderLength = kDefaultLeaderLength;
    std::uint8_t annotationSpan = 0;
    // Bit 0 the side, bits 1-7 the position along the span in percent.
    std::uint8_t annotationPosition = kDefaultAnnotationPosition;
    // 0 = the floor's default for the beam's family.
    std::uint8_t concreteGrade = 0;
    std::uint8_t flags = 0;
    std::vector<std::uint64_t> rebarIds;
    std::vector<BeamSpanModel> spans;
    // Stirrup covers of a foundation beam; 0 = default.
    std::uint8_t coverTop = 0;
    std::uint8_t coverBottom = 0;
    std::uint8_t coverSides = 0;
    std::uint64_t citedBeamId = 0;
    std::vector<std::uint64_t> citingBeamIds;

private:
    void ReadRecord(sys::ReadStream& stream);
    // The beam whose rebar ids stand for this one's: itself, or the beam it cites when it has
    // none of its own; null when a citation names no beam or the citations run in a circle.
    const ZrdFoucs* RebarSource() const;
};

} // namespace korvath
