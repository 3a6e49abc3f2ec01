// All stirrups of one column on its floor, as stirrup sets: for each detail stirrup of the
// column's section the stirrups at the base (positioning stirrups and those inside the
// foundation), the stirrups along the column with their end, lap and joint zones, the second
// diameter of an alternating notation and the joint-core stirrups; then the stirrups below a
// water stop split off, spirals marked, sets of one shape merged and the count texts written.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/column/column_zones.h"

namespace pellimor {

class CGuJin_GangJin;
class CZhuGouJian;

// The stirrups lie on the bar line: the concrete outline less this cover.
constexpr double kStirrupLineCover = 40;

// zones: floor-relative, [0] and [1] the end zones, then the joint zones; laps:
// the lap joints of the longitudinal bars; dowelCode: above 0 makes base-zone stirrups even
// without a foundation; length: the context's length. The sets are appended to out. A detail
// stirrup whose notation has a spacing but no valid bar stops everything with the message
// "箍筋信息错误"; a count notation of 0 ends in the stream failure "err".
void BuildColumnStirrups(const CZhuGouJian& column, std::vector<std::unique_ptr<CGuJin_GangJin>>& out,
                         const std::vector<ColumnZone>& zones, const std::vector<ColumnZone>& laps, int dowelCode,
                         std::int32_t length);

} // namespace pellimor
