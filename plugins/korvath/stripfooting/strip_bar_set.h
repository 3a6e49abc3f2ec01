// StripBarSet: one set of equal parallel bars that the strip footing's layout produces,
// before it becomes a row of a ZrdShapeBasicRebar.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

struct StripBarSet {
    // Group bytes: the two full-length outer bars and the shortened inner bars of a wide run.
    static constexpr std::uint8_t kOrdinary = 0;
    static constexpr std::uint8_t kOuterPair = 1;
    static constexpr std::uint8_t kShortenedInner = 2;

    RebarSpecN spec;
    std::uint8_t group = kOrdinary;
    std::int32_t span = 0;
    std::uint16_t count = 0;
    // The bar's legs as vectors from its start.
    std::vector<sys::Point3d> shape;
    sys::Point3d spacingDirection;
    sys::Point3d start;
    sys::Point3d startBend;
    sys::Point3d endBend;

    // The shape's lengths summed.
    double BarLength() const;
};

} // namespace korvath
