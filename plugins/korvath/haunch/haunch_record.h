// HaunchRecord: what a horizontal haunch (水平加腋, class "ZrdSPJY") stores in the model file:
// its number, grade state, depth, top, anchorage, bar texts, outline, pieces and its bars by
// value, in record version 4 (versions 0 to 3 read). The member ZrdSPJY reads and writes
// itself through it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/haunch/jy_rebar.h"
#include "plugins/korvath/haunch/jy_ring_rebar.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct HaunchVertex {
    sys::Point2d point;
    // The edge to the next vertex lies along a support.
    std::uint8_t onSupport = 0;
};

struct HaunchRecord {
    static constexpr std::uint8_t kVersion = 4;

    std::uint8_t layer = 0;
    std::wstring number;
    // Bit 0 locked; bits 1-6 the typed concrete grade (grade x 2); bit 7 never set here.
    std::uint8_t state = 0;
    std::uint64_t gradeSupport = 0;
    std::uint16_t height = 0;
    std::int32_t topOffset = 0;
    std::wstring anchorage = L"Lae";
    // Bit 0 hook anchorage, bit 1 ring distribution, bit 2 spacing form, bits 3-7 second row.
    std::uint8_t barFlags = 0;
    sys::RebarSpacingSpec distributionBar;
    std::vector<sys::RebarSpacingSpec> mainBars;
    std::vector<sys::Point2d> outline;
    std::vector<std::vector<HaunchVertex>> pieces;
    std::vector<JYRebar> bars;
    std::vector<JYRingRebar> ringBars;
    sys::Point2d labelPosition;
    // The low 24 bits (RGB) of the entity's colour word.
    std::uint32_t colour = 0;
    // The handle the bar records take as their owner.
    std::uint64_t ownerId = 0;

    void Write(sys::WriteStream* stream) const;
    // Reads a whole record or throws the stream's "err" (also for a version above 4) and
    // leaves this one as it was.
    void Read(sys::ReadStream* stream);

    // The centre of the pieces' bounds, or of the outline's without pieces.
    sys::Point2d PieceBoundsCentre() const;
};

} // namespace korvath
