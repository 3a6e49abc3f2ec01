// The argument records of the two keys through which a beam answers over one of its spans
// (13: the span's plan box, 114: its section height and levels), and the walk over the spans
// that stand over a point. The layouts are binding across modules.
#pragma once

#include <cstdint>
#include <functional>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class HandledObject;
}

namespace durvane {

// The keys: the span count (int32), a span's box and its height and levels.
enum BeamSpanKey : int { kBeamSpanCountKey = 11, kBeamSpanBoxKey = 13, kBeamSpanHeightKey = 114 };

struct BeamSpanBoxQuery {
    std::int32_t span = 0;
    sys::Bound2d* box = nullptr;
};

// The span in; its section height and top out (room for a bottom after them, which some beams
// answer as well).
struct BeamSpanHeightQuery {
    std::int32_t span = 0;
    std::int32_t height = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;
};

// One span of a beam whose plan box holds the point, with its section height and levels;
// heightTold is false where the beam did not answer them (they are then zero).
struct BeamSpanOver {
    std::int32_t span = 0;
    sys::Bound2d box;
    BeamSpanHeightQuery height;
    bool heightTold = false;
};

// Walks the spans of `beam` (key 11, their count) whose box (key 13) holds `p`, in span order;
// a span that tells no box is passed over. `visit` answers false to stop the walk.
void ForEachBeamSpanOver(const sys::HandledObject& beam, const sys::Point2d& p,
                         const std::function<bool(const BeamSpanOver&)>& visit);

} // namespace durvane
