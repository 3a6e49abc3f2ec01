// BeamRebarCalculator: where the bars of a zone group start and end along the group (the
// cut-offs of the support bars), their layout along the centre line, and the joining of
// haunch bars across a support.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/calc_classes.h"
#include "plugins/korvath/beamcalc/lay_bars_along_line.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/beam_kind.h"

namespace korvath {

namespace {

// Haunch bars on the two sides of a support join only below this level difference.
constexpr double kHaunchLevelGap = 20.0;
// A start-support bar that bends away by more than this in y goes on into the middle zone.
constexpr double kZoneBendY = 10.0;
// Secondary beams with "L端" reach this share of the span at the beam's end supports.
constexpr double kSecondaryEndShare = 0.2;

// The zone a bar's end lies in and the next zone to compute, as the cut-off rule sees them.
void CutOffsOfBar(BeamRebarCalculator& c, BeamBar& bar, int mode, int zone, int row) {
    // Zone 2 is the start side, 3 the middle and 4 the end side; z is the zone being computed and
    // e the one the bar ends in. Only zone 2 sets follow, and only to 3, so there are at most two
    // passes, and zone 0 does nothing.
    for (int z = zone; z != 0;) {
        int e = z;
        int follow = 0;
        if (z == 2) {
            if (bar.endKind == kBarAtEndSupport) {
                e = 4;
            } else if (bar.endKind == kBarCutInSpan) {
                const auto& path = bar.vertices;
                // The last vertex is compared with the second, so the size test must come first. A
                // difference of exactly 10 still counts as straight.
                const bool straight = path.size() < 2 || std::abs(path.back().y - path[1].y) <= kZoneBendY;
                if (straight)
                    e = 3;
                else
                    follow = 3;
            }
        } else if (z == 3 && bar.endKind == kBarAtEndSupport) {
            e = 4;
        }
        const RebarSpec spec = bar.kindSpec.spec;
        if (z == 3) {
            std::int32_t r1 = c.CutOffForRow(row, mode, spec, true);
            const std::int32_t r2 = c.CutOffForRow(row, mode, spec, false);
            // A start cut-off longer than the calculator's own length is pulled back to it: with
            // length 3000, cut-offs of 3500 and 1000 give a start trim of 3000.
            if (r1 + r2 >= c.length && r1 > c.length) r1 = static_cast<std::int32_t>(c.length);
            bar.startTrim = r1;
        } else if (z == 4) {
            // The start trim counts from the group start, so an end cut-off of 2000 in a group of
            // 6000 gives 4000.
            bar.startTrim = c.GroupLength() - c.CutOffForRow(row, mode, spec, false);
        }
        // A bar ending in zone 4 runs on to the end support and keeps its endTrim. One ending in
        // zone 2 is trimmed from the group's end: 6000 less a start cut-off of 2000 gives 4000.
        if (e == 3)
            bar.endTrim = c.CutOffForRow(row, mode, spec, false);
        else if (e == 2)
            bar.endTrim = c.GroupLength() - c.CutOffForRow(row, mode, spec, true);
        z = follow;
    }
}

} // namespace

void BeamRebarCalculator::ComputeCutOffs(BarGroup& group, int mode, int zone) {
    for (BarRun& run : group.runs) {
        for (BeamBar* bar : run.bars) {
            // Bars with a non-zero status, such as those handed over or joined across a support,
            // keep the trims they have.
            if (bar == nullptr || bar->status != 0 || bar->startKind == 6 || bar->startKind == 7) continue;
            CutOffsOfBar(*this, *bar, mode, zone, run.code);
        }
    }
}

std::int32_t BeamRebarCalculator::CutOffForRow(int row, int mode, RebarSpec spec, bool atStart) {
    const double lo = GroupLength();
    // The neighbour's length is that of its whole group: the calculator before this group
    // may be a member, whose own group length is 0.
    double ln0 = lo;
    if (atStart) {
        if (BeamRebarCalculator* before = PreviousGroup()) ln0 = before->Owner()->GroupLength();
    } else {
        if (BeamRebarCalculator* after = NextGroup()) ln0 = after->Owner()->GroupLength();
    }
    const BeamSettings& settings = ModuleBeamSettings();
    const int grade = beam != nullptr ? beam->ConcreteGrade() : 0;
    const int h = section.MinHeight();
    int out = 0;
    if (OnFoundationBeam()) {
        // Here the longer of the two groups is passed as the second length, while the row rule
        // below gets the neighbour's length as it is. The mode matters only in this branch.
        settings.EvaluateJLExtension(grade, static_cast<int>(lo), static_cast<int>(std::max(lo, ln0)), spec,
                                     h, mode == 1, &out);
        return out;
    }
    const int kind = beam != nullptr ? beam->Kind() : 0;
    if (row > 1 && kind == kBeamKindKZL) row = 1;
    if (IsSecondaryClass(static_cast<std::uint8_t>(kind)) && settings.lEnd != 0) {
        // The group's far end belongs to its last member, hence GroupLast. At a supported beam end
        // a group of 6000 gives 1200 whatever the row and spec; a free end falls through to the
        // row rule.
        const bool beamEnd = atStart ? PreviousGroup() == nullptr && !IsFree(leftEnd)
                                     : NextGroup() == nullptr && !IsFree(GroupLast()->rightEnd);
        if (beamEnd) return static_cast<std::int32_t>(kSecondaryEndShare * lo);
    }
    settings.EvaluateRowExtension(grade, row, static_cast<int>(lo), static_cast<int>(ln0), spec, h, &out);
    return out;
}

void BeamRebarCalculator::LayBarsAlongSpan(BarGroup& group, double layLength) {
    if (group.runs.empty()) return;
    const int w = static_cast<int>(section.width / 2.0);
    if (hasArc != 0 && span != nullptr) {
        for (BarRun& run : group.runs) {
            for (BeamBar* bar : run.bars) {
                if (bar == nullptr || bar->layState != 0) continue;
                // A bar can stand in the runs of two groups, so this mark keeps it from being laid
                // twice.
                bar->layState = 1;
                const double z = bar->vertices.empty() ? 0.0 : bar->vertices.front().z;
                std::vector<sys::Point3d> points;
                std::vector<double> bulges;
                span->OffsetBarPath(w - static_cast<int>(bar->startSideOffset),
                                    static_cast<int>(bar->startTrim), static_cast<int>(bar->endTrim), points,
                                    bulges);
                // The laid path is level: each point takes the z the bar's first vertex had
                // before.
                for (sys::Point3d& p : points)
                    p.z = z;
                bar->vertices = std::move(points);
                bar->bulges = std::move(bulges);
                // Keeps one bulge per vertex, filling up with zeros, which mean straight segments.
                bar->bulges.resize(bar->vertices.size());
            }
        }
        return;
    }
    std::vector<sys::Point2d> line = centreLine;
    const BarRun* firstRun = &group.runs.front();
    const BeamBar* firstBar = firstRun->bars.empty() ? nullptr : firstRun->bars.front();
    // The first bar of the first run speaks for the whole group: when it ends in another
    // calculator, the line is extended up to that span.
    if (firstBar != nullptr && firstBar->endCalc != nullptr && firstBar->endCalc != this) {
        for (BeamRebarCalculator* c = next; c != nullptr && firstBar->endCalc->spanIndex >= c->spanIndex;
             c = c->next) {
            if (c->centreLine.empty()) continue;
            // The last point so far and the first of the next line are both dropped: x values 0,
            // 6000 followed by 6500, 12000 become 0, 12000.
            if (!line.empty()) line.pop_back();
            line.insert(line.end(), c->centreLine.begin() + 1, c->centreLine.end());
        }
    }
    if (line.size() < 2) return;
    LayBarsAlongLine(group.runs, static_cast<int>(layLength), line, -w);
}

void BeamRebarCalculator::JoinHaunchBarsAcross() {
    BeamRebarCalculator* following = NextGroup();
    if (following == nullptr) return;
    auto runWithCode = [](BarGroup& g, int code) -> BarRun* {
        for (BarRun& r : g.runs) {
            if (r.code == code) return &r;
        }
        return nullptr;
    };
    // Code 0 of this group meets code 1 of the following one. Bars are paired by index, so unequal
    // counts join nothing.
    BarRun* a = runWithCode(haunchBars, 0);
    BarRun* b = runWithCode(following->haunchBars, 1);
    if (a == nullptr || b == nullptr || a->bars.size() != b->bars.size() || a->bars.empty()) return;
    const BeamBar* a0 = a->bars.front();
    const BeamBar* b0 = b->bars.front();
    if (a0 == nullptr || b0 == nullptr || a0->kindSpec != b0->kindSpec) return;
    if (a0->vertices.empty() || b0->vertices.empty()) return;
    if (std::abs(a0->vertices.back().z - b0->vertices.front().z) >= kHaunchLevelGap) return;
    for (std::size_t i = 0; i < a->bars.size(); ++i) {
        BeamBar* x = a->bars[i];
        BeamBar* y = b->bars[i];
        // A guide at the joint on either side keeps that pair apart; the other pairs still join.
        if (x == nullptr || y == nullptr || !x->endGuide.empty() || !y->startGuide.empty()) continue;
        x->Append(*y);
        x->endGuide = y->endGuide;
        // Both groups now hold the same bar, and its status of 1 makes ComputeCutOffs pass over
        // it.
        b->bars[i] = x;
        x->status = 1;
    }
}

} // namespace korvath
