// The bars around a wall's openings (洞口钢筋): one straight bar below and one above every
// opening that carries a bar notation, and one at each side that does not meet the segment's
// end.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

class CQiangGouJian;
class WallBar;

// One bar: its spec and one placement (points as distance along the segment, elevation).
struct OpeningBarLayout {
    sys::GradeDiameter spec;
    std::int32_t segment = 0;
    std::int32_t count = 0;
    sys::Point2d start;
    sys::Point2d end;
};

// The bars of every opening of every segment, in the order bottom, left, top, right. The
// number of segments visited.
int LayoutOpeningBars(const CQiangGouJian& wall, std::vector<OpeningBarLayout>& out);

// The same bars as new opening-bar entities owned by the wall, one placement each; the caller
// owns them. The number of segments visited.
int GenerateOpeningBars(const CQiangGouJian& wall, std::vector<std::unique_ptr<WallBar>>& out);

} // namespace durvane
