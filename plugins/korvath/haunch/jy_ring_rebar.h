// JYRingRebar: the ring distribution bars of a haunch, closed rings of one spec spaced along
// straight runs, their widths changing linearly from the first ring to the last; held by
// value in the haunch's record. Here the stored record.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct JYRingRebar {
    std::uint64_t ownerId = 0;
    sys::RebarSpacingSpec spec;
    std::uint16_t leftWidth = 0;
    std::uint16_t rightWidth = 0;
    std::uint16_t height = 0;
    std::int16_t leftWidthChange = 0;
    std::int16_t rightWidthChange = 0;
    std::int32_t top = 0;
    std::vector<sys::Segment2d> runs;

    // Rings on one run: 1 on a run shorter than the spacing less 1, else the run's length
    // (whole millimetres) plus 1 over the spacing, plus one.
    int RingCount() const;

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream, std::uint64_t owner);
};

} // namespace korvath
