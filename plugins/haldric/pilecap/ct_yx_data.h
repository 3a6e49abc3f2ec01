// CT_YX_Data: the parameter record of the irregular pile cap: thickness, the hook formulas
// and bar specs of its bottom and top meshes, and its plan outline (closed implicitly,
// counter-clockwise, its first edge giving the bar directions).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace haldric {

struct CT_YX_Data {
    CT_YX_Data();

    void Write(sys::WriteStream* s) const;
    // A version above 3, a negative vertex count, or a record cut short throws "err" and
    // leaves the record as it was; a record before version 3 keeps the top fields it had.
    void Read(sys::ReadStream* s);
    // The outline moved inwards by cover: each vertex at cover from both of its edges; a
    // vertex where the outline folds back on itself gives none.
    std::vector<sys::Point2d> InsetOutline(double cover) const;
    bool operator==(const CT_YX_Data& o) const;

    std::int32_t height = 500;
    std::wstring bottomHook = L"10d";
    sys::RebarSpacingSpec bottomBarsX;
    sys::RebarSpacingSpec bottomBarsY;
    std::wstring topHook = L"10d";
    sys::RebarSpacingSpec topBarsX; // spacing 0: no such bars
    sys::RebarSpacingSpec topBarsY;
    std::vector<sys::Point2d> outline;
};

// Positive shoelace sum.
bool IsOutlineCounterClockwise(const std::vector<sys::Point2d>& outline);
// How caps of old files (before version 4) and mirrored caps are turned counter-clockwise: a clockwise outline
// is reversed and, with three vertices or more, its last vertex moved to the front twice, so
// p0, p1, …, p(n−1) becomes p1, p0, p(n−1), …, p2 with the same first edge.
void OrientOldOutline(std::vector<sys::Point2d>& outline);

} // namespace haldric
