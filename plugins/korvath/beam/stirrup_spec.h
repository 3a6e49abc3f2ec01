// StirrupSpec: the stirrups of a beam, "C8@100/200(2)" (one bar, dense and normal spacing,
// legs), or with a second bar for the normal zone, "C8@100(4)/C10@200(2)".
#pragma once

#include <cstdint>
#include <string>

#include "plugins/korvath/beam/rebar_spec.h"

namespace korvath {

struct StirrupSpec {
    RebarSpec dense;
    RebarSpec normal;
    std::uint16_t denseSpacing = 0;
    std::uint16_t normalSpacing = 0;
    std::uint8_t legs = 0;
    std::uint8_t normalLegs = 0;
    // Stirrups counted at the ends ("12C8@100/200(2)"); 0 = none given.
    std::uint8_t count = 0;

    void Clear() { *this = StirrupSpec{}; }
    // Both leg fields take `legs`; the count becomes 0.
    void Set(RebarSpec first, RebarSpec second, int denseSpacing, int normalSpacing, int legs);

    bool IsEmpty() const { return denseSpacing == 0; }
    bool operator==(const StirrupSpec&) const = default;

    std::wstring Format() const;
};

} // namespace korvath
