/*
 * Gives each stretch of a bar a partition number by looking up its segments in plan, ignoring z,
 * in order until one returns a non-zero number.
 */
#include "plugins/korvath/bars/stretch_partitions.h"

#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace korvath {

std::vector<int> AssignStretchPartitions(const std::vector<std::vector<sys::Point3d>>& stretches,
                                         const sys::PartitionObj& partitions) {
    std::vector<int> numbers;
    numbers.reserve(stretches.size());
    for (const std::vector<sys::Point3d>& stretch : stretches) {
        if (stretch.size() < 2) {
            // Still pushes a number, so results stay index for index with the stretches; leading
            // short stretches get 0.
            numbers.push_back(numbers.empty() ? 0 : numbers.back());
            continue;
        }
        int number = 0;
        for (std::size_t i = 0; i + 1 < stretch.size() && number == 0; ++i) {
            const sys::PolyVertex vertex(stretch[i].x, stretch[i].y);
            const sys::Point2d next(stretch[i + 1].x, stretch[i + 1].y);
            number = partitions.IndexOfEdge(&vertex, &next);
        }
        numbers.push_back(number);
    }
    return numbers;
}

} // namespace korvath
