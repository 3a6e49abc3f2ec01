// What a new column stands on and what caps it. Its bottom is set from the foundation
// members under its centre (on its own floor, else on the floor below), else from the column
// it stands on in the floor below, else from the footing part under it; with none of them its
// bottom stays and the foundation is assumed. Its top follows the first roof over it.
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
    // Reads the floor's elevations and the columns of the floor below once, for a run of
    // placements on the floor.
    explicit ColumnSupports(std::uint64_t floorId);

    // Sets the column's bottom offset and what it stands on (its foundation thickness
    // field: the supports' depth, 1 on a column, 2 in a footing part, -500 assumed), then its
    // top from a roof over it.
    void Settle(CZhuGouJian& column) const;

    // The top offset of the first column below whose outline the outline touches; false
    // when none does.
    bool ColumnBelow(const std::vector<sys::PolyVertex>& outline, const sys::Bound2d& box, std::int32_t& top) const;

private:
    struct Below {
        std::vector<sys::PolyVertex> outline;
        std::int32_t topOffset;
    };
    // The bottom from a footing part when nothing else carries the column.
    void SettleInFooting(CZhuGouJian& column, const sys::Bound2d& box) const;
    void SettleTop(CZhuGouJian& column, const sys::Point2d& centre) const;

    // The members under the new columns do not change while they are placed: looked up from
    // the run's plan cells, not by walking the floor for every column.
    CalculationRunScope run_;
    std::uint64_t floorId_;
    std::uint64_t floorBelowId_ = 0;
    sys::Matrix44 toFloorBelow_;
    std::int32_t floorBottom_ = 0;
    std::int32_t storeyHeight_ = 0;
    std::vector<Below> below_;
    ColumnPlanIndex belowIndex_;
};

} // namespace pellimor
