// The stirrups of a shaped node in bar-count mode (a corbel): every section stirrup repeated
// a counted number of times along each path piece, e (the hidden columns' stirrup cover + 20)
// from the piece ends, or spread by angle along an arc piece; and closed stirrups lying flat
// in the corbel at levels, across the first piece, with runs of one side changing by a
// constant step fused into graded sets ("△" and the step).
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/node/czao_xing_gu_jin.h"

namespace pellimor {

class CZaoXingGouJian;

// The project's stirrup cover of hidden columns ("暗柱箍筋保护层"), the host's cover of the
// column family when it is 0.
int HiddenColumnStirrupCover();

std::vector<std::unique_ptr<CZaoXing_GuJin>> BuildNodeCountedStirrups(const CZaoXingGouJian& node, int K);
// The horizontal stirrups in commit order; gridLegs is the leg count once vertical stirrups
// were built, else 0.
std::vector<std::unique_ptr<CZaoXing_GuJin>> BuildNodeCorbelStirrups(const CZaoXingGouJian& node, int K, int gridLegs);

// The leading run of a group of sorted bars whose side (the first, or the second when the
// first ones agree) changes by one step (within 20) from bar to bar, when it holds three bars
// or more, becomes its first bar: the others' groups appended, the legs extended by the last
// size (negated for the second side) and the last bar's copies, the label "△" and the step.
void FuseGradedRun(std::vector<std::unique_ptr<CZaoXing_GuJin>>& group);

} // namespace pellimor
