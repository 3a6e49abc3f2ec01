// BeamRebarCalculator::JoinAtMiddleSupports: at the support between two groups of a beam,
// which bars run on through it as one bar and which stay apart and anchor into it; and
// CutAtHaunch, the bottom bars anchored into a haunch instead of the support.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/calc_classes.h"
#include "plugins/korvath/beamcalc/join_row_lists_at_bend.h"
#include "plugins/korvath/beamcalc/join_rows_across_support.h"
#include "plugins/korvath/beamcalc/top_profile_height.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/roof/plane_face.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

namespace {

// Joint shapes.
enum JoinShape : int {
    kMiss = 0,
    kStraightOn = 1,
    kTurnLeft = 2,
    kTurnRight = 3,
    kSideBySide = 4,
    kElevationKink = 5,
};

// Bottom bars of spans whose bottoms differ by this much or more never run on.
constexpr int kBottomStepLimit = 25;
// Haunch bars run on only below this bottom step.
constexpr int kHaunchStepLimit = 10;
// Parallel plan directions.
constexpr double kParallel = 0.999;
// An arc joint counts as turning below this.
constexpr double kArcParallel = 0.999997;
// Side bars that continue each other run this close to parallel ...
constexpr double kSideBarParallel = 0.99;
// ... and start this close in height (square to the bar) to the first bar's end.
constexpr double kSideBarReach = 10.0;

bool HaunchAtStart(const BeamRebarCalculator& c) {
    return !c.haunch.IsEmpty() && c.haunch.AtLeftEnd();
}

bool HaunchAtEnd(const BeamRebarCalculator& c) {
    return !c.haunch.IsEmpty() && c.haunch.AtRightEnd();
}

// The span model's centre line has an arc in its first (or last) segment.
bool ArcAtSpanEnd(const BeamRebarCalculator& c, bool atStart) {
    if (c.span == nullptr || c.span->centreLine.size() < 2) return false;
    const std::vector<sys::PolyVertex>& line = c.span->centreLine;
    return (atStart ? line.front().bulge : line[line.size() - 2].bulge) != 0.0f;
}

// The 3D direction of the first (or last) segment of the span's top profile; zero without one.
sys::Point3d ProfileDirection(const BeamRebarCalculator& c, bool atStart) {
    if (c.span == nullptr || c.span->topProfile.size() < 2) return {};
    const std::vector<sys::Point3d>& p = c.span->topProfile;
    return atStart ? p[1].Subtract(p[0]).Normalized() : p.back().Subtract(p[p.size() - 2]).Normalized();
}

int BottomLevel(const BeamRebarCalculator& c) {
    return c.topLevel - c.section.height;
}

// Whether two plan lines (point, direction) meet within the joint: the meeting point measured
// from g's last centre point towards n's first lies between -40 and their distance plus 50.
bool EdgesMeet(const sys::Point2d& p, const sys::Point2d& u, const sys::Point2d& q, const sys::Point2d& v,
               const sys::Point2d& from, const sys::Point2d& to) {
    const double denominator = u.Cross(v);
    if (std::abs(denominator) < 1e-12) return false;
    const double t = q.Subtract(p).Cross(v) / denominator;
    const sys::Point2d meet(p.x + u.x * t, p.y + u.y * t);
    const double along = meet.Subtract(from).Dot(to.Subtract(from).Normalized());
    return along >= -40.0 && along <= to.Subtract(from).Length() + 50.0;
}

// The straight anchorage of a bar into a middle support.
int StraightAnchorage(const ZrdFoucs* beam, int barKind, const BeamBar& bar) {
    if (beam == nullptr) return 0;
    int out = 0;
    const bool torsion = barKind == BeamSettings::kSideBars && bar.kindSpec.kind == 3;
    ModuleBeamSettings().AnchorageLength(barKind, beam->ConcreteGrade(), static_cast<BeamKind>(beam->Kind()),
                                         bar.kindSpec.spec, 2, true, 0, 0, torsion, 0, &out);
    return out;
}

BeamBar* FirstBar(const BarGroup& group) {
    for (const BarRun& run : group.runs) {
        for (BeamBar* bar : run.bars) {
            if (bar != nullptr) return bar;
        }
    }
    return nullptr;
}

// The unit direction of the bar's last (or first) segment.
sys::Point3d EndDirection(const BeamBar& bar, bool atStart) {
    const std::vector<sys::Point3d>& v = bar.vertices;
    return atStart ? v[1].Subtract(v[0]).Normalized() : v.back().Subtract(v[v.size() - 2]).Normalized();
}

// Row i of the side bars here continues in row i of n's: each bar ending at its end support
// takes over the first bar of the other row that starts at n's start support, runs parallel
// and starts at its height.
void JoinSideRows(BeamRebarCalculator& here, BeamRebarCalculator& n) {
    const std::size_t rows = std::min(here.sideBars.runs.size(), n.sideBars.runs.size());
    for (std::size_t i = 0; i < rows; ++i) {
        BarRun& rowA = here.sideBars.runs[i];
        BarRun& rowB = n.sideBars.runs[i];
        for (BeamBar* a : rowA.bars) {
            if (a == nullptr || a->endKind != kBarAtEndSupport || a->vertices.size() < 2) continue;
            const sys::Point3d u = EndDirection(*a, false);
            // The bar's vertical normal: up, square to the bar.
            const sys::Point3d up = sys::Point3d(0, 0, 1).Subtract(u.Multiply(u.z)).Normalized();
            for (BeamBar*& b : rowB.bars) {
                if (b == nullptr || b == a || b->startCalc != &n || b->startKind != kBarAtStartSupport ||
                    b->vertices.size() < 2)
                    continue;
                if (std::abs(EndDirection(*b, true).Dot(u)) < kSideBarParallel) continue;
                if (std::abs(b->vertices.front().Subtract(a->vertices.back()).Dot(up)) > kSideBarReach) continue;
                a->Append(*b);
                b = a;
                a->status = 1;
                break;
            }
        }
    }
}

} // namespace

void BeamRebarCalculator::CutAtHaunch(int atStart) {
    const bool start = atStart != 0;
    const bool foundation = context != nullptr && context->isFoundationBeam != 0;
    BarGroup& group = foundation ? (start ? topLeftBars : topRightBars) : (start ? bottomLeftBars : bottomRightBars);
    BeamRebarCalculator& piece = start ? *this : *GroupLast();
    if (!(start ? HaunchAtStart(piece) : HaunchAtEnd(piece))) return;
    const std::vector<sys::Point2d>& line = piece.centreLine;
    if (line.size() < 2) return;
    // q points out of the span; the haunch's inner end lies its length inside.
    const sys::Point2d q = start ? line[0].Subtract(line[1]).Normalized()
                                 : line.back().Subtract(line[line.size() - 2]).Normalized();
    const sys::Point2d outer = start ? line.front() : line.back();
    const double length = piece.haunch.length;
    const sys::Point2d inner(outer.x - q.x * length, outer.y - q.y * length);
    const int grade = beam != nullptr ? beam->ConcreteGrade() : 0;

    for (BarRun& run : group.runs) {
        for (BeamBar* bar : run.bars) {
            if (bar == nullptr) continue;
            std::vector<sys::Point3d>& v = bar->vertices;
            for (std::size_t k = 0; k + 1 < v.size(); ++k) {
                if (k < bar->bulges.size() && bar->bulges[k] != 0.0) continue;
                const double e = PlanPoint(v[k]).Subtract(inner).Dot(q);
                const double d = PlanPoint(v[k + 1]).Subtract(inner).Dot(q);
                if ((e >= 0 && d > 0) || (e < 0 && d <= 0)) continue;
                const double a = ModuleBeamSettings().AnchorageFactorLength(grade, bar->kindSpec.spec, foundation);
                if (start) {
                    v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k));
                    if (bar->bulges.size() > k)
                        bar->bulges.erase(bar->bulges.begin(), bar->bulges.begin() + static_cast<std::ptrdiff_t>(k));
                    v.front() = v.front().Add(sys::Point3d(q.x, q.y, 0).Multiply(a - e));
                } else {
                    v.resize(k + 2);
                    if (bar->bulges.size() > k + 2) bar->bulges.resize(k + 2);
                    v.back() = v.back().Add(sys::Point3d(q.x, q.y, 0).Multiply(a - d));
                }
                break;
            }
        }
    }
}

void BeamRebarCalculator::JoinAtMiddleSupports() {
    const BeamSettings& settings = ModuleBeamSettings();
    const bool overrideMode = context != nullptr && context->OverrideMode();
    const bool foundation = context != nullptr && context->isFoundationBeam != 0;

    // 1. This span's crossing records.
    crossings.clear();
    if (context != nullptr) {
        for (const CrossingRecord& r : context->crossingRecords) {
            if (r.spanIndex == spanIndex) crossings.push_back(r);
        }
    }
    // 2. The bottom bars of the first group anchor into a haunch at the beam's start.
    if (PreviousGroup() == nullptr && settings.HaunchBottomIntoHaunch() && HaunchAtStart(*this)) CutAtHaunch(1);

    BeamRebarCalculator* n = NextGroup();
    BeamRebarCalculator* g = GroupLast();
    if (n == nullptr || g->centreLine.size() < 2 || n->centreLine.size() < 2) {
        // 12. The last group: everything here is settled.
        SetBarStatus(topLeftBars, 1);
        SetBarStatus(topRightBars, 1);
        SetBarStatus(bottomLeftBars, 1);
        SetBarStatus(bottomRightBars, 1);
        SetBarStatus(haunchBars, 1);
        SetBarStatus(sideBars, 1);
        if (n == nullptr && PreviousGroup() == nullptr && settings.HaunchBottomIntoHaunch() && HaunchAtEnd(*g))
            CutAtHaunch(0);
        if (n != nullptr && singleGroup == 0) n->JoinAtMiddleSupports();
        return;
    }

    const sys::Point2d gLast = g->centreLine.back();
    const sys::Point2d nFirst = n->centreLine.front();
    const sys::Point2d dir = gLast.Subtract(g->centreLine[g->centreLine.size() - 2]).Normalized();
    const sys::Point2d nextDir = n->centreLine[1].Subtract(nFirst).Normalized();
    const sys::Point2d left = dir.Perpendicular();

    // 4. Following 3D top profiles: whether the fold of the joint lets the bars through.
    bool planOk = true;
    bool elevOk = true;
    bool joinNothing = false;
    const bool profiles = overrideMode && g->span != nullptr && n->span != nullptr && g->span->topProfile.size() > 1 &&
                          n->span->topProfile.size() > 1;
    if (profiles) {
        const std::vector<sys::Point3d>& gp = g->span->topProfile;
        const std::vector<sys::Point3d>& np = n->span->topProfile;
        const sys::Point2d gPlan = PlanPoint(gp.back()).Subtract(PlanPoint(gp[gp.size() - 2])).Normalized();
        const sys::Point2d nPlan = PlanPoint(np[1]).Subtract(PlanPoint(np[0])).Normalized();
        planOk = gPlan.Dot(nPlan) > kParallel;
        if (!planOk) {
            joinNothing = true;
        } else {
            // The line across the joint, draped over the roofs: each roof fold it crosses
            // adds a point.
            const double reach = nFirst.Subtract(gLast).Dot(dir);
            std::vector<sys::Point3d> line = {sys::Point3d(gLast.x, gLast.y, 0),
                                              sys::Point3d(gLast.x + dir.x * reach, gLast.y + dir.y * reach, 0)};
            if (context != nullptr) {
                std::vector<PlaneFace> roofs = context->floorRoofs;
                for (PlaneFace& roof : roofs) DrapeOverRoof(roof, line);
            }
            if (line.size() >= 5) {
                joinNothing = true;
            } else {
                const sys::Point3d first = line[1].Subtract(line[0]).Normalized();
                const sys::Point3d last = line.back().Subtract(line[line.size() - 2]).Normalized();
                if (ProfileDirection(*g, false).Dot(first) < 0.99 && ProfileDirection(*n, true).Dot(last) < 0.99) {
                    joinNothing = true;
                } else if (line.size() > 2) {
                    bool negative = false;
                    bool positive = false;
                    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
                        const double z = line[i].Subtract(line[i - 1]).Cross(line[i + 1].Subtract(line[i])).z;
                        if (z < 0) negative = true;
                        if (z > 0) positive = true;
                    }
                    planOk = !positive;
                    elevOk = !negative;
                }
            }
        }
    }

    if (!joinNothing) {
        // 5. The joint.
        const int gap = static_cast<int>(nFirst.Subtract(gLast).Dot(dir));
        const int l = gap <= 50 ? 0 : gap - 50;
        const int joinLimit = settings.TopBarConnectionZone(l);
        const int joinOffset = settings.TopBarConnectionOffset(l);
        const bool bothFree = IsFree(g->rightEnd) && IsFree(n->leftEnd) && gap < 2;
        const double w = section.width;
        const double wn = n->section.width;
        const sys::Point2d nLeft = nextDir.Perpendicular();
        const sys::Point2d nRightSide(nFirst.x - nLeft.x * wn * 0.5, nFirst.y - nLeft.y * wn * 0.5);
        const sys::Point2d nLeftSide(nFirst.x + nLeft.x * wn * 0.5, nFirst.y + nLeft.y * wn * 0.5);
        const double rightOffset = nRightSide.Subtract(gLast).Dot(left);
        const double leftOffset = nLeftSide.Subtract(gLast).Dot(left);
        const bool nextTurnsLeft = n->centreLine[1].Subtract(gLast).Dot(left) > 0;

        int joinShape = kMiss;
        bool arcJoint = false;
        if (std::abs(dir.Dot(nextDir)) > kParallel) {
            joinShape = kStraightOn;
            if (overrideMode && std::abs(ProfileDirection(*g, false).Dot(ProfileDirection(*n, true))) < kParallel) {
                joinShape = kElevationKink;
            } else if (std::max(rightOffset, -w / 2) <= std::min(leftOffset, w / 2) - sideCover - 10) {
                arcJoint = ArcAtSpanEnd(*n, true) || ArcAtSpanEnd(*g, false);
            } else {
                joinShape = kMiss; // the beams miss each other
            }
        } else if (ArcAtSpanEnd(*g, false) || ArcAtSpanEnd(*n, true)) {
            if (ArcAtSpanEnd(*g, false)) {
                const double across = nFirst.Subtract(gLast).Dot(left);
                const double back = 2.0 * gLast.Subtract(nFirst).Dot(nLeft);
                if (across >= -w / 2 && across < w / 2 && back >= -wn && back < wn) joinShape = kSideBySide;
            } else if (std::abs(rightOffset + w / 2) <= 30 && std::abs(leftOffset - w / 2) <= 30) {
                joinShape = kSideBySide;
            }
            arcJoint = true;
        } else {
            const sys::Point2d gLeftSide(gLast.x + left.x * w / 2, gLast.y + left.y * w / 2);
            const sys::Point2d gRightSide(gLast.x - left.x * w / 2, gLast.y - left.y * w / 2);
            if (EdgesMeet(gLeftSide, dir, nLeftSide, nextDir, gLast, nFirst) &&
                EdgesMeet(gRightSide, dir, nRightSide, nextDir, gLast, nFirst))
                joinShape = kSideBySide;
        }
        if (joinShape != kMiss && joinShape != kStraightOn && joinShape != kElevationKink)
            joinShape = nextTurnsLeft ? kTurnLeft : kTurnRight;

        int turn = 0;
        const auto arcTurn = [&] {
            if (arcJoint && std::abs(nextDir.Dot(dir)) < kArcParallel) turn = nextTurnsLeft ? kTurnLeft : kTurnRight;
        };

        // 6. Bottom bars anchored into haunches at this support.
        const bool intoHaunch =
            settings.HaunchBottomIntoHaunch() && ((foundation ? HaunchAtEnd(*g) : HaunchAtEnd(*this)) || HaunchAtStart(*n));

        // 7. Top bars.
        const bool topJoins = !(foundation && intoHaunch) && !topRightBars.runs.empty() &&
                              !n->topLeftBars.runs.empty() &&
                              ((!overrideMode && std::abs(g->topLevel - n->topLevel) <= joinLimit && joinShape == kStraightOn) ||
                               joinShape > kStraightOn || (overrideMode && planOk));
        if (foundation && intoHaunch) {
            CutAtHaunch(0);
            n->CutAtHaunch(1);
        }
        if (topJoins) {
            if (joinShape < kTurnLeft) {
                arcTurn();
                const std::size_t rows = std::min(topRightBars.runs.size(), n->topLeftBars.runs.size());
                for (std::size_t i = 0; i < rows; ++i)
                    JoinRowsAcrossSupport(topRightBars.runs[i], joinOffset, n->topLeftBars.runs[i], n,
                                          BeamSettings::kTopBars, turn, bothFree);
            } else {
                JoinRowListsAtBend(topRightBars, n->topLeftBars, n, joinShape, arcJoint);
            }
        }

        // 8. Bottom bars.
        if (!foundation && intoHaunch) {
            CutAtHaunch(0);
            n->CutAtHaunch(1);
        } else {
            const bool secondary = beam != nullptr && IsSecondaryClass(beam->Kind());
            const int bottomMode = context != nullptr ? context->JoinChoice(!secondary) : 0;
            const bool levelsOk =
                (!overrideMode && std::abs(BottomLevel(*g) - BottomLevel(*n)) < kBottomStepLimit && joinShape > kMiss) ||
                (overrideMode && elevOk && g->section.height == n->section.height);
            if (bottomMode != 2 && levelsOk) {
                if (joinShape < kTurnLeft) {
                    if (turn == 0) arcTurn();
                    const std::size_t rows = std::min(bottomRightBars.runs.size(), n->bottomLeftBars.runs.size());
                    for (std::size_t i = 0; i < rows; ++i) {
                        BarRun& rowA = bottomRightBars.runs[i];
                        if (bottomMode == 0) {
                            // Bars that anchor straight into a wide support stay apart.
                            const BeamBar* bar = rowA.bars.empty() ? nullptr : rowA.bars.front();
                            if (bar != nullptr && 2 * StraightAnchorage(beam, BeamSettings::kBottomBars, *bar) < gap - 20)
                                continue;
                        }
                        // On a sloped top both rows first meet the profile at the support.
                        if (span != nullptr) FitRowToProfile(rowA, span->topProfile, true);
                        if (n->span != nullptr) FitRowToProfile(n->bottomLeftBars.runs[i], n->span->topProfile, false);
                        JoinRowsAcrossSupport(rowA, joinOffset, n->bottomLeftBars.runs[i], n, BeamSettings::kBottomBars,
                                              turn, bothFree);
                    }
                } else {
                    JoinRowListsAtBend(bottomRightBars, n->bottomLeftBars, n, joinShape, arcJoint);
                }
            }
        }

        // 9. Side bars: only where the next span goes on along this beam's line.
        const auto onLine = [&](const sys::Point2d& p) { return std::abs(p.Subtract(gLast).Dot(left)) <= 5.0; };
        const bool sameBody = (!overrideMode && g->topLevel == n->topLevel && g->section == n->section) ||
                              (overrideMode && elevOk && g->section.height == n->section.height);
        bool sideSettled = true;
        if (!IsFree(g->rightEnd) && !IsFree(n->leftEnd) && sameBody && onLine(n->centreLine[0]) &&
            onLine(n->centreLine[1])) {
            const int sideMode = context != nullptr ? context->ThirdChoice() : 0;
            const BeamBar* a = FirstBar(sideBars);
            const BeamBar* b = FirstBar(n->sideBars);
            if (sideMode != 2 && sideBarRowCount != 0 && sideBarRowCount == n->sideBarRowCount && a != nullptr &&
                b != nullptr && a->kindSpec.spec == b->kindSpec.spec) {
                sideSettled = false;
                const bool anchorsApart =
                    sideMode == 0 && StraightAnchorage(beam, BeamSettings::kSideBars, *a) +
                                             StraightAnchorage(beam, BeamSettings::kSideBars, *b) <
                                         gap - 20;
                if (!anchorsApart) JoinSideRows(*this, *n);
            }
        }
        if (sideSettled) SetBarStatus(sideBars, 1);

        // 10. Haunch bars run on through the support.
        if (settings.HaunchMiddleThrough() && !IsFree(g->rightEnd) && !IsFree(n->leftEnd) && context != nullptr &&
            context->BeamUnflagged() && g->section.width == n->section.width &&
            std::abs(BottomLevel(*g) - BottomLevel(*n)) < kHaunchStepLimit) {
            JoinHaunchBarsAcross();
            SetBarStatus(haunchBars, 1);
        }
    }

    // 11. The next support.
    if (singleGroup == 0) n->JoinAtMiddleSupports();
}

} // namespace korvath
