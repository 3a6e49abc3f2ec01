#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"

#include <algorithm>

#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

BarGroup* BeamRebarCalculator::GroupAt(std::uint32_t position, int category)
{
    const bool top = category == 1;
    switch (position) {
    case 2:
        return top ? &topLeftBars : &bottomLeftBars;
    case 3:
        return top ? &topMidBars : &bottomMidBars;
    case 4:
        return top ? &topRightBars : &bottomRightBars;
    default:
        return nullptr;
    }
}

void ReplaceBarInRows(BeamRebarCalculator* calculator, BeamBar* merged, const BeamBar* absorbed,
                      std::uint32_t startKind, int category)
{
    if (calculator == nullptr || absorbed == nullptr) {
        return;
    }
    std::uint32_t kind = startKind;
    for (;;) {
        if (BarGroup* group = calculator->GroupAt(kind, category)) {
            for (BarRun& run : group->runs) {
                auto it = std::find(run.bars.begin(), run.bars.end(), absorbed);
                if (it != run.bars.end()) {
                    *it = merged;
                    break;
                }
            }
        }
        if (kind >= absorbed->endKind) {
            break;
        }
        // Only the three zone positions follow each other; past the end support there is no
        // further group, and going on would never reach the absorbed bar's end position.
        if (kind < 2 || kind > 3) {
            break;
        }
        ++kind;
    }
}

} // namespace korvath
