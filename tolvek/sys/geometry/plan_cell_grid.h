// sys::PlanCellGrid: numbered plan boxes filed in square cells (2 m unless told), so that a search
// looks at the few cells its box covers instead of every box of the floor. Columns, walls and
// haunches are a few hundred millimetres to a metre or two across: a search stays within a
// handful of cells. A floor's index is filed anew for every calculation batch, and one list (and
// one hash node) per cell made that filing a batch's most frequent allocation; the cells
// therefore sit in one open-addressed table, the cells of a block of 4 x 4 in neighbouring slots,
// and what each holds is a chain through one list of entries, in the order filed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

class PlanCellGrid {
public:
    // Cells of `cellSide` mm; a box over more than `maxCells` cells is offered to every search.
    explicit PlanCellGrid(double cellSide = 2000.0, std::int64_t maxCells = 1024)
        : cellSide_(cellSide), maxCells_(maxCells) {}

    void Clear();
    // Files `number` under every cell the box covers; a box beyond the grid or over too many
    // cells is offered to every search instead.
    void File(std::uint32_t number, const Bound2d& box);
    // The numbers filed under the cells of `box` grown by `grow`, and those offered to every
    // search, with repeats and unsorted; false (and `out` left as it is) when the grown box lies
    // (partly) beyond the grid or covers more than `most` cells. Two boxes that meet share a
    // point, and that point's cell is in both, so no box that meets the search is left out.
    bool Gather(const Bound2d& box, double grow, std::int64_t most, std::vector<std::uint32_t>& out) const;

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // A cell of the table, free while `first` is kNone; `first` and `last` are entries.
    struct Cell {
        std::uint64_t key = 0;
        std::uint32_t first = kNone;
        std::uint32_t last = kNone;
    };
    // One number filed under one cell; `next` is the cell's next entry.
    struct Entry {
        std::uint32_t number;
        std::uint32_t next;
    };
    std::size_t SlotOf(std::uint64_t key) const;
    const Cell* Find(std::uint64_t key) const;
    void Append(std::uint64_t key, std::uint32_t number);
    void Grow();

    struct CellRange {
        std::int64_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
        std::int64_t Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    bool Cells(const Bound2d& box, double grow, CellRange& range) const;

    double cellSide_;
    std::int64_t maxCells_;
    // A power of two long (or empty), at most half full.
    std::vector<Cell> cells_;
    std::size_t used_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> large_;
};

} // namespace sys
