// The stirrups of a shaped node outside bar-count mode, the second half of its section
// calculation: every section stirrup repeated at its notation's spacing along each ordinary
// straight piece, between the free ends (the cover in) or the joined corners (just beyond the
// mitre's inner corner), and single copies spread by angle along each arc piece. The bars of
// one shape are merged.
//
// Every joined corner between straight pieces gets one stirrup in its mitre plane ("转角").
// STUB: the fans of stretched copies on short pieces and in the corners come with the rest of
// the node's stirrup work; short pieces get no stirrups yet.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/node/czao_xing_gu_jin.h"

namespace pellimor {

class CZaoXingGouJian;

// Rebuilds the outline's derived edges (40 in) first, as the legs are measured on them.
std::vector<std::unique_ptr<CZaoXing_GuJin>> BuildNodeSpacedStirrups(CZaoXingGouJian& node, int cover);

} // namespace pellimor
