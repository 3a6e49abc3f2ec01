// The bar rows of one wall segment across its thickness: each row's line, pulled back by the
// end cover at free ends and carried through a support to its far face less a gap, and the
// points where each row enters the segment's end supports.
#pragma once

#include <array>
#include <cstdint>

#include "plugins/durvane/vertbars/segment_end_conditions.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

class CQiangGouJian;

inline constexpr int kMaxBarRows = 9;

struct WallRowLine {
    sys::PolyVertex cutStart;  // where the row's bar begins
    sys::PolyVertex cutEnd;    // where it ends
    sys::PolyVertex lineStart; // arc rows: the row arc's start after the pull-back, with its bulge
    sys::PolyVertex lineEnd;
};

struct WallRowTable {
    std::array<WallRowLine, kMaxBarRows> rows{};
    std::array<std::int32_t, kMaxBarRows> startType{};
    std::array<std::int32_t, kMaxBarRows> endType{};
    std::int32_t thickness = 0;
    std::int32_t rowCount = 0;
    std::int32_t mode = 1; // the wall's hook style
    std::uint64_t ownerId = 0;

    WallRowTable() = default;
    WallRowTable(std::int32_t t, std::int32_t n, std::int32_t hookMode, std::uint64_t owner)
        : thickness(t), rowCount(n), mode(hookMode), ownerId(owner) {}
};

// The signed distance of row j from the wall axis, towards the left of the segment's
// direction: row 0 lies t/2 - inner to the right, row n - 1 t/2 - outer to the left. A row
// count below 2 has no spacing between rows and answers 0.
double WallRowOffset(int thickness, int rowCount, int row, const CQiangGouJian& wall);

// Fills the rows of the segment from v0 (its bulge describes the segment) to v1 and the rows'
// entry points and support edges in both ends. Nothing is written for a row count below 2 or
// above 9.
void BuildSegmentRows(WallRowTable& rows, WallEndPair& ends, int thickness, int rowCount, int mode,
                      const sys::PolyVertex& v0, const sys::Point2d& v1, const CQiangGouJian& wall);

} // namespace durvane
