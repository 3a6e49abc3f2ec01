// sys::RebarRow: one row of bars that the user added by hand to a member's rebar list,
// with its stored record (format at the top of rebar_row.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace sys {

class MemoryStream;

class RebarRow {
public:
    // The vertex record stores at most this many text characters.
    static constexpr int kTextLength = 5;

    GradeDiameter gradeDiameter;
    std::int32_t count = 0; // number of bars
    std::wstring name;
    std::vector<RebarShapeVertex> shape; // in drawing order

    // Writes the record. The first and last vertices and every vertex with a bulge always
    // carry coordinates, so their joint-point bit is cleared in the row itself.
    void Write(MemoryStream& stream);
    // Replaces the row with the record read; throws "err" when the data runs out or is
    // malformed (a text of more than five characters, a vertex count beyond the data). The
    // row is unchanged when it throws.
    void Read(MemoryStream& stream);
};

} // namespace sys
