#include "plugins/korvath/bars/stretch_partitions.h"

#include <gtest/gtest.h>

#include "tolvek/sys/partition/partition_obj.h"

namespace korvath {
namespace {

// Three partitions side by side along x: [0, 3000) is 1, [3000, 6000) is 2, [6000, 9000)
// is 3; nothing at negative x.
class StripPartitions final : public sys::PartitionObj {
public:
    std::int32_t Selected() const override { return 2; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* vertex, const sys::Point2d* next) const override {
        const sys::Point2d mid{(vertex->point.x + next->x) / 2, (vertex->point.y + next->y) / 2};
        return IndexOfPoint(&mid);
    }
    std::int32_t IndexOfPoint(const sys::Point2d* point) const override {
        if (point->x < 0 || point->x >= 9000) return 0;
        return static_cast<std::int32_t>(point->x / 3000) + 1;
    }
};

TEST(StretchPartitions, FirstSegmentInAPartitionDecides) {
    const StripPartitions partitions;
    const std::vector<std::vector<sys::Point3d>> stretches = {
        {{0, 0, 0}, {2900, 0, 0}},
        {{2900, 0, 0}, {6100, 0, 0}},                  // midpoint in 2
        {{-2000, 0, 0}, {-1000, 0, 0}, {13000, 0, 0}}, // first segment in none, second in 3
        {{7000, 0, 0}},                                // one point: the one before's
        {{-500, 0, 0}, {-100, 0, 0}},                  // in none
    };
    EXPECT_EQ(AssignStretchPartitions(stretches, partitions), (std::vector<int>{1, 2, 3, 3, 0}));
    EXPECT_EQ(AssignStretchPartitions({{}}, partitions), (std::vector<int>{0}));
}

} // namespace
} // namespace korvath
