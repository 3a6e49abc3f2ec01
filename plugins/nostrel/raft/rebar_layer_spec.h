// A bar notation tagged with the layer it belongs to (X 1, Y 2, XY 3, S 4, F 8; the pit
// mouth's X 16, Y 32, XY 48 and K 64), as the pits and piers store their bar layers.
#pragma once

#include <cstdint>

#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace nostrel {

struct RebarLayerSpec {
    std::uint8_t code = 0;
    sys::RebarAltSpacingSpec spec;

    bool Equals(const RebarLayerSpec& other) const {
        return code == other.code && spec.diameterByte == other.spec.diameterByte &&
               spec.secondDiameterByte == other.spec.secondDiameterByte && spec.word == other.spec.word;
    }
    bool SameLayer(const RebarLayerSpec& other) const { return code == other.code; }
    bool operator==(const RebarLayerSpec& other) const { return Equals(other); }

    // Code, diameter, second diameter, grade and spacing word: 5 bytes.
    void Write(sys::WriteStream& s) const;
    // Members' records before version 4 used other codes, which are mapped onto the current
    // ones.
    void Read(sys::ReadStream& s, int memberVersion);
};

} // namespace nostrel
