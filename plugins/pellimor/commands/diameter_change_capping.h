// "将下层封头，本层插筋" of the diameter-change window: where a bar of this floor stands on a bar
// of another diameter, the bar below is capped at the top of its column by the capping rule and
// this floor's bar gets a dowel anchored into the column below in place of the joint. A capping
// that would leave the bar below without length goes on to the bar that one continues from.
#pragma once

#include <string>
#include <vector>

#include "plugins/pellimor/commands/diameter_change_pairs.h"

namespace pellimor {

class CZhuGouJian;

struct CapAndDowelOptions {
    int cover = 50;                 // "柱顶保护层"
    std::wstring hookText = L"12d"; // the hook length, an expression in d
    bool innerStraight = false;     // "内部直锚"
    bool nonCornerStraight = false; // "非角筋直锚"
    bool lock = false;              // "锁定"
    bool markRed = false;           // "变红"
};

// For the chosen (lower, this) diameter pairs. lastCover is the cover of the previous run,
// added back to the tops of bars under a roof that it capped; it becomes options.cover.
// Up to three transactions, each committed once: this floor's columns, the columns under the
// lower columns that take a handed-down capping, the lower columns; one with nothing to write
// is not opened.
void CapLowerAndDowel(const std::vector<const CZhuGouJian*>& columns, const std::vector<DiameterPair>& chosen,
                      const CapAndDowelOptions& options, int& lastCover);

} // namespace pellimor
