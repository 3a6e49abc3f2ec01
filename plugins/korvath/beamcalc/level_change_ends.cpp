// BeamRebarCalculator: bar ends that stop where the beam changes level or section between two
// spans. An end that fits inside the neighbour's section runs on straight by the level-change
// anchorage; otherwise it is pulled back and bent up or down into the neighbour.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

namespace {

constexpr std::uint32_t kDone = 7;
// The bent leg never gets shorter than this.
constexpr int kMinimumLeg = 500;
// How far an end is pulled back per row before it is bent.
constexpr int kPullBackPerRow = 25;

sys::Point3d UnitOut(const sys::Point3d& from, const sys::Point3d& to) {
    const sys::Point3d v{to.x - from.x, to.y - from.y, to.z - from.z};
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return n > 0.0 ? sys::Point3d{v.x / n, v.y / n, v.z / n} : sys::Point3d{};
}

// 1 when the point lies above the neighbour's top, -1 below its bottom, 0 within; `diff`
// gets the whole millimetres outside.
int LevelStepAgainst(const BeamRebarCalculator& neighbour, const sys::Point3d& point, int* diff) {
    const double top = neighbour.topBarLevel + neighbour.topCover + 4;
    const double bottom = top - neighbour.section.height;
    if (point.z > top) {
        *diff = static_cast<int>(std::fabs(point.z - top));
        return 1;
    }
    if (point.z < bottom) {
        *diff = static_cast<int>(std::fabs(bottom - point.z));
        return -1;
    }
    return 0;
}

// One end of a bar waiting at a level change.
void BendEnd(BeamBar& bar, const BarRun& run, int type, int anchorage, bool atStart) {
    std::vector<sys::Point3d>& path = bar.vertices;
    if (path.size() < 2) return;
    BeamRebarCalculator* own = atStart ? bar.startCalc : bar.endCalc;
    BeamRebarCalculator* neighbour = own == nullptr ? nullptr : (atStart ? own->previous : own->next);
    // Without the span on the other side there is nothing to run into: the end stays.
    if (neighbour == nullptr) return;
    sys::Point3d& end = atStart ? path.front() : path.back();
    const sys::Point3d out = UnitOut(atStart ? path[1] : path[path.size() - 2], end);
    int diff = 0;
    const int k = LevelStepAgainst(*neighbour, end, &diff);
    if (k == 0) {
        end = {end.x + out.x * anchorage, end.y + out.y * anchorage, end.z + out.z * anchorage};
        return;
    }
    const double back = static_cast<double>(kPullBackPerRow) * run.code;
    end = {end.x - out.x * back, end.y - out.y * back, end.z - out.z * back};
    const int leg = std::max(anchorage, kMinimumLeg) + diff;
    int lengths[2] = {leg, 0};
    int count = 0;
    if (type == 2 && k == -1) {
        count = 1;
        if (end.z + leg > own->topBarLevel) {
            count = 2;
            lengths[0] = static_cast<int>(std::fabs(own->topBarLevel - 4 - end.z));
            lengths[1] = leg - lengths[0];
        }
    } else if (type == 1 && k == 1) {
        count = 1;
        if (end.z - leg < own->bottomBarLevel) {
            count = 2;
            lengths[0] = static_cast<int>(std::fabs(own->bottomBarLevel + 4 - end.z));
            lengths[1] = leg - lengths[0];
        }
    }
    // One leg is a plain bend, two a crank round the far level: the same words as a bend.
    if (count > 0) (atStart ? bar.startShape : bar.endShape).SetBend(lengths, count);
}

void BendRunEndsAtLevelChange(BeamRebarCalculator* c, int type, BarGroup& group) {
    const int grade = c->beam != nullptr ? c->beam->ConcreteGrade() : 0;
    const bool useLa = c->OnFoundationBeam();
    for (BarRun& run : group.runs) {
        for (BeamBar* bar : run.bars) {
            if (bar == nullptr) continue;
            const int anchorage =
                ModuleBeamSettings().VariableSectionAnchorage(grade, type, bar->kindSpec.spec, useLa);
            if (bar->startKind == kBarAtLevelChange) {
                bar->startKind = kDone;
                BendEnd(*bar, run, type, anchorage, true);
            }
            if (bar->endKind == kBarAtLevelChange) {
                bar->endKind = kDone;
                BendEnd(*bar, run, type, anchorage, false);
            }
        }
    }
}

} // namespace

void BeamRebarCalculator::BendAtLevelChanges() {
    if (topLevelRuns.size() > 1) {
        for (BarGroup* g : {&topLeftBars, &topMidBars, &topRightBars})
            BendRunEndsAtLevelChange(this, 1, *g);
    }
    if (bottomLevelRuns.size() > 1) {
        for (BarGroup* g : {&bottomLeftBars, &bottomMidBars, &bottomRightBars})
            BendRunEndsAtLevelChange(this, 2, *g);
    }
    if (!sideBarRuns.empty()) BendRunEndsAtLevelChange(this, 3, sideBars);
    if (BeamRebarCalculator* following = NextGroup()) following->BendAtLevelChanges();
}

} // namespace korvath
