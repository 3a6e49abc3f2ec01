// A test group: one bar item of grade C whose lines run along x from 0 to their lengths,
// 100 apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "plugins/korvath/bars/zrd_group_rebar.h"

namespace korvath::bartest {

inline ZrdGroupRebar StraightBarGroup(std::uint8_t kind, const std::vector<double>& lengths, int diameter)
{
    ZrdGroupRebar group(7, kind, false);
    RebarShapeEdit& item = group.records.emplace_back();
    item.spec.Set(3, diameter);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        RebarShapeLine line;
        line.drawn = {{0, 100.0 * i, 0}, {lengths[i], 100.0 * i, 0}};
        line.path = line.drawn;
        item.AddLine(std::move(line));
    }
    return group;
}

} // namespace korvath::bartest
