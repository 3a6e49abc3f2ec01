// JYRingRebar: the ring distribution bars of a haunch, closed rings of one spec spaced along
// straight runs, their widths changing linearly from the first ring to the last; held by
// value in the haunch's record; the rebar list reads it through its rebar interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace sys {
class ReadStream;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace korvath {

// The extent of one ring's cross-section to the left and to the right of its run (mm).
struct RingSlice {
    std::int32_t left = 0;
    std::int32_t right = 0;
};

struct JYRingRebar final : public sys::ZrRebarBase {
    std::uint64_t ownerId = 0;
    sys::RebarSpacingSpec spec;
    std::uint16_t leftWidth = 0;
    std::uint16_t rightWidth = 0;
    std::uint16_t height = 0;
    std::int16_t leftWidthChange = 0;
    std::int16_t rightWidthChange = 0;
    std::int32_t top = 0;
    std::vector<sys::Segment2d> runs;
    // The owning haunch's number, set just before the rings go to a rebar list; not stored.
    std::wstring label;

    JYRingRebar() = default;
    JYRingRebar(const JYRingRebar&) = default;
    JYRingRebar(JYRingRebar&&) = default;
    JYRingRebar& operator=(const JYRingRebar&) = default;
    JYRingRebar& operator=(JYRingRebar&&) = default;
    ~JYRingRebar() = default;
    // The rings of a run of slices: the first slice's widths, the last's changes, and one run
    // from the start along the direction over the slices' spacings (0.45 of one for a single
    // slice).
    JYRingRebar(std::uint64_t owner, sys::RebarSpacingSpec ringSpec, int ringTop, int ringHeight,
                const sys::Point2d& start, const sys::Point2d& direction, const std::vector<RingSlice>& slices);

    // Takes one more run from start to end when its slices start and change as this one's
    // (within 5 mm) and it is as long (within 5 mm); the slices are then emptied.
    bool TryMerge(const sys::Point2d& start, const sys::Point2d& end, std::vector<RingSlice>& slices);

    // The rebar interface.
    std::uint64_t OwnerId() const override { return ownerId; }
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // Rings on one run; the multiplier is the number of runs.
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    void CategoryText(std::wstring* text) const override;
    int Kind() const override { return 1; }
    // A stirrup of the rings' height, the first and the last width rounded to ten.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    bool ApplyListEdit(int, const wchar_t*) override { return false; }

    // Rings on one run: 1 on a run shorter than the spacing less 1, else the run's length
    // (whole millimetres) plus 1 over the spacing, plus one.
    int RingCount() const;

    // The bars as tubes in the 3D bar view (render mode 3); red with bit 1 of the flags.
    void Draw(sys::WorldDraw* draw, int flags) const;

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream, std::uint64_t owner);
};

} // namespace korvath
