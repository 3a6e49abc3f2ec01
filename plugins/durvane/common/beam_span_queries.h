// The argument records of the two keys through which a beam answers over one of its spans
// (13: the span's plan box, 114: its section height and levels). Their layouts are binding
// across modules.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/bound2d.h"

namespace durvane {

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

} // namespace durvane
