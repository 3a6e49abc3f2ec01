// The bottom mesh of a hexagonal cap in plan: the hexagon shrunk about its centre by the
// project's cover c, the rows of its X and Y bars laid symmetrically about the middle at
// their spacings, and each bar's two ends where its row meets the shrunk outline. Points are
// in the inset frame (its P0 at the origin); the inset frame's origin lies at (k, c) of the
// cap's own frame.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/haldric/pilecap/ct_lbx_data.h"
#include "plugins/haldric/pilecap/outline_bar_ends.h"
#include "tolvek/sys/geometry/point2d.h"

namespace haldric {

struct HexagonBottomMesh {
    double k = 0;                // c × W / A: how far the cover moves the apex edges along x
    sys::Point2d inset[6];       // the shrunk outline
    sys::Point2d origin;         // the rows' middle o
    std::vector<sys::Point2d> xRows, yRows;
    std::vector<PlanBar> xBars, yBars;
};

// Rows of bars spaced by spacing about 0 up to ±limit: a row that falls within half a spacing
// beyond a limit is pulled in to 2 mm inside it, rows further out are dropped. None for a
// spacing that is not above 0 (a record read from a file may carry one).
std::vector<int> SymmetricRows(std::int64_t count, int spacing, int limit);

HexagonBottomMesh LayHexagonBottomMesh(const CT_LBX_Data& record, int cover);

} // namespace haldric
