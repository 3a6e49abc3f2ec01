// The dowel that a bar of this floor gets down into the column below when no bar of that
// column goes on under it (a capped bar below, or none): a straight bar from the bar's bottom
// down through the joint height and the dowel depth of the section-change rule.
#pragma once

#include <memory>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {

// The dowel of the piece's first run in its column; the run loses its crank, as the dowel
// takes the bar's place below. seismic and concrete are the grades of the column below.
std::unique_ptr<CZhuJin_GangJin> SectionChangeDowel(CZhuJin_GangJin& piece, const CZhuGouJian& column,
                                                    const ColumnProjectSettings& settings, int seismic,
                                                    int concrete);

} // namespace pellimor
