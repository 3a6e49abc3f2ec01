// The plan cell grid answers what was filed under the cells a search covers, cell by cell in
// the order filed, and offers the boxes it could not file to every search.
#include "tolvek/sys/geometry/plan_cell_grid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
namespace {

sys::Bound2d PlanCellGridBox(double x0, double y0, double x1, double y1) {
    return sys::Bound2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
}

std::vector<std::uint32_t> PlanCellGridGather(const PlanCellGrid& grid, const sys::Bound2d& box) {
    std::vector<std::uint32_t> out;
    EXPECT_TRUE(grid.Gather(box, 0.0, 1000, out));
    return out;
}

TEST(PlanCellGrid, AnswersCellByCellInTheOrderFiled) {
    // Cells are 2 m squares from the origin. 5 and 3 lie in cell (0,0); 7 spans cells (0,0)
    // and (1,0); 9 lies in cell (1,0); 4 lies in cell (0,-1), below the origin.
    PlanCellGrid grid;
    grid.File(5, PlanCellGridBox(100, 100, 500, 500));
    grid.File(3, PlanCellGridBox(1000, 1000, 1500, 1500));
    grid.File(7, PlanCellGridBox(1800, 100, 2200, 500));
    grid.File(9, PlanCellGridBox(3000, 100, 3500, 500));
    grid.File(4, PlanCellGridBox(100, -500, 500, -100));
    // By hand: a search inside cell (0,0) meets 5, 3, 7 as filed there.
    EXPECT_EQ(PlanCellGridGather(grid, PlanCellGridBox(10, 10, 20, 20)),
              (std::vector<std::uint32_t>{5, 3, 7}));
    // Cells (0,0) then (1,0): 5, 3, 7, then 7 again and 9.
    EXPECT_EQ(PlanCellGridGather(grid, PlanCellGridBox(10, 10, 2500, 20)),
              (std::vector<std::uint32_t>{5, 3, 7, 7, 9}));
    // Cells (0,-1) then (0,0) along y: 4, then 5, 3, 7.
    EXPECT_EQ(PlanCellGridGather(grid, PlanCellGridBox(10, -10, 20, 10)),
              (std::vector<std::uint32_t>{4, 5, 3, 7}));
    // Cell (5,5) holds nothing.
    EXPECT_EQ(PlanCellGridGather(grid, PlanCellGridBox(10500, 10500, 10600, 10600)),
              (std::vector<std::uint32_t>{}));
}

TEST(PlanCellGrid, KeepsEveryCellApartAsTheTableGrows) {
    // 100 x 100 boxes, one per cell centre, numbered row by row, on both sides of the origin:
    // far more cells than the table starts with, so it grows many times. Each cell's search
    // answers its own number alone.
    PlanCellGrid grid;
    std::uint32_t number = 0;
    for (int i = -50; i < 50; ++i)
        for (int j = -50; j < 50; ++j) {
            const double x = i * 2000.0 + 1000.0;
            const double y = j * 2000.0 + 1000.0;
            grid.File(number++, PlanCellGridBox(x - 100, y - 100, x + 100, y + 100));
        }
    number = 0;
    for (int i = -50; i < 50; ++i)
        for (int j = -50; j < 50; ++j) {
            const double x = i * 2000.0 + 1000.0;
            const double y = j * 2000.0 + 1000.0;
            ASSERT_EQ(PlanCellGridGather(grid, PlanCellGridBox(x - 1, y - 1, x + 1, y + 1)),
                      (std::vector<std::uint32_t>{number}))
                << "cell " << i << ", " << j;
            ++number;
        }
}

TEST(PlanCellGrid, OffersBoxesItCannotFileToEverySearchAndForgetsAllOnClear) {
    PlanCellGrid grid;
    grid.File(1, PlanCellGridBox(100, 100, 200, 200));
    // 0 to 100 m square covers 51 x 51 = 2 601 cells, past the 1 024 a box may cover.
    grid.File(2, PlanCellGridBox(0, 0, 100000, 100000));
    // Beyond the grid's reach of 1e12 mm.
    grid.File(3, PlanCellGridBox(2e12, 0, 2e12 + 10, 10));
    // The large ones come first, then the cell's own.
    EXPECT_EQ(PlanCellGridGather(grid, PlanCellGridBox(150, 150, 160, 160)),
              (std::vector<std::uint32_t>{2, 3, 1}));
    EXPECT_EQ(PlanCellGridGather(grid, PlanCellGridBox(-9000, -9000, -8000, -8000)),
              (std::vector<std::uint32_t>{2, 3}));
    // A search over more cells than asked for is refused and leaves the answer as it was.
    std::vector<std::uint32_t> out = {42};
    EXPECT_FALSE(grid.Gather(PlanCellGridBox(0, 0, 10000, 10000), 0.0, 4, out));
    EXPECT_EQ(out, (std::vector<std::uint32_t>{42}));
    grid.Clear();
    EXPECT_EQ(PlanCellGridGather(grid, PlanCellGridBox(150, 150, 160, 160)), (std::vector<std::uint32_t>{}));
    grid.File(6, PlanCellGridBox(100, 100, 200, 200));
    EXPECT_EQ(PlanCellGridGather(grid, PlanCellGridBox(150, 150, 160, 160)), (std::vector<std::uint32_t>{6}));
}

} // namespace
} // namespace sys
