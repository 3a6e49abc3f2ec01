// SlabBarRun (ZSteel::MySteel): one run of parallel slab bars that a bar group's calculation
// produces, one per region and bar line. It is no entity: the group owns its runs by value,
// draws them, stores them inside its own record, and hands them to the rebar list, where a
// run answers as a bar (grade, count, "@200", "&01A…" and its shape of hooks, length or
// pieces).
//
// Record (no version byte of its own): kind, P1, P3−P1, P2−P1, P4−P1 as float pairs, the
// level, the spec text ("C10@200"), start distance (16-bit), count (32-bit), both hook
// lists, the description, length step, lower level and bar selection (16-bit, signed) and
// the pieces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/gravik/bars/zsteel_segment.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace sys {
class PartitionObj;
class ReadStream;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace gravik {

class ZSteel;

class SlabBarRun final : public sys::ZrRebarBase {
public:
    SlabBarRun() = default;
    SlabBarRun(const ZSteel* owner, std::uint8_t kind, std::uint16_t count, sys::RebarSpacingSpec spec,
               std::uint8_t startDistance, const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
               const sys::Point2d& p4, double level, std::int32_t selection);
    SlabBarRun(const SlabBarRun&) = default;
    SlabBarRun& operator=(const SlabBarRun&) = default;
    SlabBarRun(SlabBarRun&&) = default;
    SlabBarRun& operator=(SlabBarRun&&) = default;
    ~SlabBarRun() = default;

    // The two hook lists and the length step; the text replaces the description when given.
    void SetEnds(std::vector<std::int32_t> start, std::vector<std::int32_t> end, std::int32_t step,
                 const std::wstring& label);
    void SetSegments(std::vector<BarPiece> list) { pieces = std::move(list); }
    void UpdateGeometry();
    bool IsEqual(const SlabBarRun& o) const;
    void Write(sys::WriteStream& s) const;
    // Throws the stream's "err" when the record ends early.
    void Read(sys::ReadStream& s, int version);
    // Whether the middle bar or one of its pieces lies in the partition the list shows; true
    // without partitions.
    bool IsInPartition(const sys::PartitionObj* partitions) const;
    void Draw(sys::WorldDraw* draw, int mode) const;
    // The selected bars as tubes in the colour already set.
    void DrawBars(sys::WorldDraw* draw) const;
    // The starts and ends of the drawn bars across the run.
    struct BarLine {
        sys::Point2d start, end;
        int index;
    };
    std::vector<BarLine> BarLines() const;

    // sys::ZrRebarBase
    std::uint64_t OwnerId() const override;
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    void CategoryText(std::wstring* text) const override;
    int Kind() const override { return 0; }
    // The list's shape slot carries no partition: the whole run.
    void DescribeShape(Perform* visitor, int, int) const override;
    bool ApplyListEdit(int, const wchar_t*) override { return false; }
    // The shape for the partition the list shows (the whole run without one, or with one that
    // shows them all): a run wholly in it that is shorter than the stock length loses its
    // joints for good; otherwise only the pieces in the partition are described, their cut
    // coupler ends marked.
    void DescribeShapeIn(Perform* visitor, int, int, const sys::PartitionObj* partitions) const override;

    std::int32_t lowerLevel = 0;
    const ZSteel* owner = nullptr;
    std::uint8_t kind = 0;
    sys::RebarSpacingSpec spec;
    sys::Point2d direction, p1, p2, p3, p4;
    std::uint16_t count = 0;
    std::uint8_t startDistance = 0;
    double level = 0;
    std::vector<std::int32_t> startHook, endHook;
    std::wstring description;
    std::int32_t selection = -1;
    std::vector<BarPiece> pieces;
    std::int32_t lengthStep = 0;
    // Derived by UpdateGeometry.
    std::int32_t spacing = 0;
    sys::Point2d spreadDirection, endEdgeDirection;
    bool uneven = false;
    double width = 0;
    float startStretch = 0, endStretch = 0;
};

// The run's shape nodes handed to the visitor's Polyline: hooks, the plain length, a range
// for bars of varying length, or the pieces with their joint labels.
void DescribeBarRun(const SlabBarRun& run, sys::ZrRebarBase::Perform* visitor);
// "搭" 0, "套" 1, "反" 2, "对" 3, "单" 4, "双" 5, "搭" otherwise, and the lap when above 0.
std::wstring JointLabelText(std::int32_t joint, std::int32_t lap);
// Sleeve −4 and reverse-thread sleeve −5 at an end inside the partition, −6 outside; 0 for
// every other joint.
std::int32_t CouplerEndMark(std::int32_t joint, bool inside);
// Element 0 of the hook list becomes the end mark (appended to an empty list).
void SetEndMark(std::vector<std::int32_t>& hook, std::int32_t joint, bool inside);

} // namespace gravik
