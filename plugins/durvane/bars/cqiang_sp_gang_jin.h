// CQiang_SPGangJin: the entity of one wall horizontal bar (水平筋) of a wall member: a group of
// equal bars in runs, each run a plan path followed by one bar per level, with bent legs and
// end symbols at both ends, splice joints along the path, grade, diameter and spacing, a
// notation text and the dowel flag.
//
// Record (version 8; var is the signed var-int, varu the unsigned one):
//   byte 8 | uint64 owner | spec diameter byte | spec word (2 bytes) | byte dowel |
//   name (counted UTF-8) | start bends: var n, n x {var length, var angle} | end bends |
//   byte start symbol | byte end symbol | joints: var n, n x {var segment, var lap,
//   var kind, var position} | byte hasBulges | byte hasMarks (both from the first run) |
//   varu runs, per run: byte kind, varu vertices, per vertex x, y (doubles), bulge (double,
//   with hasBulges), mark (var, with hasMarks), varu levels, per level var
// Versions 7 lack the end symbols; versions 0 to 6 keep the older layout (see Read), and
// below 8 the end symbols follow the owner wall's hook style.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "plugins/durvane/bars/wall_bar.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace durvane {

class CQiangGouJian;

class CQiang_SPGangJin final : public WallBar {
public:
    static constexpr int kVersion = 8;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CQiang_SPGangJin();
    // A bar of the wall ownerId whose notation text is "水平筋@<spacing>".
    CQiang_SPGangJin(std::uint64_t ownerId, unsigned spacing);

    // ---- sys::HandledObject ----
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    // ---- sys::Entity ----
    // The bar bodies of every run at every level (horzbars/horizontal_bar_drawing.cpp).
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;

    // ---- sys::ZrRebarBase ----
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // The bars of all runs divided by the leading-length groups (LeadLengthCount, written to
    // groups), plus a positive merge count.
    int GetCount(std::uint16_t* groups, int) const override;
    void AppendDescription(std::wstring* text) const override;
    // The sketch and the cell edits of the rebar list; they live with the horizontal bars'
    // calculation (horzbars/horizontal_bar_shape.cpp, horzbars/horizontal_bar_list_edit.cpp).
    void DescribeShape(Perform* visitor, int width, int height) const override;
    bool ApplyEdit(int code, const wchar_t* text) override;
    // The list of one partition: CountInPartition and DescribeShapeInPartition; none, or a
    // partition that selects every partition (0), answers for the whole bar.
    int GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const override;
    void DescribeShapeIn(Perform* visitor, int width, int height,
                         const sys::PartitionObj* partitions) const override;

    // ---- WallBar ----
    bool IsDowel() const override { return isDowel; }
    bool LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const override;

    // ---- runs ----
    std::int64_t RunCount() const { return static_cast<std::int64_t>(runs.size()); }
    std::int64_t RunVertexCount(int i) const { return static_cast<std::int64_t>(runs[static_cast<std::size_t>(i)].path.size()); }
    std::int64_t RunIndexCount(int i) const { return static_cast<std::int64_t>(runs[static_cast<std::size_t>(i)].levels.size()); }
    // The bar's own lists, valid until the list of runs changes.
    QiangBarPath& RunPath(int i) { return runs[static_cast<std::size_t>(i)].path; }
    std::vector<std::int32_t>& RunIndices(int i) { return runs[static_cast<std::size_t>(i)].levels; }
    std::uint8_t& RunKind(int i) { return runs[static_cast<std::size_t>(i)].kind; }

    // Per run the ends of its single bars between joints: its first point, then per joint
    // that splits it (position not 0) where the bar before ends and where the next begins,
    // then its last point. Joints name edges of every run's own path.
    void SplitAtJoints(std::vector<std::vector<sys::Point2d>>& out) const;
    // The chord lengths of run i's path, the running sum truncated after each edge.
    std::int32_t RunChordLength(int i) const;
    // The number of bars of the leading length when the runs differ in length; 1 otherwise.
    int LeadLengthCount() const;
    // As GetCount, counting only the runs one of whose single bars lies in the partition that
    // the partitions have selected (not divided by the groups).
    int CountInPartition(std::uint16_t* groups, const sys::PartitionObj& partitions) const;
    // ---- comparing, merging and continuing bars (horzbars/horizontal_bar_joining.cpp) ----
    // The two bars are bars of one kind (same spec, bends, joints and end symbols, the paths
    // alike, or with samePlace within 10 mm of each other), in either direction; with
    // samePlace the other bar's run 0 takes the orientation found while it still has code 1.
    bool CanJoinWith(CQiang_SPGangJin& other, bool samePlace) const;
    // The single-run twin of CanJoinWith for the edit form's merge: end symbols compared
    // exactly and the first edges parallel. 1 or 0.
    int CanMergeWith(const CQiang_SPGangJin& other) const;
    // Takes over the other bar's runs: only its levels when it is one run on this bar's last.
    void AppendRunsOf(const CQiang_SPGangJin& other);
    // Continues this bar by the other, which starts where this one's last edge ends, with a
    // joint at the junction.
    void ExtendWith(const CQiang_SPGangJin& other, const CQiangGouJian& wall);
    // Joint `index` gets the kind and the lap; the far end of its overlap stays in place.
    void SetJoint(int kind, int lapLength, int index);
    // The bar's attributes without its runs, into target (a new bar for null). A bar that
    // cannot be made throws "err", as a target of another kind does: the callers use it at once.
    sys::HandledObject* CopyAttributesTo(sys::HandledObject* target) const;
    // The segment of the wall that holds one of this bar's runs (its path, at least two
    // vertices), or -1: the segment outlines are those of the wall the database holds under
    // the wall's handle (the wall itself when it holds none).
    int SegmentIndex(const QiangBarPath& run, const CQiangGouJian& wall) const;

    sys::RebarSpacingSpec spec;
    std::vector<QiangBarBend> startBends;
    std::vector<QiangBarBend> endBends;
    std::int8_t startJoint = 0; // end symbols: 0 plain, 1-3 hooks, 4 套, 5 反套, 6 丝, 7 反丝, 10 对, 20 搭
    std::int8_t endJoint = 0;
    std::vector<QiangBarJoint> joints;
    bool isDowel = false;
    std::wstring name;
    // Set by the owner wall's rebar collection: -1 merged into another bar, positive the bars
    // of other bars merged into this one. Never stored, copied or compared.
    mutable std::int32_t mergedCount = 0;
    std::vector<QiangBarRun> runs;

private:
    void ReadCurrent(sys::ReadStream& s, int version);
    void ReadOld(sys::ReadStream& s, int version);
};

// The horizontal-bar hook style (弯钩方式) of the wall with that id in the open database, or -1
// when there is no such wall.
int WallHookStyleOf(std::uint64_t wallId);

} // namespace durvane
