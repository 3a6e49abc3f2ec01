// One floor's piece of a longitudinal bar line in the bar layout (纵筋排布图), and the test
// that finds equal pieces of different bar lines.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

struct Zjpbt_Segment {
    sys::GradeDiameter bar;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
    std::int32_t columnBottom = 0;
    std::int32_t columnTop = 0; // a dowel's equals its column bottom
    int bottomHook = 0;         // magnitude the length, sign the direction in x; 0 none
    int topHook = 0;
    int jointKind = 0; // 0 拉通 1 对焊 2 套筒 3 搭接 4 单面焊 5 双面焊 6 正反套
    int lapLength = 0;
    std::vector<std::uint64_t> columnIds;       // one per bar this piece stands for
    std::vector<sys::Point2d> sectionPositions; // parallel to columnIds
    bool dowel = false;

    // Every field but the two lists.
    bool SameLayout(const Zjpbt_Segment& other) const;
};

// The stored lower-end code of a bar record read as a bottom hook: only lengths from 50 to
// 5000 are hooks; anything else is a code that means something other than a hook.
int BottomHookFromCode(int code);

} // namespace pellimor
