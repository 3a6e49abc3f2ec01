// Which selected bar rows the merge command ("合并") joins: rows of identical bars side by
// side, grouped with the first row they match; groups of one row are dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/bars/rebar_shape_code.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

// What two rows must share to merge. joints holds each joint's fields flattened; the
// directions are the start and end directions of the row's bars.
struct MergeRowTraits {
    int group = 0;
    bool layoutFlagSet = false; // the beam's layout flag for the row's group
    int kindCode = 0;
    int rowNumber = 0;
    int grade = 0;
    int diameter = 0;
    std::vector<std::int64_t> joints;
    RebarShapeCode startEndShape;
    RebarShapeCode finishEndShape;
    sys::Point3d startDirection;
    sys::Point3d endDirection;
    std::vector<sys::Point3d> firstBar;
    int barCount = 0;
};

bool RowsMatchForMerge(const MergeRowTraits& first, const MergeRowTraits& candidate);

// Groups of indexes into rows, each of two rows or more, in selection order.
std::vector<std::vector<std::size_t>> FindMergeGroups(const std::vector<MergeRowTraits>& rows);

} // namespace korvath
