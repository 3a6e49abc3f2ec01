// sys::PointPool: points gathered so that any two closer than 1 mm are the same point.
#pragma once

#include <cstddef>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class PointPool {
public:
    // The index of the first pooled point whose squared distance to p is below 1; p is
    // appended when there is none. Indices stay valid as the pool grows.
    std::size_t FindOrAdd(const Point2d& p) {
        for (std::size_t i = 0; i < points_.size(); ++i) {
            if (points_[i].Subtract(p).LengthSquared() < 1.0) return i;
        }
        points_.push_back(p);
        return points_.size() - 1;
    }
    const Point2d& operator[](std::size_t i) const { return points_[i]; }
    std::size_t Size() const { return points_.size(); }

private:
    std::vector<Point2d> points_;
};

} // namespace sys
