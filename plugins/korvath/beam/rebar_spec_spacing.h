// RebarSpecSpacing: a bar spec with a spacing ("C8@200"), copied whole.
#pragma once

#include <cstdint>

#include "plugins/korvath/beam/rebar_spec.h"

namespace korvath {

struct RebarSpecSpacing {
    RebarSpec spec;
    std::uint16_t spacing = 0;

    bool operator==(const RebarSpecSpacing&) const = default;
};

} // namespace korvath
