// A node's stirrups of one shape become one bar: each later bar of the same shape gives its
// copy groups to the first and leaves the list, which otherwise keeps its order.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/node/czao_xing_gu_jin.h"

namespace pellimor {

void MergeSameShapeStirrups(std::vector<std::unique_ptr<CZaoXing_GuJin>>& bars);

} // namespace pellimor
