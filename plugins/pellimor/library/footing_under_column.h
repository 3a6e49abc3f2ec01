// The footing part a new column stands in: a span of a foundation beam ("ZrdFoucs", a member
// of the beam module known only by its class name and its span answers) under the column's
// plan box whose depth holds the column's bottom.
#pragma once

#include <climits>
#include <cstdint>

#include "tolvek/sys/geometry/bound2d.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

constexpr std::int32_t kNoFooting = INT32_MAX;

struct FootingPart {
    sys::HandledObject* footing = nullptr;  // the host's, not owned; null when none was found
    std::int32_t bottom = kNoFooting;       // absolute mm
    std::int32_t thickness = kNoFooting;
};

// The parts (spans) of the floor's footings whose plan box meets the box (for a construction
// column: holds all four of its corners) and whose bottom-to-top range holds the column's
// bottom elevation; among them the one with the lowest top, the first on a tie.
FootingPart FindFootingUnderColumn(std::uint64_t floorId, const sys::Bound2d& box, std::int32_t columnBottom,
                                   bool constructionColumn);

} // namespace pellimor
