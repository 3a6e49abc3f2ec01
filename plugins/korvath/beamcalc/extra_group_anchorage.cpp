// BeamRebarCalculator::AnchorExtraGroup and AnchorHaunchBars: the coupling-beam cross and
// diagonal bars and the haunch bars are anchored after the top, side and bottom bars. Both
// use the seismic anchorage length of the bar: straight into the support when it is deep
// enough, otherwise stopped at the support (or at the level plane) with the rest bent.
#include <cmath>
#include <vector>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/bar_end_access.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/geometry/plane3d.h"

namespace korvath {

namespace {

// Serves both as the set-back of the probe's origin and as its reach, so the bar end lies exactly
// this far along the probe.
constexpr int kArcProbeLength = 200;
// A cross bar rises when its direction climbs at least this much.
constexpr double kRising = 0.0003;
// Cross bars stop this far below the top cover of the support members.
constexpr int kBelowTopCover = 30;
// Haunch bars lie this far inside the top (bottom) cover.
constexpr int kHaunchInset = 10;

// Class of the support at the nearest hit, or 0 when there is no hit or the hit has no support
// attached.
int FaceClass(const SpanEnd& end) {
    if (end.hits.empty() || end.hits.front().part == nullptr || end.hits.front().part->support == nullptr) return 0;
    return end.hits.front().part->support->KindClass();
}

// Where the line meets the plane through the point whose normal is the given direction.
bool CrossPlane(const sys::Line3d& line, const sys::Point3d& normal, const sys::Point3d& through, sys::Point3d* out) {
    // A zero normal defines no plane. Callers then keep the point they already have.
    if (normal.LengthSquared() == 0.0) return false;
    return sys::Plane3d(normal, through).IntersectLine(line, *out);
}

// The support's faces replaced by the cut of the rising line with the plane the distance below
// the supports' top. Only a cut between the near and the far face is taken: one beyond the far
// face (a support reaching far above the bar) would send the bar out of the support.
bool CutsBelowTop(SpanEnd& end, const sys::Line3d& probe, int distance) {
    // The copy is needed because AddLevelCrossing changes end.hits. With faces at 2000 and 2600, a
    // cut at 2400 is kept, while one at 2900 is refused and the saved faces are put back, so the
    // caller can still measure from them.
    const std::vector<SupportHit> faces = end.hits;
    if (faces.size() < 2 || !end.AddLevelCrossing(probe, distance)) return false;
    const double along = end.hits.back().along;
    if (along >= faces.front().along && along <= faces[1].along) return true;
    end.hits = faces;
    return false;
}

} // namespace

// Handles both ends of each bar in turn. The probe line finds the support faces, their distance is
// compared with the anchorage length, and the bar either runs straight in or stops and is bent.
// Kind 11 selects the cross bars, any other kind the diagonal bars.
void BeamRebarCalculator::AnchorExtraGroup(int kind) {
    if (beam == nullptr) return;
    const BeamSettings& settings = ModuleBeamSettings();
    BarGroup& group = kind == 11 ? couplingCrossBars : couplingDiagonalBars;
    for (const bool atStart : {true, false}) {
        SpanEnd& end = atStart ? leftEnd : rightEnd;
        if (IsFree(end)) continue;
        const int endCondition = EndCondition(atStart);
        for (std::size_t i = 0; i < group.runs.size(); ++i) {
            BarRun& run = group.runs[i];
            for (BeamBar* bar : run.bars) {
                if (bar == nullptr || bar->vertices.size() < 2) continue;
                const BarEnd e{bar, atStart};
                sys::Line3d probe;
                int reach = 0;
                if (bar->HasArc()) {
                    if (centreLine.size() < 2) continue;
                    // The last centre-line segment at this end, directed outwards, stands in for
                    // the direction of a curved bar. Its z is 0, so the probe is horizontal.
                    const sys::Point2d a = atStart ? centreLine[1] : centreLine[centreLine.size() - 2];
                    const sys::Point2d b = atStart ? centreLine[0] : centreLine.back();
                    const sys::Point3d dir = sys::Point3d(b.x - a.x, b.y - a.y, 0.0).Normalized();
                    probe = sys::Line3d(e.Point().Subtract(dir.Multiply(kArcProbeLength)), dir);
                    reach = kArcProbeLength;
                } else {
                    const sys::Point3d dir = e.Point().Subtract(e.Inner()).Normalized();
                    if (atStart) {
                        probe = sys::Line3d(e.Inner(), dir);
                        reach = static_cast<int>(e.Point().Subtract(e.Inner()).Length());
                    } else {
                        // At the finish the probe starts half the group length before the bar end,
                        // not at the inner vertex: a group of 6000 gives a reach of 3000.
                        reach = static_cast<int>(GroupLength() / 2);
                        probe = sys::Line3d(e.Point().Subtract(dir.Multiply(reach)), dir);
                    }
                }
                if (probe.direction.LengthSquared() == 0.0) continue;
                // Without supports the bar keeps its end. The code below reads hits[0] and
                // hits[1], so it relies on success here meaning two faces.
                if (!end.FindBarSupportsSimple(probe, reach)) continue;

                const int supportClass = FaceClass(end);
                const int grade = end.EndConcreteGrade();
                const RebarSpec spec = bar->kindSpec.spec;
                int anchorage = 0;
                settings.AnchorageLength(kind, grade, static_cast<BeamKind>(beam->notation.Kind), spec, endCondition,
                                         false, supportClass, 0, sideBarsTorsion != 0, 0, &anchorage);
                // Measured along the probe, so a sloping bar gets the longer sloping distance
                // through the support, which is what its anchorage can use.
                int depth = static_cast<int>(std::abs(end.hits[1].along - end.hits[0].along));
                const sys::Point3d flat = Flattened(probe.direction);
                if (depth >= anchorage) {
                    sys::Point3d at;
                    // The end is first brought onto the near face so that the anchorage counts
                    // from there, wherever the bar ended before. With faces 700 apart and an
                    // anchorage of 600, the bar ends 600 past the near face.
                    if (CrossPlane(probe, flat, end.hits.front().point, &at)) e.Point() = at;
                    e.Point() = e.Point().Add(probe.direction.Multiply(anchorage));
                    continue;
                }
                int cover = 0;
                bool againstFlat = false;
                // CutsBelowTop must stay last in this condition: it replaces end.hits when it
                // succeeds, so it may run only for rising cross bars.
                if (kind == 11 && probe.direction.z >= kRising && CutsBelowTop(end, probe, topCover + kBelowTopCover)) {
                    e.Point() = end.hits.back().point;
                    // The depth now runs from the near face to the cut, since the hook length
                    // below depends on the straight part that is really available.
                    depth = end.hits.size() == 2 ? static_cast<int>(std::abs(end.hits[1].along - end.hits[0].along)) : 0;
                    againstFlat = true;
                } else {
                    // The other bars stop at the far side, held back by a cover that depends on
                    // the support depth.
                    settings.CoverForBar(depth, 1, 0, &cover);
                    sys::Point3d stop;
                    end.PointBeyondFace(cover, &stop);
                    e.Point() = stop;
                }
                int bend = 0;
                settings.TopHookLength(static_cast<BeamKind>(beam->notation.Kind), grade, spec, anchorage, endCondition,
                                       supportClass, run.code - 1, section.MaxHeight(), 0, depth, cover, &bend);
                // No hook is required, so the shape the bar already has is kept.
                if (bend == 0) continue;
                const int angle = againstFlat ? AngleDegrees(probe.direction, flat) + 180
                                              : AngleDegrees(probe.direction.Negated(), sys::Point3d(0.0, 0.0, 1.0));
                // Row 0 is turned back by 180 degrees everywhere except for cross bars at the
                // finish, and row 1 is the reverse. An angle of 90 thus becomes -90 on row 0 of
                // the diagonal bars and stays 90 on row 1.
                const bool evenRow = i % 2 == 0;
                // Cross bars at the finish bend the other way round on alternate rows.
                const bool turnBack = (kind == 11 && !atStart) ? !evenRow : evenRow;
                e.Shape().Clear();
                e.Shape().SetSingleSegment(bend, turnBack ? angle - 180 : angle);
            }
        }
    }
}

// Extends the haunch bars at both ends of the group. The bend is added as an extra vertex of the
// bar and not as an end shape, so the bar's own geometry grows.
void BeamRebarCalculator::AnchorHaunchBars() {
    if (beam == nullptr || haunchBars.runs.empty()) return;
    const BeamBar* firstBar = nullptr;
    for (const BarRun& run : haunchBars.runs) {
        if (!run.bars.empty() && run.bars.front() != nullptr) {
            firstBar = run.bars.front();
            break;
        }
    }
    // The first bar found supplies the spec for both lengths, so without one there is nothing to
    // measure by.
    if (firstBar == nullptr) return;
    const BeamSettings& settings = ModuleBeamSettings();
    const bool foundation = beam->IsFoundationBeam();
    BeamRebarCalculator* const last = GroupLast();
    // The level on which bars running back into the beam turn flat. With a top level of 0, a cover
    // of 25 and a height of 600 it is -35, or -565 for a foundation beam, where it is measured
    // from the bottom.
    auto levelOf = [foundation](const BeamRebarCalculator& c) {
        return foundation ? c.topLevel + c.topCover + kHaunchInset - c.section.MaxHeight()
                          : c.topLevel - (c.topCover + kHaunchInset);
    };
    const int level = levelOf(*this);
    const int lastLevel = levelOf(*last);
    const RebarSpec spec = firstBar->kindSpec.spec;
    // The same two lengths serve every bar at both ends.
    const int ownLength = settings.AnchorageFactorLength(beam->ConcreteGrade(), spec, foundation);
    const int supportLength = settings.AnchorageFactorLength(leftEnd.EndConcreteGrade(), spec, foundation);

    for (const bool atStart : {true, false}) {
        SpanEnd& end = atStart ? leftEnd : last->rightEnd;
        const int planeLevel = atStart ? lastLevel : level;
        for (BarRun& run : haunchBars.runs) {
            for (BeamBar* bar : run.bars) {
                if (bar == nullptr || bar->vertices.size() < 2) continue;
                const BarEnd e{bar, atStart};
                if (e.Calc() != this && e.Calc() != last) continue;
                const sys::Point3d dir = e.Point().Subtract(e.Inner()).Normalized();
                // Coinciding end vertices give no direction to extend along.
                if (dir.LengthSquared() == 0.0) continue;
                const sys::Line3d line(e.Inner(), dir);
                const sys::Point3d flat = Flattened(dir);
                // A bar heading down at its end enters the support; in a foundation beam the
                // picture is mirrored and it heads up. A level bar counts as running into the
                // beam.
                const bool intoSupport = foundation ? dir.z > 0.0 : dir.z < 0.0;
                // From here on run is a length along dir from the present bar end and hides the
                // row of the outer loop. The part that does not fit straight goes into rest.
                int run = 0;
                int rest = 0;
                sys::Point3d bendDir;
                if (intoSupport) {
                    run = supportLength;
                    int depth = 0;
                    const int reach = static_cast<int>(e.Point().Subtract(e.Inner()).Length());
                    const bool found = end.FindBarSupports(line, &depth, false, true, true, beam->notation.Kind, reach);
                    const std::vector<sys::Point3d>& guide = e.Guide();
                    const bool steel = end.HasSteelColumn() && guide.size() >= 2;
                    const int columnDepth = steel ? static_cast<int>(guide.back().Subtract(guide.front()).Length()) : 0;
                    // The full length stays straight unless the support is too shallow or the
                    // steel column's guide is shorter than the length.
                    if (found && end.hits.size() >= 2 &&
                        (depth < supportLength || (steel && columnDepth < supportLength))) {
                        // The depth is projected onto the horizontal because the cover is also set
                        // off horizontally from the far face.
                        const int planDepth =
                            static_cast<int>(std::abs(end.hits[1].point.Subtract(end.hits[0].point).Dot(flat)));
                        int cover = 0;
                        settings.CoverForBar(planDepth, 2, 0, &cover);
                        const sys::Point3d through =
                            steel ? guide.front() : end.hits[1].point.Subtract(flat.Multiply(cover));
                        sys::Point3d at;
                        if (CrossPlane(line, flat, through, &at)) {
                            // Measured from the present end, so it is negative when the stop plane
                            // lies behind it. The bar is then pulled back and rest grows: of 800,
                            // a run of 450 leaves 350, and a run of -50 leaves 850.
                            run = static_cast<int>(at.Subtract(e.Point()).Dot(dir));
                            rest = supportLength - run;
                            bendDir = sys::Point3d(0.0, 0.0, foundation ? 1.0 : -1.0);
                        }
                    }
                } else {
                    run = ownLength;
                    sys::Point3d at;
                    // A line that never meets the level plane, such as a level bar, keeps its
                    // whole length straight.
                    if (sys::Plane3d(sys::Point3d::ZAxis, sys::Point3d(0.0, 0.0, planeLevel)).IntersectLine(line, at)) {
                        const double toLevel = at.Subtract(e.Point()).Dot(dir);
                        // With a length of 700 and the plane 300 away, the bar runs 300 and then
                        // turns flat for the remaining 400.
                        if (toLevel < ownLength) {
                            run = static_cast<int>(toLevel);
                            rest = ownLength - run;
                            bendDir = flat;
                        }
                    }
                }
                e.Point() = e.Point().Add(dir.Multiply(run));
                if (rest <= 0) continue;
                // Computed before the insertion below, which shifts the vertices: at the start the
                // bend point becomes the new first vertex, ahead of the end just moved.
                const sys::Point3d bendPoint = e.Point().Add(bendDir.Multiply(rest));
                if (atStart) {
                    bar->vertices.insert(bar->vertices.begin(), bendPoint);
                    // Bulges run parallel to the vertices, so a bar that has them gets a 0.0 at
                    // the same end for the straight new piece. Otherwise its arcs would shift to
                    // the wrong segments. An empty list stays empty.
                    if (!bar->bulges.empty()) bar->bulges.insert(bar->bulges.begin(), 0.0);
                } else {
                    bar->vertices.push_back(bendPoint);
                    if (!bar->bulges.empty()) bar->bulges.push_back(0.0);
                }
            }
        }
    }
}

} // namespace korvath
