// ZrdSPJY: the horizontal haunch (水平加腋), a plan polygon at a beam-column joint where the
// beam widens sideways. It keeps its outline, the pieces left once its supports are cut away,
// its typed depth, top, grade, anchorage and bar texts, and owns its bars by value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/common/solid_model.h"
#include "plugins/korvath/haunch/haunch_record.h"
#include "plugins/korvath/haunch/haunch_support.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class PartitionObj;
}

namespace korvath {

// One run of bars along a piece's free edges: from the vertex after a support edge to the next
// vertex on a support, or, once joined through a column, on to a vertex of another run. Both
// vertex indexes -1: a closed run round a piece without support edges.
struct HaunchBarRun {
    int startPiece = 0;
    int endPiece = 0;
    int startVertex = -1;
    int endVertex = -1;
    bool IsClosed() const { return startVertex < 0 && endVertex < 0; }
};

class ZrdSPJY : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;

    // The preview while the outline's points are picked (zrd_spjy_jig.h).
    class ZrdSPJYJig;

    static constexpr std::uint8_t kHookBit = 0x01;
    static constexpr std::uint8_t kRingBit = 0x02;
    static constexpr std::uint8_t kSpacingFormBit = 0x04;
    static constexpr int kMinHeight = 100;
    static constexpr int kMaxHeight = 20000;

    // Not stored: the pieces as plain outlines, rebuilt on demand.
    std::vector<std::vector<sys::Point2d>> pieceOutlines;
    // Counter-clockwise, floor plan mm.
    std::vector<sys::Point2d> outline;
    std::vector<std::vector<HaunchVertex>> pieces;
    std::vector<JYRebar> bars;
    std::vector<JYRingRebar> ringBars;
    std::wstring number;
    std::int32_t topOffset = 0;
    sys::RebarSpacingSpec distributionBar;
    std::vector<sys::RebarSpacingSpec> mainBars;
    std::uint16_t height = 0;
    std::uint8_t barFlags = 0;
    sys::Point2d labelPosition;
    std::wstring anchorage = L"Lae";
    // Bit 0 locked; bits 1-6 the typed grade x 2; bit 7 never set here.
    std::uint8_t state = 0;
    std::uint64_t gradeSupport = 0;
    // Not stored: the hatch drawn while locked, the prisms of the 3D views and those the
    // formwork sinks take; each built by the first draw after a change.
    sys::PatternFill lockMark;
    std::vector<SolidModel> solidCache;
    std::vector<SolidModel> formworkCache;

    // Solid models of the haunch.
    static constexpr int kSolidKind = 11;

    ZrdSPJY();
    ~ZrdSPJY() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short (or of a later version) throws the stream's "err" and leaves the
    // haunch as it was.
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override;
    bool GetProperty(int key, void* out) const override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    // Plan: the pieces filled and outlined, the number while names are shown and the hatch
    // while locked; 3D: the prisms of the pieces, trimmed by slabs and rafts for the formwork
    // sinks, and the bars in the bar view.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // What a floor's loop asks for before it draws a haunch in the plan (a sys::DrawPrefetch):
    // its piece outlines' array and its last lines, then each outline's points.
    static void PrefetchDrawing(const sys::HandledObject& member, int renderMode, int step);
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    // Vertex i at index 2i + 2; the number at index 1 while the names are shown.
    void GetGrips(sys::GripArray* grips) override;
    // Ignored while locked. A vertex released finds the supports again.
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;

    // Unless locked: the bars from the pieces, after the supports are found again (the
    // support cache is emptied when the batch stamp changes).
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // The bar paths of the pieces' free edges at the cover (plus 6 in ring mode); with
    // ringPaths, also the paths at the cover, the cover then being the project's.
    std::vector<std::vector<sys::Point2d>> BuildBarRuns(std::vector<std::vector<sys::Point2d>>* ringPaths,
                                                        int* cover, bool ringMode) const;
    // As above, with the runs of the paths: runs that meet at a column and line up across
    // it are joined into one run and one path; unjoined, when asked for, are the runs before
    // joining, one per ring path.
    std::vector<std::vector<sys::Point2d>> BuildBarRuns(std::vector<HaunchBarRun>* runs,
                                                        std::vector<HaunchBarRun>* unjoined,
                                                        std::vector<std::vector<sys::Point2d>>* ringPaths,
                                                        int* cover, bool ringMode) const;
    // The point of a run's start or end vertex.
    sys::Point2d RunVertex(const HaunchBarRun& run, bool atStart) const;
    // Anchors both ends of every open run's path into the beam or column at that end.
    void AnchorRunEnds(std::vector<HaunchSupport*>& supports, const std::vector<HaunchBarRun>& runs,
                       std::vector<std::vector<sys::Point2d>>& paths, sys::GradeDiameter spec) const;
    // The anchorage expression (la, lae and d the variables) evaluated for the bar: mm,
    // truncated; 0 when it does not evaluate.
    int AnchorageLength(sys::GradeDiameter spec, bool foundationBeam, int concreteGrade) const;
    void AddMainBars(int z, sys::GradeDiameter spec, const std::vector<std::vector<sys::Point2d>>& paths,
                     int count, int spread);

    // Every bar and then every ring, each labelled with the number; the bars stay owned by
    // the haunch. Answers how many were handed over.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // As CollectRebar, nothing when the partition places the haunch outside its current part.
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition);
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return (state & 0x01) != 0; }
    int ConcreteGrade() const override;
    int IsCalcExcluded() const override { return 0; }
    int SupportedEdits() const override { return kEditNumber; }
    // A group is numbered in plan order: by rows when the first two differ less in y than in
    // x, else by columns.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;

    void GetOutline(std::vector<sys::Point2d>* out) const { *out = outline; }
    void ClearOutline() {
        outline.clear();
        DropCaches();
    }
    // Stored counter-clockwise: a clockwise polygon is reversed.
    void SetOutline(const std::vector<sys::Point2d>& points);
    void GetPieceOutlines(std::vector<std::vector<sys::Point2d>>* out) const;
    sys::Bound2d PieceBounds() const;
    void ResetLabelPosition();
    void SetFromForm(const std::wstring& numberText, const std::wstring& mainBarsText,
                     const std::wstring& distributionText);

    // Whether the partition places the haunch (by its outline's area centroid) in its current
    // part; always without a partition.
    bool InCurrentPartition(const sys::PartitionObj* partition) const;
    sys::Point2d ReferencePoint() const;

    bool HasHookAnchorage() const { return (barFlags & kHookBit) != 0; }
    bool IsRingDistribution() const { return (barFlags & kRingBit) != 0; }
    bool IsSpacingForm() const { return (barFlags & kSpacingFormBit) != 0; }
    int SecondRowStart() const { return barFlags >> 3; }
    void SetSecondRowStart(int n);

    int ResolveConcreteGrade(bool* fromSupport) const;
    std::wstring FormatConcreteGrade() const;
    std::wstring FormatAnchorage() const;
    std::wstring FormatMainBars() const;
    void SetMainBarsText(const std::wstring& text);
    std::wstring FormatDistributionBar() const;

    // Cuts the haunch by the beams and columns found near it (false, nothing changed, when
    // no column is near). With supports, the records that marked a piece edge are listed and
    // top, depth and distribution kind stay; without, the beams give them.
    bool FindSupports(std::vector<HaunchSupport*>* supports);

    // The caches that a change of the geometry or the lock makes stale.
    void DropCaches();
    // One prism per piece between the haunch's top and bottom.
    void BuildSolidCache();
    // The prisms less the slabs and rafts the haunch meets; none when it cannot be cut.
    void BuildFormworkCache();
    // The support records of one floor's members that meet the haunch's outline bounds.
    void CollectFloorSupports(std::uint64_t floorId, int floorTop, bool thisFloor, unsigned kindMask,
                              std::vector<HaunchSupport>& out) const;

private:
    HaunchRecord ToRecord() const;
};

} // namespace korvath
