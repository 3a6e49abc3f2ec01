// The members of a floor by plan boxes in cells of 2000 mm: what meets a box within the
// 20 mm margin, across cell edges, and the boxes that are near every lookup.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/plan_box_grid.h"

namespace pellimor {
namespace {

sys::Bound2d GridBox(double x0, double y0, double x1, double y1) {
    return sys::Bound2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
}

TEST(PlanBoxGrid, WhatMeetsABoxWithinTheMarginEachOnceInTheOrderAdded) {
    PlanBoxGrid grid;
    grid.Add(1, GridBox(0, 0, 100, 100));
    grid.Add(2, GridBox(1990, 0, 2010, 100));    // over the cell edge at x = 2000
    grid.Add(3, GridBox(5000, 5000, 5100, 5100));
    grid.Add(4, sys::Bound2d());                  // empty: near everything
    grid.Add(5, GridBox(0, 0, 200000, 100));      // 100 cells wide: near everything
    grid.Add(6, GridBox(120, 0, 130, 10));        // 20 mm right of box 1
    grid.Add(7, GridBox(2005, 500, 2010, 510));   // in cell 1 only, 5 mm past its edge
    struct Case {
        const char* what;
        sys::Bound2d box;
        std::vector<std::uint64_t> expected;
    };
    const Case cases[] = {
        // Box 1 ends at 100 >= 105 - 20, box 6 starts at 120 <= 110 + 20.
        {"between two boxes", GridBox(105, 0, 110, 10), {1, 4, 5, 6}},
        // Box 2 starts at 1990: 20 mm from 1970 meets, 20.1 mm does not.
        {"just within the margin", GridBox(1900, 0, 1970, 10), {2, 4, 5}},
        {"just beyond it", GridBox(1900, 0, 1969.9, 10), {4, 5}},
        // In cell 0, 20 mm from box 7 in cell 1: found although box 7 lies in cell 1 alone.
        {"across the cell edge", GridBox(1980, 500, 1985, 505), {4, 5, 7}},
        // Boxes 1, 2, 6 and 7 stand in both cells 0 and 1, and come once.
        {"over two cells", GridBox(0, 0, 2100, 600), {1, 2, 4, 5, 6, 7}},
        {"an empty box", sys::Bound2d(), {4, 5}},
        // Too large for the cells: every box is tested, box 5 comes once though it also meets.
        {"too large for the cells", GridBox(-1e13, -1e13, 1e13, 1e13), {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint64_t> handles = {99};
        grid.AppendNear(c.box, handles);
        std::vector<std::uint64_t> expected = {99};
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(handles, expected);
    }
}

} // namespace
} // namespace pellimor
