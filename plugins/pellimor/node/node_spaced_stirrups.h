// The stirrups of a shaped node outside bar-count mode, the second half of its section
// calculation: every section stirrup repeated at its notation's spacing along each ordinary
// straight piece, between the free ends (the cover in) or the joined corners (just beyond the
// mitre's inner corner); single copies spread by angle along each arc piece; fans of single
// copies stretched across short pieces and across the wedges of the joined corners; and one
// stirrup in the mitre plane of every joined corner ("转角"). The bars of one shape are
// merged.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/node/czao_xing_gu_jin.h"

namespace pellimor {

class CZaoXingGouJian;

// Rebuilds the outline's derived edges (40 in) first, as the legs are measured on them.
std::vector<std::unique_ptr<CZaoXing_GuJin>> BuildNodeSpacedStirrups(CZaoXingGouJian& node, int cover);

} // namespace pellimor
