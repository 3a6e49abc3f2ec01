// StirrupSet: one run of equal closed stirrup hoops along a beam, repeated at one or more
// locations. It is the element of ZrdGroupRing and of the stirrup lists of the calculator
// and the beam rebar editor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class ReadStream;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace korvath {

struct StirrupZone;

// The values a new set takes besides its placement.
struct StirrupSetValues {
    RebarSpec spec;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t secondHeight = 0;
    sys::Point3d direction;
};

// {count, spacing in mm}: one entry of a span's stirrup description.
struct StirrupCount {
    int count = 0;
    int spacing = 0;
    bool operator==(const StirrupCount&) const = default;
};

class StirrupSet {
public:
    // The label field holds at most this many characters (a fixed field of 30 units).
    static constexpr std::size_t kLabelLength = 29;

    static constexpr std::uint32_t kLeftCantilever = 1;
    static constexpr std::uint32_t kRightCantilever = 2;
    static constexpr std::uint32_t kRising = 4;
    static constexpr std::uint32_t kSideBits = kLeftCantilever | kRightCantilever | kRising;

    StirrupSet() = default;
    StirrupSet(std::uint8_t kind, int spanIndex, std::int32_t base, const sys::Point3d& firstLocation,
               const StirrupSetValues& values);

    // 1 outer hoop, 0 inner hoop of a multi-leg stirrup.
    std::uint8_t kind = 0;
    // The span label ("1跨", "左挑", "右挑").
    std::wstring label;
    // Offset of position 0 along the span; a hoop's station is base + position.
    std::int32_t base = 0;
    // Ascending distances of the hoops from a location along the direction.
    std::vector<std::uint32_t> positions;
    std::int32_t spanIndex = 0;
    RebarSpec spec;
    std::uint32_t width = 0;
    std::uint32_t reserved = 0;
    std::uint32_t height = 0;
    // Bits 0-2 side bits (kLeftCantilever, kRightCantilever, kRising), bits 3-31 the second
    // height of a tapered set.
    std::uint32_t flags = 0;
    std::vector<sys::Point3d> locations;
    // Unit vector along the beam axis.
    sys::Point3d direction;

    std::uint32_t SecondHeight() const { return flags >> 3; }
    void SetSecondHeight(std::uint32_t value) { flags = (flags & kSideBits) | (value << 3); }
    bool IsTapered() const { return SecondHeight() != 0; }
    // ORs the bits in only when both the bits and the current flags are non-zero, so a set of
    // one height never gets cantilever bits.
    void AddSideFlags(std::uint32_t bits);
    void AddLocation(const sys::Point3d& location) { locations.push_back(location); }

    void Assign(const StirrupSet& other) { *this = other; }
    bool Equals(const StirrupSet& other) const;
    bool operator==(const StirrupSet& other) const { return Equals(other); }

    // Locations as points, the direction as a vector (not normalised again).
    void Transform(const sys::Matrix44& matrix);

    void Write(sys::WriteStream& stream) const;
    // `version` is the group record's: 0 has no base.
    void Read(sys::ReadStream& stream, int version);

    // Every hoop at every location, hanging from its location (rising with kRising).
    void Draw(sys::WorldDraw& sink) const;

    // Counts the stations of this set into the pieces of the span's zones.
    void ZoneCounts(const std::vector<StirrupZone>& zones, std::vector<StirrupCount>& entries) const;
    // The same into one entry per zone piece, adding to what the entries hold; pieces that
    // receive nothing stay at 0.
    void AddZoneCounts(const std::vector<StirrupZone>& zones, std::vector<StirrupCount>& entries) const;
};

} // namespace korvath
