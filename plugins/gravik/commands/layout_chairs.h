// 计算马凳: one chair group for each picked slab, over the whole slab with 满布, otherwise
// only under the support top bars and top bars that enter the slab through one edge: the
// group then gets an exclusion outline, the inner area those bars do not reach.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace gravik {

void LayoutChairs();

// What the top layer of one slab asks of its chairs.
enum class ChairCover {
    Full,     // the top layer runs through: chairs everywhere
    Excluded, // chairs only outside the exclusion outline
    None,     // no bar enters: no chairs
};

// The cover of a slab whose chair group has the outline and the working polygon given, from
// its top bars (representative bars, in selection order) and the middles of the temperature
// bars over it; with Excluded the exclusion outline is written to exclusion.
ChairCover PlanChairCover(const std::vector<sys::Point2d>& outline, const std::vector<sys::Point2d>& working,
                          const std::vector<sys::Segment2d>& topBars,
                          const std::vector<sys::Point2d>& temperatureMiddles, std::vector<sys::Point2d>& exclusion);

} // namespace gravik
