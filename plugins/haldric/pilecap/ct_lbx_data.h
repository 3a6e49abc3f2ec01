// CT_LBX_Data: the parameter record of the hexagonal pile cap: a hexagon with two parallel
// edges of edgeLength, acrossFlats apart, in the cap's local frame with P0 at the origin.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace haldric {

struct CT_LBX_Data {
    CT_LBX_Data();

    void AssignValues(const CT_LBX_Data& source) { *this = source; }
    // Counter-clockwise from P0 (0, 0): (W, 0), (W + s, h), (W, A), (0, A), (−s, h), with
    // h = A / 2 and s = h / 1.732, each truncated.
    void Outline(sys::Point2d vertices[6]) const;
    void Write(sys::WriteStream* s) const;
    // A version above 2, or a record cut short, throws "err" and leaves the record as it was.
    void Read(sys::ReadStream* s);
    bool operator==(const CT_LBX_Data& o) const;

    std::int32_t height = 500;
    std::wstring bottomHook = L"10d";
    std::int32_t acrossFlats = 2600;
    std::int32_t edgeLength = 1500;
    sys::RebarSpacingSpec bottomBarsX; // X向
    sys::RebarSpacingSpec bottomBarsY; // Y向
};

} // namespace haldric
