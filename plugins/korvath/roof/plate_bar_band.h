// The bar bands of a roof plate: a line across one direction's bars, divided into zones of
// one spacing each. The zones' lengths and spacings are stored with the plate; their bar
// lines are working data laid again when missing.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/roof/roof_bar_line.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct PlateBarZone {
    std::uint16_t spacing = 0;
    int length = 0;
    std::vector<RoofBarLine> barLines;
};

struct PlateBarBand {
    sys::Point2d origin;
    int length = 0;
    std::vector<PlateBarZone> zones;

    void Write(sys::WriteStream& stream) const;
    // Replaces the zones (without bar lines); a record cut short throws with the band unchanged.
    void Read(sys::ReadStream& stream);
    void Assign(const PlateBarBand& other);
    bool Equals(const PlateBarBand& other) const;
};

} // namespace korvath
