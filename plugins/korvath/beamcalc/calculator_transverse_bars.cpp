// BeamRebarCalculator: the transverse bars of a group. The stirrup zones become stirrup
// positions; from them come the tie bars across the beam at every side-bar row, the single
// legs of odd leg counts and, at the secondary-beam crossings, the hanger bars.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_mark.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/hanger_geometry.h"
#include "plugins/korvath/beamcalc/haunch_rings.h"
#include "plugins/korvath/beamcalc/stirrup_positions.h"
#include "plugins/korvath/beamcalc/stirrup_ring.h"
#include "plugins/korvath/beamcalc/stirrup_zone_layout.h"
#include "plugins/korvath/notation/tie_bar_spec.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/stirrup_spec.h"

namespace korvath {

namespace {

using CreatedHangers = std::vector<std::pair<std::int32_t, std::unique_ptr<ZrdDiaoJin>>>;

// How far a hanger's bottom runs on past each side face of the beam it carries.
constexpr int kHangerBottomReach = 50;

// v turned about the unit axis by the angle (radians).
sys::Point3d Rotate(const sys::Point3d& v, const sys::Point3d& axis, double angle) {
    // This is Rodrigues' rotation formula. It holds for an axis of length 1; a longer axis would
    // also scale the result.
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return v.Multiply(c).Add(axis.Cross(v).Multiply(s)).Add(axis.Multiply(axis.Dot(v) * (1.0 - c)));
}

// Heights are ignored, so a slope counts by its plan length: from (0, 0, 0) to (3000, 0, 400)
// gives 3000. The sum is cut to a whole number, and a piece with fewer than two points gives 0.
int PlanLength(const std::vector<sys::Point3d>& piece) {
    double total = 0.0;
    for (std::size_t k = 1; k < piece.size(); ++k)
        total += std::hypot(piece[k].x - piece[k - 1].x, piece[k].y - piece[k - 1].y);
    return static_cast<int>(total);
}

bool IsOddKind(int kind) {
    return kind == 1 || kind == 3 || kind == 5 || kind == 7;
}

// The span kind a position of an odd kind counts in.
int SpanKindOf(int kind) {
    // Kinds 3 and 5 are positions in the start and the end haunch, which the span stores alike as
    // kind 4. Kind 7 counts in the run-on zones, stored as kind 8.
    if (kind == 3 || kind == 5) return 4;
    if (kind == 7) return 8;
    return kind;
}

} // namespace

// Positive when the stored zones fall short of the group, negative when they run past it. A start
// run-on cancels out through the negative zone start: a group of 6000 with zones of 400 and 6000
// and a start of -400 gives 6000 - 6400 + 400 = 0. An end run-on of 300 is not cancelled and gives
// -300.
int BeamRebarCalculator::ZoneGap() const {
    if (span == nullptr) return 0;
    double total = GroupLength();
    for (const StirrupZone& z : span->stirrupZones)
        total -= z.length;
    total -= span->stirrupZoneStart;
    return static_cast<int>(total);
}

// Positions are shifted on a copy, so the marks in the members' spans stay relative to their own
// span. A member without a span still adds its length, or the marks after it would land too early.
// The list is not sorted by position here.
void BeamRebarCalculator::CollectGroupMarks(std::vector<SpanMark>& list) const {
    if (span != nullptr) list.insert(list.end(), span->marks.begin(), span->marks.end());
    double before = length;
    for (const BeamRebarCalculator* m : members) {
        if (m->span != nullptr) {
            for (SpanMark mark : m->span->marks) {
                mark.position += static_cast<std::int32_t>(before);
                list.push_back(mark);
            }
        }
        before += m->length;
    }
}

// Expects a position along the group, as CollectGroupMarks delivers it. Null means that the mark
// lies on this calculator itself or past the last member. With a length of 3000 and one member of
// 2500, a mark at 2999 gives null, while marks at 3000 and 5500 give the member.
BeamRebarCalculator* BeamRebarCalculator::GroupCalculatorAt(const SpanMark& mark) {
    if (members.empty()) return nullptr;
    double sum = length;
    if (mark.position < sum) return nullptr;
    for (BeamRebarCalculator* m : members) {
        sum += m->length;
        if (sum >= mark.position) return m;
    }
    return nullptr;
}

void BeamRebarCalculator::CreateTransverseBars() {
    // Without a list to receive them the hanger bars are left out; the other steps run as usual.
    CreateTransverseBars(nullptr, 0);
}

// The zones must already be in stirrupZones, from BuildStirrupZones or RebuildStirrupZones. The
// same created list travels through the following groups, so equal hangers of different groups can
// end up in one entry.
void BeamRebarCalculator::CreateTransverseBars(CreatedHangers* created, std::uint64_t ownerId) {
    if (section.width == 0 || section.MaxHeight() == 0) return;
    const BeamSettings& settings = ModuleBeamSettings();
    const bool overrideMode = context != nullptr && context->OverrideMode();
    const bool foundation = beam != nullptr && beam->IsFoundationBeam();
    StirrupSpec s;
    if (span != nullptr) QueryBeamSpan(*span, kSpanStirrups, beam, &s);

    // 1. The crossing marks of the whole group, in order along it.
    std::vector<SpanMark> marks;
    CollectGroupMarks(marks);
    // Sorting has to come before the marking below, which passes on a mark's index, and before the
    // hanger step, which cuts the path forward from mark to mark.
    if (marks.size() > 1)
        std::sort(marks.begin(), marks.end(),
                  [](const SpanMark& a, const SpanMark& b) { return a.position < b.position; });

    std::vector<sys::Point3d> pathCopy;
    std::vector<StirrupSite> sites;
    std::vector<StirrupSegment> segments;
    int ringHeight = section.MaxHeight() - topCover - bottomCover;
    // A limit for the cosine between two directions. 0.999 lets neighbours differ by about 2.6
    // degrees before they count as turned; on an arc practically any change of direction does.
    double tolerance = hasArc != 0 ? 0.999999999997 : 0.999;

    // 2. Zones, segments and positions.
    if (!s.IsEmpty() && !stirrupZones.empty() && span != nullptr) {
        // These stretches change the calculator's zones only. The span's stored zones keep their
        // lengths, and step 3 counts the stirrups by those.
        for (const BeamSpanModel::ExtraStirrupRange& r : span->extraStirrupRanges)
            MarkZone(r.start, static_cast<int>(std::min<std::uint32_t>(r.length, 0x7FFFFFFF)),
                     CalcStirrupZone::kExtraRange, 0, 0);
        for (std::size_t i = 0; i < marks.size(); ++i)
            for (const ZoneStretch& st : AdditionalStirrupStretches(marks[i]))
                MarkZone(st.start, st.length, CalcStirrupZone::kAdditional, marks[i].extraStirrups,
                         static_cast<int>(i));
        // Has to follow the marking and precede the cutting, because the loop below cuts one piece
        // of path for each zone left in the list.
        MergeEqualZones(stirrupZones);

        const RebarSpec dense = s.dense;
        const RebarSpec normal = s.normal.IsEmpty() ? s.dense : s.normal;
        // A haunch without stirrups of its own takes the dense stirrups, as its zones do.
        const RebarSpec haunchSpec = haunch.spacingBars.spec.IsEmpty() ? s.dense : haunch.spacingBars.spec;
        std::vector<sys::Point3d> path;
        BuildStirrupPath(*this, path);
        // CutPath uses the path up from its start, so a whole copy is kept for the counting in
        // step 3 and for the hangers in step 9.
        pathCopy = path;
        bool hasNormalZone = false;
        std::vector<sys::Point3d> piece;
        for (std::size_t i = 0; i < stirrupZones.size(); ++i) {
            const CalcStirrupZone& z = stirrupZones[i];
            if (i + 1 < stirrupZones.size()) {
                CutPath(path, piece, z.length, overrideMode);
                if (z.kind == CalcStirrupZone::kNormal) hasNormalZone = true;
            } else {
                // The last zone takes whatever path is left instead of its own length. With zones
                // of 1500, 3000 and 1500 on a path of 6000.4 the last piece is 1500.4 long, so
                // rounding leaves no bare end.
                piece = path;
            }
            AppendSegments(segments, piece, z, this, dense, normal, haunchSpec);
        }
        int zoneTotal = 0;
        for (const StirrupZone& z : span->stirrupZones)
            zoneTotal += static_cast<int>(z.length);
        LayOutStirrups(segments, sites, tolerance, hasNormalZone, zoneTotal - 50);
    }

    // Positions are made only in the block above, so from here on span is known to be set.
    if (!sites.empty()) {
        // 3. The stirrup count of every stored zone.
        std::vector<StirrupZone>& zones = span->stirrupZones;
        std::vector<sys::Point3d> countPath;
        if (overrideMode) countPath = pathCopy;
        // Runs on through the positions across all zones and is not reset, so a position is
        // counted at most once. This relies on the positions being in order along the group.
        std::size_t pi = 0;
        int zoneStart = 0;
        for (std::size_t zi = 0; zi < zones.size(); ++zi) {
            StirrupZone& z = zones[zi];
            z.stirrupCount = 0;
            int zoneEnd = zoneStart + static_cast<int>(z.length);
            // In this mode the zone's length is measured along the path, so its end is found by
            // cutting that length off and taking the plan length of the piece.
            if (overrideMode) {
                std::vector<sys::Point3d> cut;
                CutPath(countPath, cut, z.length, true);
                zoneEnd = zoneStart + PlanLength(cut);
            }
            const bool isFirst = zi == 0;
            const bool isLast = zi + 1 == zones.size();
            // For a dense zone the slack follows the spacing: 150 gives 51, 125 gives 26 and 100
            // gives 1. Other zones use 51.
            const int slack = z.kind == 1 ? z.spacing % 100 + 1 : 51;
            while (pi < sites.size()) {
                const StirrupSite& p = sites[pi];
                // A dense zone's last stirrup may stand in the zone after it (laid there to
                // close the spacing); it still counts in its own zone, or the walk would
                // fall out of step and leave the following zone without its stirrups.
                const bool ownKind = IsOddKind(p.kind) && SpanKindOf(p.kind) == z.kind;
                if (p.distance > zoneEnd + slack && !ownKind &&
                    (isFirst || (!isLast && zones[zi + 1].kind == z.kind)))
                    break;
                bool counted = false;
                // A position of an odd kind is matched by its kind alone, others by distance. In a
                // zone from 0 to 1500 a position at 1420 is tested as 1470 and counted; one at
                // 1460 is tested as 1510 and is not.
                if (IsOddKind(p.kind)) {
                    counted = SpanKindOf(p.kind) == z.kind;
                } else if (p.distance + 50 >= zoneStart && p.distance + 50 < zoneEnd) {
                    counted = true;
                }
                // In a split group a normal position stays with its predecessor of the same run,
                // even if its distance falls outside the zone.
                if (!counted && p.kind == 0 && pi > 0 && p.run >= 0 && sites[pi - 1].run == p.run)
                    counted = true;
                if (!counted) {
                    // An unmatched position closes the zone and is tried again in the next one.
                    // The exception is a normal position in a normal zone followed by a zone of
                    // another kind: it is counted here.
                    if (p.kind != 0 || z.kind != 0 || isLast || zones[zi + 1].kind == 0) break;
                }
                ++z.stirrupCount;
                ++pi;
            }
            zoneStart = zoneEnd;
        }

        // 4. Tie bars across the beam at every side-bar row.
        if (!sideBars.runs.empty() && context != nullptr) {
            notation::TieBarSpec tie;
            QueryBeamSpan(*span, kSpanTieBars, beam, &tie);
            int tieSpacing = tie.spacing;
            // Without a spacing of their own the ties take twice the larger stirrup spacing: 100
            // and 200 give 400. The bar falls back in two stages, first to the settings' entry for
            // the beam width, then to the dense stirrup.
            if (tieSpacing == 0) tieSpacing = 2 * std::max(s.normalSpacing, s.denseSpacing);
            RebarSpec tieSpec = tie.spec;
            if (tieSpec.DiameterMm() == 0) settings.PickTieBarEntry(section.width, &tieSpec);
            if (tieSpec.DiameterMm() == 0) tieSpec = s.dense;
            const int diameterTerm = settings.TieOption1() ? 2 * tieSpec.DiameterMm() : 0;
            // For a width of 300, side covers of 25 and a bar of 8, the length before rounding is
            // 300 + 16 - 50 = 266 with the option and 250 without it.
            const int tieLength = RoundUp10(section.width + diameterTerm - 2 * sideCover);
            std::vector<std::size_t> setA;
            std::vector<std::size_t> setB;
            StaggerSites(sites, setA, setB, tieSpacing);
            // The highest row count among the runs is used. A run with fewer rows drops out of the
            // upper row numbers at the size test below.
            std::size_t rowCount = sideBarOffsets.size();
            for (const CalculatorRun& run : stirrupRuns)
                if (!run.empty()) rowCount = std::max(rowCount, run.front()->sideBarOffsets.size());
            for (std::size_t r = 0; r < rowCount; ++r) {
                // Even and odd rows draw on different sets of positions, so ties of neighbouring
                // rows are staggered along the beam.
                const std::vector<std::size_t>& set = r % 2 == 0 ? setA : setB;
                BarRun* current = nullptr;
                const StirrupSite* before = nullptr;
                sys::Point3d lift;
                sys::Point3d half;
                for (std::size_t idx : set) {
                    const StirrupSite& p = sites[idx];
                    const std::vector<std::int32_t>* offsets = &sideBarOffsets;
                    // A position outside the runs uses this calculator's rows, except in the end
                    // haunch: there the last run's rows apply if it has this row.
                    if (p.run < 0) {
                        if (p.kind == 5 && stirrupRuns.size() > 1 && !stirrupRuns.back().empty() &&
                            stirrupRuns.back().front()->sideBarOffsets.size() > r)
                            offsets = &stirrupRuns.back().front()->sideBarOffsets;
                    } else if (static_cast<std::size_t>(p.run) < stirrupRuns.size() &&
                               !stirrupRuns[static_cast<std::size_t>(p.run)].empty()) {
                        offsets = &stirrupRuns[static_cast<std::size_t>(p.run)].front()->sideBarOffsets;
                    }
                    if (offsets->size() <= r) continue;
                    const int depth = (*offsets)[r];
                    // 0.9997 is the cosine of about 1.4 degrees. A sharper turn or another stirrup
                    // run opens a new bar run, and lift and half are worked out afresh only then.
                    if (current == nullptr || before == nullptr || before->along.Dot(p.along) < 0.9997 ||
                        before->run != p.run) {
                        BarRun run;
                        run.code = 1;
                        run.index = spanIndex;
                        run.direction = Rotate(p.along, p.across, 0.7);
                        sideBarTies.runs.push_back(std::move(run));
                        // Pointed at again after the push, which may move the runs already stored.
                        current = &sideBarTies.runs.back();
                        lift = p.up.Multiply(depth + topCover + 4);
                        half = p.across.Multiply(tieLength * 0.5);
                    }
                    const sys::Point3d v = p.point.Add(lift).Add(p.along.Multiply(4));
                    std::unique_ptr<BeamBar> bar =
                        NewShapeBar(tieSpec, this, {v.Subtract(half), v.Add(half)}, 1);
                    bar->endCalc = this;
                    bar->startShape.SetSingleSegment(0, 135);
                    bar->endShape.SetSingleSegment(0, 135);
                    // The context takes ownership and the run keeps a plain pointer, so the ties
                    // depend on the context staying alive. This is why the step is skipped without
                    // one.
                    current->bars.push_back(context->AdoptBar(std::move(bar)));
                    before = &p;
                }
            }
        }

        // 5. The positions inside a haunch take rings of their own, as deep as the haunch.
        const int ringWidth = section.width - 2 * sideCover;
        // Set only for a cantilever with a second height, where one ring set has to taper. 0 means
        // no second height.
        int tipHeight = 0;
        if (section.HasSecondHeight() && IsFree(leftEnd) != IsFree(rightEnd))
            tipHeight = section.MinHeight() - topCover - bottomCover;
        // Saved now because step 6 replaces ringHeight when it meets a split group's runs, while
        // the inner rings still need the group's own height.
        const int baseHeight = ringHeight;
        std::vector<StirrupSite> startHaunch;
        std::vector<StirrupSite> endHaunch;
        std::vector<StirrupSite> mainSites;
        for (const StirrupSite& p : sites) {
            // The mask turns a run-on kind of 8 into 0, so such positions stay with the main ones.
            // Without a haunch, kinds 3 and 5 stay there too and none are lost.
            const int k = p.kind & 7;
            if (!haunch.IsEmpty() && k == 3)
                startHaunch.push_back(p);
            else if (!haunch.IsEmpty() && k == 5)
                endHaunch.push_back(p);
            else
                mainSites.push_back(p);
        }
        // Called before the main rings, and the end haunch after them, so the rings are made in
        // order along the group.
        AddHaunchRings(ringWidth, startHaunch, *this, true);

        // 6. Outer rings: one ring for every straight stretch of positions of one spec and one
        // stirrup run.
        BeamRebarCalculator* last = GroupLast();
        {
            // An index rather than a pointer, because stirrupRings grows during the loop and may
            // move its elements.
            std::size_t ring = 0;
            bool haveRing = false;
            const StirrupSite* before = nullptr;
            std::int32_t baseOffset = 0;
            for (const StirrupSite& p : mainSites) {
                const int beforeRun = before != nullptr ? before->run : -1;
                const bool otherRun = p.run >= 0 && p.run != beforeRun;
                if (otherRun && static_cast<std::size_t>(p.run) < stirrupRuns.size() &&
                    !stirrupRuns[static_cast<std::size_t>(p.run)].empty()) {
                    // In a split group the height comes from the run's first calculator, and the
                    // taper is switched off because it belongs to the group's own section.
                    const BeamRebarCalculator* f = stirrupRuns[static_cast<std::size_t>(p.run)].front();
                    ringHeight = f->section.MinHeight() - topCover - bottomCover;
                    tipHeight = 0;
                }
                // The absolute value lets two exactly opposite directions count as straight on.
                const bool turned = before != nullptr && std::fabs(before->along.Dot(p.along)) < tolerance;
                // The test for a missing ring must stand first: before is null until the first
                // ring exists, and the tests after it read before.
                if (!haveRing || !(p.spec == before->spec) || p.offset == 0 || turned || p.run != beforeRun) {
                    StirrupSetValues values;
                    values.spec = p.spec;
                    values.width = static_cast<std::uint32_t>(std::max(0, ringWidth));
                    values.height = static_cast<std::uint32_t>(std::max(0, ringHeight));
                    values.direction = p.along;
                    StirrupRing made(1, spanIndex, p.distance, p.point.Subtract(p.up.Multiply(4)), values);
                    if (tipHeight != 0 && tipHeight != ringHeight)
                        made.SetSecondHeight(static_cast<std::uint32_t>(std::max(0, tipHeight)));
                    // Some rings count from their own first position. If the first ring after a
                    // start haunch begins at offset 800, positions at 800, 900 and 1000 are stored
                    // as 0, 100 and 200. Rings opened merely by another spec keep the offsets as
                    // they come.
                    const bool hasBase = (!haveRing && !startHaunch.empty()) || otherRun || turned;
                    baseOffset = hasBase ? p.offset : 0;
                    stirrupRings.push_back(std::move(made));
                    ring = stirrupRings.size() - 1;
                    haveRing = true;
                }
                // Subtracted in 64 bits and held at 0 or above, since a negative difference would
                // turn into a huge unsigned position.
                stirrupRings[ring].positions.push_back(static_cast<std::uint32_t>(
                    std::max<std::int64_t>(0, std::int64_t{p.offset} - baseOffset)));
                before = &p;
            }
        }
        if (last != nullptr) AddHaunchRings(ringWidth, endHaunch, *last, false);

        // 7. Single legs of odd leg counts.
        if (context != nullptr) {
            const int legExtra =
                settings.LegStirrupOption() ? std::max(s.dense.DiameterMm(), s.normal.DiameterMm()) : 0;
            // With a ring height of 550 and an extra of 8 at both ends the leg measures 566 before
            // rounding.
            int legLength = RoundUp10(ringHeight + 2 * legExtra);
            int endOffset = 0;
            int startShift = 0;
            int endShift = 0;
            const bool cantilever = IsFree(leftEnd) != IsFree(rightEnd);
            if (members.empty() && section.HasSecondHeight() && cantilever && sites.back().offset != 0) {
                int shift = (section.MinHeight() - section.MaxHeight() + 4) / sites.back().offset;
                if (IsFree(leftEnd)) {
                    shift = -shift;
                    endOffset = sites.back().offset;
                }
                if (foundation)
                    startShift = -shift;
                else
                    endShift = shift;
            }
            BarRun* current = nullptr;
            const StirrupSite* before = nullptr;
            sys::Point3d top;
            for (const StirrupSite& p : mainSites) {
                // An even leg count is made up of closed rings. An odd one leaves a single leg
                // over: 3 legs are the outer ring and one leg, 5 legs have an inner ring as well.
                // Skipped positions do not become before, so the comparisons below run from leg to
                // leg.
                if (p.legs % 2 == 0) continue;
                if (p.run >= 0 && (before == nullptr || before->run != p.run) &&
                    static_cast<std::size_t>(p.run) < stirrupRuns.size() &&
                    !stirrupRuns[static_cast<std::size_t>(p.run)].empty()) {
                    const BeamRebarCalculator* f = stirrupRuns[static_cast<std::size_t>(p.run)].front();
                    // The length changes only where the stirrup run does. That also opens a new
                    // bar run below, so top is always worked out from the current length.
                    legLength = RoundUp10(f->section.MinHeight() + 2 * legExtra - topCover - bottomCover);
                }
                if (current == nullptr || before == nullptr || before->along.Dot(p.along) < tolerance ||
                    before->run != p.run) {
                    BarRun run;
                    run.code = 4;
                    run.index = spanIndex;
                    run.direction = Rotate(p.across.Negated(), p.up, 0.7);
                    singleLegBars.runs.push_back(std::move(run));
                    current = &singleLegBars.runs.back();
                    top = p.up.Multiply(legLength);
                }
                const sys::Point3d mid = p.point.Add(p.along.Multiply(4));
                const sys::Point3d a = mid.Add(p.up.Multiply((endOffset - p.offset - legExtra) * startShift));
                const sys::Point3d b =
                    mid.Subtract(top).Add(p.up.Multiply((endOffset - p.offset) * endShift));
                std::unique_ptr<BeamBar> bar = NewShapeBar(p.spec, this, {a, b}, 1);
                bar->endCalc = this;
                // The two ends differ: the upper one is bent by 90, the lower one by 135, while
                // the ties have 135 at both ends.
                bar->startShape.SetSingleSegment(0, 90);
                bar->endShape.SetSingleSegment(0, 135);
                current->bars.push_back(context->AdoptBar(std::move(bar)));
                before = &p;
            }
            AddHaunchLegs(ringHeight, legExtra, startHaunch, *this, true);
            if (last != nullptr) AddHaunchLegs(ringHeight, legExtra, endHaunch, *last, false);
            // 8. Inner rings of stirrups with more than three legs.
            AddInnerRings(ringWidth, tolerance, legExtra, startHaunch, *this, 0, 0, baseHeight, true);
            AddInnerRings(ringWidth, tolerance, legExtra, mainSites, *this, ringHeight, tipHeight, baseHeight,
                          false);
            if (last != nullptr)
                AddInnerRings(ringWidth, tolerance, legExtra, endHaunch, *last, 0, 0, baseHeight, false);
            context->RegisterBars(singleLegBars);
            context->RegisterBars(sideBarTies);
        }
    }

    // 9. Hanger bars at the crossings.
    if (created != nullptr && !marks.empty()) {
        // The copy is empty if no stirrups were laid. The path is then built here, so hangers do
        // not depend on the beam having stirrups.
        std::vector<sys::Point3d> path = pathCopy;
        if (path.empty()) BuildStirrupPath(*this, path);
        const HangerSpread spreadBase = HangerSpreadFor(section.width, sideCover, 1);
        std::wstring label;
        int labelKind = 0;
        SpanLabel(label, labelKind);
        int height = 0;
        settings.HangerBarHeight(section.MaxHeight(), &height);
        HangerShape shape = HangerShapeFor(section.MaxHeight(), height);
        // The distance already cut off the path, so each cut takes just the difference to the
        // hanger before. Marks at 2000 and 5000 with a width of 250 have their bottoms start at
        // 1825 and 4825, and the cuts are 1825 and 3000.
        double consumed = 0.0;
        std::vector<sys::Point3d> piece;
        for (const SpanMark& mark : marks) {
            const int n = mark.hangerBar.number;
            // Marks without hangers are passed over before the path is cut, so consumed and the
            // path stay in step.
            if (mark.hangerBar.spec.DiameterMm() == 0 || n == 0) continue;
            // Null keeps the current shape. As the marks are in order, those on this calculator
            // come first and still find the shape set before the loop.
            if (BeamRebarCalculator* m = GroupCalculatorAt(mark)) {
                settings.HangerBarHeight(m->section.MaxHeight(), &height);
                shape = HangerShapeFor(m->section.MaxHeight(), height);
            }
            // The bottom of a hanger reaches 50 past each face of the beam it carries.
            const double bottomStart = mark.position - mark.width * 0.5 - kHangerBottomReach;
            const auto bottom16 = static_cast<std::uint16_t>(std::min(mark.width + 2 * kHangerBottomReach, 0xFFFF));
            CutPath(path, piece, bottomStart - consumed, overrideMode);
            consumed = bottomStart;
            // With fewer than two points left the path has run out and there is no direction to
            // lay the hanger along.
            if (path.size() < 2) continue;
            int straight = 0;
            settings.HangerBarStraightPart(mark.hangerBar.spec.DiameterMm(), &straight);
            sys::Point3d axisPoint = path[0];
            const sys::Point3d along = path[1].Subtract(path[0]).Normalized();
            // A level vector at right angles to the beam in plan. Crossed with along it points
            // downwards: for along (1, 0, 0), across is (0, 1, 0) and the product is (0, 0, -1).
            sys::Point3d across = sys::Point3d(-along.y, along.x, 0.0).Normalized();
            const sys::Point3d down = across.Cross(along).Normalized();
            int spacing = HangerSpreadFor(section.width, sideCover, n).spacing;
            if (n > 1) axisPoint = axisPoint.Add(across.Multiply(-spreadBase.reach * 0.5));
            // Across and spacing change sign together, so their product still points to the same
            // side and the row keeps its place while the bars face the other way. The axis point
            // of a foundation beam stays at the path; otherwise it is lowered by the hanger
            // height.
            if (foundation) {
                across = across.Negated();
                spacing = -spacing;
            } else {
                axisPoint = axisPoint.Add(down.Multiply(height));
            }
            const HangerPlacement placement(axisPoint, across, along,
                                            static_cast<std::uint8_t>(std::min(n, 255)),
                                            static_cast<std::int16_t>(spacing), label);
            const std::int32_t partition = context != nullptr ? context->PartitionOfPoint(axisPoint) : -1;
            const auto h16 = static_cast<std::uint16_t>(std::clamp(height, 0, 0xFFFF));
            const auto straight16 = static_cast<std::uint16_t>(std::clamp(straight, 0, 0xFFFF));
            const auto slope16 = static_cast<std::uint16_t>(std::clamp(shape.slope, 0, 0xFFFF));
            bool joined = false;
            // Hangers are gathered by partition and shape: the first entry of the same partition
            // that accepts the placement takes it, and a new one is made only when none does.
            for (auto& entry : *created) {
                if (entry.first != partition || entry.second == nullptr) continue;
                if (entry.second->TryAddPlacement(mark.hangerBar.spec, h16,
                                                  static_cast<std::uint8_t>(shape.angle), straight16, slope16,
                                                  bottom16, placement)) {
                    joined = true;
                    break;
                }
            }
            if (!joined)
                created->emplace_back(
                    partition, std::make_unique<ZrdDiaoJin>(ownerId, mark.hangerBar.spec,
                                                            static_cast<std::uint8_t>(shape.angle), h16,
                                                            bottom16, straight16, slope16, placement));
        }
    }

    // 10. The top profile served this calculation only.
    if (span != nullptr && (context == nullptr || !context->OptionBit1())) span->topProfile.clear();

    // 11. Runs by partition, rings keyed.
    GroupRingRuns();

    // 12. The next group.
    if (singleGroup != 0) return;
    // The next group adds to the same list and repeats every step with its own zones and marks.
    if (BeamRebarCalculator* following = NextGroup()) following->CreateTransverseBars(created, ownerId);
}

// The runs are rebuilt with code and partition as the key. They come out in the order in which the
// keys first appear, and the bars keep their order within a run.
void BeamRebarCalculator::GroupRingRuns() {
    // Without a partition object every bar is in partition -1: the runs of one code merge.
    // Ties stand at one point, so their first point places them; the longer bars by the
    // line from their first to their last point.
    const BeamCalcContext* calc = context;
    auto partitionOf = [calc](const BeamBar* bar, bool byPoint) -> std::int32_t {
        if (calc == nullptr || bar == nullptr || bar->vertices.empty()) return -1;
        if (byPoint) return calc->PartitionOfPoint(bar->vertices.front());
        return calc->PartitionOfSegment(bar->vertices.front(), bar->vertices.back());
    };
    auto regroup = [&partitionOf](BarGroup& group, bool byPoint) {
        std::vector<BarRun> grouped;
        for (BarRun& run : group.runs) {
            for (BeamBar* bar : run.bars) {
                const std::int32_t partition = partitionOf(bar, byPoint);
                BarRun* target = nullptr;
                // A regrouped run holds its partition number as the single entry of points, and
                // the search reads it back from there.
                for (BarRun& g : grouped)
                    if (g.code == run.code && g.points.size() == 1 && g.points.front() == partition) {
                        target = &g;
                        break;
                    }
                if (target == nullptr) {
                    // Index and direction come from the run of the first bar that lands here; bars
                    // merged in later from other runs do not change them.
                    BarRun fresh;
                    fresh.code = run.code;
                    fresh.index = run.index;
                    fresh.direction = run.direction;
                    fresh.points.push_back(partition);
                    grouped.push_back(std::move(fresh));
                    // Looked up after the push, which may move the earlier runs, and used for this
                    // one bar only.
                    target = &grouped.back();
                }
                target->bars.push_back(bar);
            }
        }
        // Runs that held no bars vanish, since a target is made only for a bar.
        group.runs = std::move(grouped);
    };
    regroup(singleLegBars, true);
    regroup(sideBarTies, true);
    regroup(haunchBars, false);
    regroup(couplingDiagonalBars, false);
    regroup(couplingCrossBars, false);
    // The rings are copied with the key -1, and stirrupRings itself stays as it is.
    for (const StirrupRing& ring : stirrupRings)
        keyedStirrupRings.push_back(KeyedStirrupRing{-1, ring});
}

} // namespace korvath
