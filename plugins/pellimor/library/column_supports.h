// What a new column stands on: its bottom is set from the foundation members under its
// centre (on its own floor, else on the floor below), else from the column it stands on in
// the floor below; with neither its bottom stays and the foundation is assumed.
//
// Not here yet (later work on the column's foundations and rebar): the footing parts under
// the column, the members above that would set its top, and the layout of its bars with
// the first stub chosen in the placement panel.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/library/column_settling.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class CZhuGouJian;

class ColumnSupports {
public:
    // Reads the floor's bottom elevation and the columns of the floor below once, for a run
    // of placements on the floor.
    explicit ColumnSupports(std::uint64_t floorId);

    // Sets the column's bottom offset and what it stands on (its foundation thickness
    // field: the supports' depth, 1 on a column, -500 assumed).
    void Settle(CZhuGouJian& column) const;

    // The top offset of the first column below whose outline the outline touches; false
    // when none does.
    bool ColumnBelow(const std::vector<sys::PolyVertex>& outline, const sys::Bound2d& box, std::int32_t& top) const;

private:
    struct Below {
        std::vector<sys::PolyVertex> outline;
        std::int32_t topOffset;
    };
    // The members under the new columns do not change while they are placed: looked up from
    // the run's plan cells, not by walking the floor for every column.
    CalculationRunScope run_;
    std::uint64_t floorId_;
    std::uint64_t floorBelowId_ = 0;
    sys::Matrix44 toFloorBelow_;
    std::int32_t floorBottom_ = 0;
    std::vector<Below> below_;
    ColumnPlanIndex belowIndex_;
};

} // namespace pellimor
