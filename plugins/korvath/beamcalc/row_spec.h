// RowSpec: one row of bars as the beam notation gives it: the kind and spec of each bar,
// in order across the beam, and the row's number.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/beam/kind_spec.h"

namespace korvath {

struct RowSpec {
    std::vector<KindSpec> bars;
    std::uint8_t rowNumber = 0;
};

} // namespace korvath
