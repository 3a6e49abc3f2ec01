// The columns of the current floor that a new column is tested against before it is
// added: read once per placement run and kept by plan cell, so that the overlap test of
// each new column intersects only the columns near it instead of scanning the floor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "plugins/pellimor/library/column_settling.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class PathFactory;
}

namespace pellimor {

class CZhuGouJian;

class FloorColumnIndex {
public:
    // Adds the stored columns of the floor (nothing for a floor that cannot be read).
    void LoadFloor(std::uint64_t floorId);
    // A column that joined the floor during the run.
    void Add(const CZhuGouJian& column);
    // The column's plan outline meets one of the listed by more than 10 mm² (even-odd
    // intersection). A column without an outline overlaps nothing.
    bool Overlaps(const CZhuGouJian& column, sys::PathFactory& paths) const;
    std::size_t Size() const { return outlines_.size(); }

private:
    ColumnPlanIndex index_;
    std::vector<std::vector<sys::Point2d>> outlines_;
};

} // namespace pellimor
