// pellimor::CapSelectedColumns: the body of the batch column-top capping ("柱封顶"): the
// continuing bars of each picked column end at its top by the per-bar capping rule; a bar
// that would end at or below its own start hands its capping down to the bar it continues
// from; the columns standing on a capped one get dowels where their bars lost the bar below.
// The capping window confirms the options first; its command reads them from the module.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/commands/bar_cap_rule.h"

namespace pellimor {

struct BatchCapSettings {
    bool onlyUnconnected = true;   // "只封无连接": bars linked to a bar above stay as they are
    bool innerStraight = true;     // "内部直锚"
    bool nonCornerStraight = true; // "非角筋直锚"
    bool useAnchorPlate = false;   // "使用锚板"
    int cover = 0;                 // "柱顶保护层"
    std::wstring hookLength;       // "柱顶弯钩", an expression in d
};

// The per-bar rule's options of a capping run with these settings, in the current project.
CapOptions BatchCapRuleOptions(const BatchCapSettings& settings);

// The cover of the previous run, added back to the tops of bars under a roof that the last
// run capped; 0 at load, kept for the module's life.
int& LastBatchCapCover();

// Up to three transactions, each committed once: the columns below that take a handed-down
// capping, the capped columns, the columns above them; one that would change nothing is not
// opened. Locked columns and ids that name no column are skipped.
void CapSelectedColumns(const std::vector<std::uint64_t>& ids, const BatchCapSettings& settings);

} // namespace pellimor
