/*
 * Stores a bar band as origin, length, zone count and then spacing and length per zone; Write and
 * Read must keep this same order. Bar lines are not part of the record.
 */
#include "plugins/korvath/roof/plate_bar_band.h"

#include <algorithm>
#include <climits>

#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// More zones than this are not read from a record (a band is a few metres long).
constexpr std::uint32_t kMaxZones = 1u << 16;

// A negative length is stored as 0; a plain cast would turn -1 into 4294967295.
std::uint32_t Unsigned(int value) {
    return static_cast<std::uint32_t>(std::max(value, 0));
}

// Values above INT_MAX are capped, so a length read back is not negative.
int Signed(std::uint32_t value) {
    return static_cast<int>(std::min<std::uint32_t>(value, INT_MAX));
}

} // namespace

void PlateBarBand::Write(sys::WriteStream& stream) const {
    stream.WritePoint2d(origin);
    stream.WriteVarUInt(Unsigned(length));
    // Read refuses more than kMaxZones, so the count is cut here to keep the record readable;
    // zones beyond it are not stored.
    const std::size_t count = std::min<std::size_t>(zones.size(), kMaxZones);
    stream.WriteVarUInt(static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        stream.WriteUInt16(zones[i].spacing);
        stream.WriteVarUInt(Unsigned(zones[i].length));
    }
}

void PlateBarBand::Read(sys::ReadStream& stream) {
    const sys::Point2d at = stream.ReadPoint2d();
    const int bandLength = Signed(stream.ReadVarUInt());
    const std::uint32_t count = stream.ReadVarUInt();
    if (count > kMaxZones) throw "err";
    // Gathered in locals and put into the band after the last read, so an exception on the way
    // leaves its members alone.
    std::vector<PlateBarZone> read;
    for (std::uint32_t i = 0; i < count; ++i) {
        PlateBarZone zone;
        zone.spacing = stream.ReadUInt16();
        zone.length = Signed(stream.ReadVarUInt());
        read.push_back(std::move(zone));
    }
    origin = at;
    length = bandLength;
    zones = std::move(read);
}

// Copies the zones with their bar lines, unlike Read, which leaves those empty.
void PlateBarBand::Assign(const PlateBarBand& other) {
    if (&other == this) return;
    origin = other.origin;
    length = other.length;
    zones = other.zones;
}

// Bar lines are not compared: a band whose lines are laid equals the same band without them.
bool PlateBarBand::Equals(const PlateBarBand& other) const {
    if (&other == this) return true;
    if (origin.x != other.origin.x || origin.y != other.origin.y || length != other.length ||
        zones.size() != other.zones.size())
        return false;
    for (std::size_t i = 0; i < zones.size(); ++i)
        if (zones[i].spacing != other.zones[i].spacing || zones[i].length != other.zones[i].length) return false;
    return true;
}

} // namespace korvath
