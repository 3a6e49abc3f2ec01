// BeamRebarCalculator: the stirrup zone step. Builds the group's zones (dense ends, normal
// middle, haunches, run-on into supports) into the calculator's list and the span's stored
// list, rebuilds the calculator's list from the stored one, and lays further stretches over
// it.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/calc_classes.h"
#include "plugins/korvath/beamcalc/stirrup_zone_layout.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"
#include "plugins/korvath/specs/stirrup_spec.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/support_part.h"

namespace korvath {

namespace {

// Without a span the result is a default-built spec, which is why the unsplit branch of
// BuildStirrupZones asks IsEmpty before it lays anything.
StirrupSpec StirrupsOf(BeamRebarCalculator& c) {
    StirrupSpec spec;
    if (c.span != nullptr) QueryBeamSpan(*c.span, kSpanStirrups, c.beam, &spec);
    return spec;
}

// Values are limited before they are narrowed to the stored widths: a length of -20 becomes 0
// instead of a huge unsigned number, and a spacing of 70000 becomes 65535 instead of wrapping. The
// kinds written in this step are 0 for normal, 1 for dense, 4 for haunch and 8 for run-on.
StirrupZone SpanZone(int kind, int length, int spacing, int legs) {
    StirrupZone zone;
    zone.kind = static_cast<std::uint8_t>(kind);
    zone.length = static_cast<std::uint32_t>(std::max(length, 0));
    zone.spacing = static_cast<std::uint16_t>(std::clamp(spacing, 0, 0xFFFF));
    zone.legs = static_cast<std::uint8_t>(std::clamp(legs, 0, 0xFF));
    return zone;
}

// The support is read only when the end is not free, because parts.front() needs at least one
// part.
bool FirstSupportIsBeam(const SpanEnd& end) {
    return !IsFree(end) && end.parts.front()->support != nullptr &&
           BeamSupport::KindClass(*end.parts.front()->support) == 4;
}

// A run of one stirrup spec in a split group, with its range along the group.
struct RunSpan {
    // Kept in order along the group, so front() and back() are the calculators at the run's two
    // ends, where a haunch may lie.
    CalculatorRun calculators;
    StirrupSpec spec;
    // Measured from the start of the group's first calculator, not from the beam's start.
    int start = 0;
    int length = 0;
};

// The runs of a group: a run closes before a member whose dense spec, dense spacing or legs
// differ, or whose bar levels step by more than 5 mm.
std::vector<RunSpan> SplitIntoRuns(BeamRebarCalculator& c) {
    // The group's own calculator opens the first run and a member is added right after a run is
    // opened, so the result has at least one run and no run is empty. Lengths are cut to whole
    // numbers one by one: 3000.6 and 2500.7 give runs at 0 and 3000 that end at 5500. Specs are
    // compared with the spec that opened the run, levels with the calculator just before: three
    // levels at 0, 4 and 8 stay together although the total step is 8.
    std::vector<RunSpan> runs;
    RunSpan run{{&c}, StirrupsOf(c), 0, static_cast<int>(c.length)};
    const BeamRebarCalculator* before = &c;
    for (BeamRebarCalculator* m : c.members) {
        const StirrupSpec spec = StirrupsOf(*m);
        if (!(spec.dense == run.spec.dense) || spec.denseSpacing != run.spec.denseSpacing ||
            spec.legs != run.spec.legs || std::abs(m->topBarLevel - before->topBarLevel) > 5 ||
            std::abs(m->bottomBarLevel - before->bottomBarLevel) > 5) {
            // The next start is worked out while run still describes the closed stretch; the lines
            // below move it away and overwrite it.
            const int nextStart = run.start + run.length;
            runs.push_back(std::move(run));
            run = RunSpan{{}, spec, nextStart, 0};
        }
        run.calculators.push_back(m);
        run.length += static_cast<int>(m->length);
        before = m;
    }
    runs.push_back(std::move(run));
    return runs;
}

} // namespace

// Two lists are filled side by side. The calculator's zones carry a start and a length, the span's
// stored zones only a length, and RebuildStirrupZones finds their starts by adding the lengths up.
// A zone inserted or shortened in one list therefore has to be changed at the same place in the
// other. TestEndSupports must have run before, since the run-on zones depend on its two flags.
void BeamRebarCalculator::BuildStirrupZones() {
    BeamRebarCalculator& c = *this;
    c.stirrupZones.clear();
    c.stirrupRuns.clear();
    if (c.span != nullptr) {
        // The stored start goes back to 0 with the zones, or the negative start of an earlier
        // run-on would shift a beam that no longer has one.
        c.span->stirrupZones.clear();
        c.span->extraStirrupRanges.clear();
        c.span->stirrupZoneStart = 0;
    }
    if (c.span != nullptr && c.beam != nullptr) {
        const BeamSettings& settings = ModuleBeamSettings();
        std::vector<StirrupZone>& spanZones = c.span->stirrupZones;
        if (c.topLevelRuns.size() > 1 || c.bottomLevelRuns.size() > 1) {
            std::vector<RunSpan> runs = SplitIntoRuns(c);
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const RunSpan& r = runs[i];
                c.stirrupRuns.push_back(r.calculators);
                // The whole run starts as one zone at the dense spacing. RunGroup keeps the run's
                // index with the zone, and it must match the order in stirrupRuns.
                c.stirrupZones.emplace_back(r.spec.denseSpacing, r.spec.legs, r.start, r.length,
                                            CalcStirrupZone::kNormal, 0, 1,
                                            CalcStirrupZone::RunGroup(static_cast<int>(i)));
                spanZones.push_back(SpanZone(0, r.length, r.spec.denseSpacing, r.spec.legs));
            }
            BeamRebarCalculator& first = *runs.front().calculators.front();
            if (!first.haunch.IsEmpty() && first.haunch.AtLeftEnd()) {
                const RunSpan& r = runs.front();
                const int h = first.haunch.length;
                const int haunchSpacing = first.haunch.spacingBars.spec.IsEmpty()
                                              ? r.spec.denseSpacing
                                              : first.haunch.spacingBars.number;
                // The haunch is taken from the front of the first zone. With a run of 6000, a
                // haunch of 800 and a dense zone of 900, the result is a haunch at 0 to 800, a
                // dense zone at 800 to 1700 and the rest at 1700 to 6000.
                CalcStirrupZone& z = c.stirrupZones.front();
                z.start += h;
                z.length -= h;
                spanZones.front().length = static_cast<std::uint32_t>(std::max(z.length, 0));
                const int l = settings.HaunchDenseZone(first.section.MaxHeight());
                // A dense stretch that would use up the whole remainder is not split off, so no
                // zone of zero or negative length arises here.
                if (r.spec.normalSpacing != 0 && l > 0 && l < z.length) {
                    // A copy made before z is shortened. The insert into stirrupZones may move the
                    // elements and leaves z dangling, so it comes last in this block and the legs
                    // are read from front() again afterwards.
                    const CalcStirrupZone dense(z.spacing, z.legs, z.start, l, CalcStirrupZone::kDense, 0, 1,
                                                CalcStirrupZone::RunGroup(0));
                    z.start += l;
                    z.length -= l;
                    spanZones.front().length = static_cast<std::uint32_t>(z.length);
                    spanZones.insert(spanZones.begin(), SpanZone(1, l, z.spacing, z.legs));
                    c.stirrupZones.insert(c.stirrupZones.begin(), dense);
                }
                const int legs = c.stirrupZones.front().legs;
                c.stirrupZones.insert(
                    c.stirrupZones.begin(),
                    CalcStirrupZone(haunchSpacing, legs, 0, h, CalcStirrupZone::kHaunch, 0, 1, 1));
                spanZones.insert(spanZones.begin(), SpanZone(4, h, haunchSpacing, legs));
            }
            BeamRebarCalculator& last = *runs.back().calculators.back();
            if (!last.haunch.IsEmpty() && last.haunch.AtRightEnd()) {
                const RunSpan& r = runs.back();
                const int h = last.haunch.length;
                const int haunchSpacing = last.haunch.spacingBars.spec.IsEmpty()
                                              ? r.spec.denseSpacing
                                              : last.haunch.spacingBars.number;
                // The mirror of the left side, working on the last zone. If there is a single run,
                // this is the remainder that the left haunch left over.
                CalcStirrupZone& z = c.stirrupZones.back();
                z.length -= h;
                spanZones.back().length = static_cast<std::uint32_t>(std::max(z.length, 0));
                const int l = settings.HaunchDenseZone(last.section.MaxHeight());
                const int legs = z.legs;
                const int spacing = z.spacing;
                // Taken after the haunch is cut off and before the dense part is, so it marks
                // where the haunch begins. For a zone from 0 to 6000 with a haunch of 800 it is
                // 5200, and a dense zone of 900 then lies at 4300 to 5200. Legs, spacing and end
                // are copied out because emplace_back may invalidate z.
                int end = z.End();
                if (r.spec.normalSpacing != 0 && l > 0 && l < z.length) {
                    z.length -= l;
                    spanZones.back().length = static_cast<std::uint32_t>(z.length);
                    c.stirrupZones.emplace_back(spacing, legs, end - l, l, CalcStirrupZone::kDense, 0, 1,
                                                CalcStirrupZone::RunGroup(static_cast<int>(runs.size() - 1)));
                    spanZones.push_back(SpanZone(1, l, spacing, legs));
                }
                c.stirrupZones.emplace_back(haunchSpacing, legs, end, h, CalcStirrupZone::kHaunch, 0, 1, 1);
                spanZones.push_back(SpanZone(4, h, haunchSpacing, legs));
            }
        } else {
            const StirrupSpec s = StirrupsOf(c);
            if (s.IsEmpty()) {
                // The context shows the missing spec with the beam's other calculation notes.
                if (c.context != nullptr) c.context->MarkIncomplete();
            } else {
                SingleGroupZoneInput in;
                in.groupLength = static_cast<int>(c.GroupLength());
                in.spec = s;
                BeamRebarCalculator* lastCalc = c.GroupLast();
                const bool startFree = IsFree(c.leftEnd);
                const bool endFree = IsFree(lastCalc->rightEnd);
                // True when both ends are supported or both are free. A cantilever, with exactly
                // one free end, gets false and no dense length is evaluated for it.
                in.denseAtEnds = startFree == endFree;
                if (in.denseAtEnds && s.normalSpacing != 0 && s.normalSpacing != s.denseSpacing) {
                    // The floor's record is only read: a floor without one has the default
                    // zone, and the calculation adds no record to the settings.
                    const FloorBeamSettings* floor = BeamSettings::FindCurrentFloorBeamSettings();
                    static const FloorBeamSettings kDefaultFloor;
                    settings.EvaluateWithSeismicMinimum(floor != nullptr ? floor->denseZone : kDefaultFloor.denseZone,
                                                        c.section.width, c.section.MaxHeight(),
                                                        in.groupLength, &in.denseLength);
                    if (settings.beamSupportNoDense != 0 && IsFrameClass(c.beam->Kind())) {
                        in.noDenseAtStart = FirstSupportIsBeam(c.leftEnd);
                        in.noDenseAtEnd = FirstSupportIsBeam(lastCalc->rightEnd);
                    }
                }
                // Without a haunch these inputs keep their initial values. The spacing falls back
                // to the dense spacing by the same test as in the split branch.
                if (!c.haunch.IsEmpty()) {
                    if (c.haunch.AtLeftEnd()) in.startHaunch = c.haunch.length;
                    if (c.haunch.AtRightEnd()) in.endHaunch = c.haunch.length;
                    in.haunchDense = settings.HaunchDenseZone(c.section.MaxHeight());
                    in.haunchSpacing =
                        c.haunch.spacingBars.spec.IsEmpty() ? s.denseSpacing : c.haunch.spacingBars.number;
                }
                LayOutSingleGroupZones(in, &c.stirrupZones, &spanZones);
            }
        }
        // A setting of 0 turns the run-on off, and an empty zone list skips it because the new
        // zones take their legs and position from a neighbour. TestEndSupports raises the flags
        // just for the beam's first and last calculator, so inner groups get no run-on.
        const int runOn = settings.topFloorLLStirrupSpacing;
        if (runOn != 0 && !c.stirrupZones.empty()) {
            const BeamRebarCalculator* lastCalc = c.GroupLast();
            if (c.span->startExtension != 0 && c.startSupportHolds != 0) {
                const int e = c.span->startExtension;
                // Position 0 stays at the group's start and the run-on lies before it. With an
                // extension of 400 it covers -400 to 0; a rebuild starts at -400 and reaches 0
                // exactly where the next zone begins.
                c.span->stirrupZoneStart = -e;
                const CalcStirrupZone& first = c.stirrupZones.front();
                c.stirrupZones.insert(
                    c.stirrupZones.begin(),
                    CalcStirrupZone(runOn, first.legs, first.start - e, e, CalcStirrupZone::kRunOn, 0, 1, 1));
                spanZones.insert(spanZones.begin(), SpanZone(8, e, runOn, 0));
            }
            if (lastCalc->span != nullptr && lastCalc->span->endExtension != 0 &&
                lastCalc->endSupportHolds != 0) {
                const int e = lastCalc->span->endExtension;
                const CalcStirrupZone& last = c.stirrupZones.back();
                c.stirrupZones.emplace_back(runOn, last.legs, last.End(), e, CalcStirrupZone::kRunOn, 0, 1,
                                            1);
                spanZones.push_back(SpanZone(8, e, runOn, 0));
            }
        }
    }
    if (singleGroup != 0) return;
    if (BeamRebarCalculator* following = NextGroup()) following->BuildStirrupZones();
}

// Only the calculator's list changes. The span's stored zones stay as they are, so
// RebuildStirrupZones drops whatever was marked here.
void BeamRebarCalculator::MarkZone(int start, int zoneLength, int kind, int extra, int source) {
    MarkZoneIn(stirrupZones, start, zoneLength, kind, extra, source);
}

// With inGroup set, start counts from this group's start. Otherwise it counts along the stations,
// and the call is handed on unchanged until a group holds it: in a group from 6000 to 11000 a
// start of 7500 is marked at 1500. A start before the group's station is ignored, so the walk has
// to begin at the first group that may hold it.
void BeamRebarCalculator::MarkExtraRange(int start, int zoneLength, bool inGroup) {
    if (inGroup) {
        MarkZone(start, zoneLength, CalcStirrupZone::kExtraRange, 0, 0);
        return;
    }
    if (start < station.start) return;
    if (start > station.end) {
        if (BeamRebarCalculator* following = NextGroup()) following->MarkExtraRange(start, zoneLength, false);
        return;
    }
    MarkZone(start - station.start, zoneLength, CalcStirrupZone::kExtraRange, 0, 0);
}

// Rebuilds from the stored zones without changing them. Without a span the list simply stays
// empty.
void BeamRebarCalculator::RebuildStirrupZones() {
    stirrupZones.clear();
    if (span == nullptr) return;
    const StirrupSpec s = StirrupsOf(*this);
    std::vector<RunSpan> runs;
    const bool split = !members.empty() && (topLevelRuns.size() > 1 || bottomLevelRuns.size() > 1);
    if (split) {
        stirrupRuns.clear();
        runs = SplitIntoRuns(*this);
        for (const RunSpan& r : runs)
            stirrupRuns.push_back(r.calculators);
    }
    int at = span->stirrupZoneStart;
    for (const StirrupZone& z : span->stirrupZones) {
        const int zoneLength = static_cast<int>(std::min<std::uint32_t>(z.length, 0x7FFFFFFF));
        if (z.kind == 8) {
            stirrupZones.emplace_back(z.spacing, z.legs, at, zoneLength, CalcStirrupZone::kRunOn, 0, 1, 1);
        } else if (split && z.kind < 4) {
            // The first run that shares more than 4 with the zone wins, not the one sharing most.
            // With runs at 0 to 3000 and 3000 to 5500, a zone from 2997 to 5500 shares 3 with the
            // first and 2500 with the second, so it gets run 1. If none qualifies, it stays with
            // run 0.
            int run = 0;
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const int overlap =
                    std::min(at + zoneLength, runs[i].start + runs[i].length) - std::max(at, runs[i].start);
                if (overlap > 4) {
                    run = static_cast<int>(i);
                    break;
                }
            }
            stirrupZones.emplace_back(z.spacing, z.legs, at, zoneLength, CalcStirrupZone::kNormal, 0, 1,
                                      CalcStirrupZone::RunGroup(run));
        } else {
            // The mask keeps the dense and haunch bits alone: a stored 2 becomes 0 and a 3 becomes
            // 1, while 4 is turned into the calculator's haunch kind.
            const int k = z.kind & 5;
            const int kind = k == 4 ? CalcStirrupZone::kHaunch : k;
            // Haunches and zones at the dense spacing go to group 1. With a dense spacing of 100,
            // a zone at 200 goes to group 0.
            const int group = (k == 4 || z.spacing == s.denseSpacing) ? 1 : 0;
            stirrupZones.emplace_back(z.spacing, z.legs, at, zoneLength, kind, 0, 0, group);
        }
        // Stored zones have no position of their own, so each kind must advance the running start.
        at += zoneLength;
    }
}

} // namespace korvath
