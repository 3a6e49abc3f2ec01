// The oldest record layout (version 2) that the wall's vertical and strengthening bars share:
// the bar list is sized by its first count, position pair k (bottom, top) belongs to bar 2k,
// and a later list of direction pairs goes to bar k.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "plugins/durvane/common/record_reads.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/stream/read_stream.h"

namespace durvane {

// Reads the position pairs of n bars into a list of n points (a Point has `bottom` and
// `top`). The pairs are read before the list is sized, so that a forged count fails on the
// data it claims instead of sizing memory first.
template <class Point>
void ReadOldestBarPositions(sys::ReadStream& s, std::int32_t n, std::vector<Point>& points) {
    std::vector<std::pair<sys::Point3d, sys::Point3d>> pairs;
    for (std::int32_t k = 0; k < n / 2 + n % 2; ++k) {
        const sys::Point3d bottom = s.ReadPoint3d();
        const sys::Point3d top = s.ReadPoint3d();
        pairs.emplace_back(bottom, top);
    }
    points.resize(static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        points[2 * k].bottom = pairs[k].first;
        points[2 * k].top = pairs[k].second;
    }
}

// Reads the direction list (a count, then its pairs) and hands pair k to bar k of the n bars;
// the pairs past the bars are read and passed over.
template <class TakePair> void ReadOldestBarDirections(sys::ReadStream& s, std::int32_t n, TakePair take) {
    const std::int32_t m = ReadVarCount(s);
    for (std::int32_t k = 0; k < m / 2 + m % 2; ++k) {
        const sys::Point2d u = s.ReadPoint2d();
        const sys::Point2d w = s.ReadPoint2d();
        if (k < n) take(static_cast<std::size_t>(k), u, w);
    }
}

} // namespace durvane
