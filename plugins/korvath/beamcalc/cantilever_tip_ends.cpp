// BeamRebarCalculator::AnchorTipEnds: the bars that reach the free tip of a cantilever are
// cut back from the tip and shaped there. Following cantilever practice, the first top row is
// split into bars that run to the tip and bars bent down (by the stirrup legs), a second row
// stops a quarter of the cantilever short of the tip when the cantilever is long, a short
// cantilever gets no bent-down bars, and a tapered cantilever lifts its bars to the smaller
// end height.
#include <cmath>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/bar_end_access.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace korvath {

namespace {

// End shape kinds at a tip.
constexpr int kTipBend = 0;
// A bent-down bar is cut back by the reach of its built shape as well as the cover, and it takes
// no per-row indent.
constexpr int kTipBentDown = 5;
constexpr int kTipNoShape = 255;

// Uses the smaller of the two leg counts when both are set, otherwise whichever is nonzero. With 4
// and 2 it gives 2, with 0 and 4 it gives 4, and without a span or beam it gives 0.
int StirrupLegs(const BeamRebarCalculator& c) {
    if (c.span == nullptr || c.beam == nullptr) return 0;
    StirrupSpec stirrups;
    QueryBeamSpan(*c.span, kSpanStirrups, c.beam, &stirrups);
    if (stirrups.legs != 0 && stirrups.normalLegs != 0) return std::min(stirrups.legs, stirrups.normalLegs);
    return stirrups.legs != 0 ? stirrups.legs : stirrups.normalLegs;
}

} // namespace

void BeamRebarCalculator::AnchorTipEnds(int kind, bool atStart) {
    if (beam == nullptr) return;
    BarGroup& group = EndGroup(kind, atStart);
    if (group.runs.empty()) return;
    const BeamSettings& settings = ModuleBeamSettings();
    BeamRebarCalculator* const last = GroupLast();
    // In a group of several calculators only the outermost one owns the tip: this one at the
    // start, the last one at the finish. Bars ending in another calculator are skipped below.
    BeamRebarCalculator* const tipCalc = atStart ? this : last;
    const bool foundation = beam->IsFoundationBeam();
    const bool overrideMode = context != nullptr && context->OverrideMode();
    const bool otherSupported = atStart ? !IsFree(last->rightEnd) : !IsFree(leftEnd);
    const bool noSupports = IsFree(leftEnd) && IsFree(last->rightEnd);
    // The row rules need a real cantilever, free here and supported at the other end. A beam free
    // at both ends falls back to the plain treatment.
    const bool cantileverRules = kind == 1 && !foundation && !overrideMode && otherSupported;
    const int length = static_cast<int>(GroupLength());
    const int h = section.MaxHeight();
    const int minHeight = section.MinHeight();

    const bool taper = section.HasSecondHeight() && ((kind == 2 && !foundation) || (kind == 1 && foundation));
    const int heightGap = section.MaxHeight() - section.MinHeight();
    const double taperOffset = foundation ? -heightGap : heightGap;
    int tipAngle = 0;
    // The slope angle is truncated before it is taken from 89: a gap of 200 over a length of 2000
    // slopes 5.7 degrees, which gives 89 - 5 = 84.
    if (taper && kind == 1 && foundation && length > 0)
        tipAngle = 89 - static_cast<int>(std::atan(static_cast<double>(heightGap) / length) * 180.0 / 3.14159265358979323846);

    int tipKind = (kind == 3 || (kind == 2 && !foundation && !noSupports)) ? kTipNoShape : kTipBend;

    // All tips of this end share the direction of the first bar of the first row.
    sys::Point3d tipDirection;
    for (const BarRun& run : group.runs) {
        if (!run.bars.empty() && run.bars.front() != nullptr && run.bars.front()->vertices.size() >= 2) {
            const BarEnd first{run.bars.front(), atStart};
            tipDirection = first.Point().Subtract(first.Inner()).Normalized();
        }
        break;
    }

    std::vector<std::uint8_t> pattern;
    int firstRowKind = 0;
    bool shortCantilever = false;
    for (std::size_t i = 0; i < group.runs.size(); ++i) {
        BarRun& run = group.runs[i];
        const int row = static_cast<int>(i);
        if (cantileverRules && i == 0) {
            settings.TiePattern(static_cast<int>(run.bars.size()), StirrupLegs(*this), &pattern, &firstRowKind);
            // With h = 500 one row counts as short below 2000, but two or more rows already below
            // 2500.
            shortCantilever = length < 4 * h || (length < 5 * h && group.runs.size() > 1);
        } else if (cantileverRules) {
            const bool bendDownRows = firstRowKind > 0 && settings.HasTiePattern();
            // Both limits must hold, so the deciding one changes with h: 500 needs a length of
            // 2501, 700 needs 3001 and 800 needs 3201.
            const bool longEnough = length >= 4 * h + 1 && minHeight >= 101 && (length >= 3001 || length >= 5 * h + 1);
            tipKind = bendDownRows || longEnough ? kTipBentDown : kTipBend;
        }
        for (std::size_t j = 0; j < run.bars.size(); ++j) {
            BeamBar* bar = run.bars[j];
            if (bar == nullptr || bar->vertices.size() < 2) continue;
            const BarEnd e{bar, atStart};
            // Leaves alone bars that end in another calculator or whose end is not marked free, so
            // anchored ends in the same group keep their shape.
            if (e.Calc() != tipCalc || e.Code() != kBarFreeEnd) continue;
            int tipCut = settings.cantileverCover;
            int cutBack = 0;
            if (cantileverRules && i == 0) {
                // A bar beyond the end of the pattern counts as not reaching the tip.
                const bool toTip = j < pattern.size() && pattern[j] == 1;
                tipKind = toTip ? firstRowKind : (shortCantilever ? kTipBend : kTipBentDown);
            } else if (cantileverRules && tipKind != kTipBend) {
                tipCut = length / 4;
                // What the quarter-length stop already cuts off beyond the cover. A bent-down
                // shape may use up this much before the bar has to be cut back further.
                cutBack = length / 4 - settings.cantileverCover;
            } else if (!cantileverRules && foundation && noSupports && kind != 3) {
                tipKind = kTipBend;
            }
            // Staggers the rows: with a cover of 25 and an indent of 50, row 0 is cut by 25 and
            // row 1 by 75.
            if (kind == 1 && tipKind != kTipBentDown) tipCut += row * settings.rowIndent;
            int bend = 0;
            if (tipKind == kTipBend) settings.JLCantileverHook(minHeight, bar->kindSpec.spec, foundation, &bend);

            // Override mode only shortens the bar and sets a hook. It skips the shape building and
            // the taper lift, and a zero hook leaves the existing shape as it is.
            if (overrideMode) {
                e.Shorten(tipCut);
                if (bend > 0) {
                    e.Shape().Clear();
                    e.Shape().SetSingleSegment(bend, -AngleDegrees(sys::Point3d(0.0, 0.0, -1.0), tipDirection));
                }
                continue;
            }
            e.Shape().Clear();
            const int reach = RebarShapeCode::BuildEnd(&e.Shape(), static_cast<std::uint8_t>(tipKind & 0xFF),
                                                       minHeight, bar->kindSpec.spec.DiameterMm(), bend, row);
            // Works out as reach plus cover. For a second row with length 4000 and cover 25,
            // tipCut is 1000 and cutBack 975; a reach of 1200 gives 1225, while a reach of 900
            // keeps the quarter stop at 1000.
            if (tipKind == kTipBentDown && reach > cutBack) tipCut = reach + tipCut - cutBack;
            if (bar->HasArc() || (context != nullptr && context->OptionBit0())) {
                e.Shorten(tipCut);
            } else {
                // Straight bars all move along the shared tip direction, which keeps the ends of a
                // row in line.
                e.Point() = e.Point().Subtract(tipDirection.Multiply(tipCut));
            }
            if (taper) {
                e.Point().z += taperOffset;
                if (tipAngle != 0) {
                    // Replaces the shape built above, because a sloping foundation bar needs its
                    // hook turned by the taper angle.
                    e.Shape().Clear();
                    e.Shape().SetSingleSegment(bend, -tipAngle);
                }
            }
        }
    }
}

} // namespace korvath
