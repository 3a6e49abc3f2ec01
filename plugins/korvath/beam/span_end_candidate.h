// SpanEndCandidate: a member that a beam's free span ends may be extended to, with its way of
// telling where a line meets it.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// A point where a line meets a member, and its distance from the line's origin.
struct LineMeeting {
    sys::Point2d point;
    double distance = 0.0;
};

struct SpanEndCandidate {
    // The member's support kind; kind 4 (a beam) with the extended beam's own id is skipped.
    int kind = 0;
    std::uint64_t id = 0;
    // Appends the points where the line through `origin` along the unit `direction` meets
    // the member inside `box`.
    std::function<void(const sys::Point2d& origin, const sys::Point2d& direction, const sys::Bound2d& box,
                       std::vector<LineMeeting>* out)>
        meets;
};

} // namespace korvath
