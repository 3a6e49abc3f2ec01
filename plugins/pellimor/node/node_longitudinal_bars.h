// The longitudinal bars of a shaped node outside bar-count mode: one bar per section bar dot
// and run of joined path pieces, mitred at the corners that join, broken at those that do
// not, anchored into the supports at the path's ends or shortened by the cover there.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/node/czao_xing_sp_jin.h"

namespace pellimor {

class CZaoXingGouJian;

// The node's project cover for members of the family "other".
int QueryOtherCover();

// The new bars, merged where they may be and cut into stock lengths; none for a path of
// fewer than two vertices or a section without bar dots.
std::vector<std::unique_ptr<CZaoXing_SpJin>> BuildNodeLongitudinalBars(const CZaoXingGouJian& node, int cover);

} // namespace pellimor
