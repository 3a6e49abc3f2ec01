/*
 * Makes a dowel from a copy of a bar's first run, placing it directly below that run's bottom.
 */
#include "plugins/pellimor/commands/section_change_dowel.h"

#include <cmath>

#include "plugins/pellimor/commands/column_run_pieces.h"
#include "plugins/pellimor/rules/column_formulas.h"

namespace pellimor {

std::unique_ptr<CZhuJin_GangJin> SectionChangeDowel(CZhuJin_GangJin& piece, const CZhuGouJian& column,
                                                    const ColumnProjectSettings& settings, int seismic,
                                                    int concrete) {
    // Cleared before the copy is taken, so that the dowel starts without a crank as well.
    piece.runs.front().crankOffset = sys::Point2d();
    auto dowel = RunPiece(piece, 0);
    S_X_ZhuJin& set = dowel->barSet;
    set.topHook = kTopContinues;
    set.jointType = 0;
    set.jointLength = 0;
    set.isDowel = true;
    set.dowelBend = kTopStraight;
    set.dowelDepth =
        EvalSectionChangeDowel(settings, set.gradeDiameter.grade, set.gradeDiameter.DiameterInt(),
                               !column.IsFrameColumn(), column.BlockId(), seismic, concrete);
    ZhuJinRun& r = dowel->runs.front();
    set.jointHeight = ClampedMm(std::trunc(r.bottom - column.section.bottomOffset));
    // The top must take the old bottom before that is overwritten. Bottom 1250, offset 500 and
    // depth 600 give a joint height of 750 and a dowel from 1250 to -100.
    r.top = r.bottom;
    r.bottom = r.top - set.jointHeight - set.dowelDepth;
    return dowel;
}

} // namespace pellimor
