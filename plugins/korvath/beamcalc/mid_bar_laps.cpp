// BeamRebarCalculator::LapMidBars and LapRows: the bars through the middle of a span (through
// and erection bars) meet the support bars at the cut points inside the span and lap with
// them there. Each mid bar is extended at such a cut by the lap length; when the lap would run
// past the support's far face (less the cover), it stops there and is bent down 15d instead.
// Foundation beams, whose main bars lie at the bottom, lap their bottom mid bars the same way.
// With the setting for added stirrups at laps, each lap gets a stirrup zone of its own.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/bar_end_access.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/beam_kind.h"

namespace korvath {

namespace {

// An arc bar's line reaches this far back into the span.
constexpr int kArcLineLength = 200;
// Partners whose positions across the beam differ by less than this are taken at once.
constexpr double kSameAcross = 3.0;

// The grade and diameter the lap rule works with: the bar's own, or its partner's when the partner (the
// support bar of the same row at this cut, nearest across the beam) is thinner. The support
// bars carry their group's position code at both ends.
RebarSpec LapSpec(const BeamBar& bar, const BarGroup& partners, std::size_t row, bool atStart) {
    const RebarSpec own = bar.kindSpec.spec;
    if (row >= partners.runs.size()) return own;
    const BeamBar* best = nullptr;
    double bestGap = 0.0;
    for (const BeamBar* p : partners.runs[row].bars) {
        if (p == nullptr) continue;
        if (atStart ? p->endKind != kBarAtStartSupport : p->startKind != kBarAtEndSupport) continue;
        const double gap = std::abs(p->startSideOffset - bar.startSideOffset);
        if (best == nullptr || gap < bestGap) {
            best = p;
            bestGap = gap;
        }
        if (gap < kSameAcross) break;
    }
    if (best != nullptr && best->kindSpec.spec.DiameterMm() < own.DiameterMm()) return best->kindSpec.spec;
    return own;
}

struct LapSide {
    BeamRebarCalculator* calc;      // the calculator whose end line the arc bars follow
    SpanEnd* end;                   // the support at this cut's side
    BeamRebarCalculator* neighbour; // the group beyond that support
    const BarGroup* partners;
    bool atStart;
};

// How far along a polyline the point's foot lies; before its start or past its end the first
// or last segment is taken on, so that the answer is negative or beyond the length there.
double AlongLine(const std::vector<sys::Point2d>& line, const sys::Point2d& point) {
    double best = 0.0;
    double bestGap = -1.0;
    double before = 0.0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const sys::Point2d d = line[i].Subtract(line[i - 1]);
        const double length = d.Length();
        if (length <= 0.0) continue;
        const sys::Point2d u = d.Divide(length);
        const sys::Point2d offset = point.Subtract(line[i - 1]);
        double t = offset.Dot(u);
        if (i > 1) t = std::max(t, 0.0);
        if (i + 1 < line.size()) t = std::min(t, length);
        const double gap = offset.Subtract(u.Multiply(t)).Length();
        if (bestGap < 0.0 || gap < bestGap) {
            bestGap = gap;
            best = before + t;
        }
        before += length;
    }
    return best;
}

} // namespace

void BeamRebarCalculator::LapMidBars() {
    BeamRebarCalculator* const last = GroupLast();
    const bool leftCantilever = spanIndex == 0 && IsFree(leftEnd);
    const bool rightCantilever = IsFree(last->rightEnd) && NextGroup() == nullptr;
    if (!leftCantilever && !rightCantilever && beam != nullptr) {
        const int kind = beam->notation.Kind;
        LapRows(last, NextGroup(), last->rightEnd, kind, 1);
        if (kind == kBeamKindJL || kind == kBeamKindJCL) LapRows(last, NextGroup(), last->rightEnd, kind, 2);
    }
    if (singleGroup != 0) return;
    if (BeamRebarCalculator* following = NextGroup()) following->LapMidBars();
}

void BeamRebarCalculator::LapRows(BeamRebarCalculator* last, BeamRebarCalculator* following, SpanEnd& lastEnd,
                                  int beamKind, int face) {
    if (beam == nullptr || last == nullptr) return;
    const BeamSettings& settings = ModuleBeamSettings();
    const bool overrideMode = context != nullptr && context->OverrideMode();
    BarGroup& mid = face == 1 ? topMidBars : bottomMidBars;
    const BarGroup& left = face == 1 ? topLeftBars : bottomLeftBars;
    const BarGroup& right = face == 1 ? last->topRightBars : last->bottomRightBars;
    const int grade = beam->ConcreteGrade();
    const LapSide sides[2] = {{this, &leftEnd, PreviousGroup(), &left, true},
                              {last, &lastEnd, following, &right, false}};

    for (std::size_t i = 0; i < mid.runs.size(); ++i) {
        const int row = static_cast<int>(i);
        for (BeamBar* bar : mid.runs[i].bars) {
            if (bar == nullptr || bar->vertices.size() < 2) continue;
            int laps[2] = {0, 0};
            bool noted = false;
            // The end cut measures from the bar as it was laid: once the start lap has moved a
            // two-point bar's first point outward, a line from there would miss the far support
            // of a short span and leave the lap running out through it.
            const sys::Point3d endInner = BarEnd{bar, false}.Inner();
            for (int s = 0; s < 2; ++s) {
                const LapSide& side = sides[s];
                const BarEnd e{bar, side.atStart};
                if (e.Calc() != (side.atStart ? this : last) || e.Code() != kBarCutInSpan) continue;
                const bool arc = bar->HasArc();
                sys::Point3d dir;
                sys::Line3d line;
                int reach = 0;
                if (arc) {
                    const std::vector<sys::Point2d>& cl = side.calc->centreLine;
                    if (cl.size() < 2) continue;
                    const sys::Point2d a = side.atStart ? cl[1] : cl[cl.size() - 2];
                    const sys::Point2d b = side.atStart ? cl[0] : cl.back();
                    dir = sys::Point3d(b.x - a.x, b.y - a.y, 0.0).Normalized();
                    line = sys::Line3d(e.Point().Subtract(dir.Multiply(kArcLineLength)), dir);
                    reach = kArcLineLength;
                } else {
                    const sys::Point3d inner = side.atStart ? e.Inner() : endInner;
                    dir = e.Point().Subtract(inner).Normalized();
                    line = sys::Line3d(inner, dir);
                    reach = static_cast<int>(length);
                }
                if (dir.LengthSquared() == 0.0) continue;

                const RebarSpec spec = LapSpec(*bar, *side.partners, i, side.atStart);
                const bool erection = (side.atStart ? bar->kindSpec.kind : bar->kindCopy) == KindSpec::kErection;
                int lap = 0;
                if (erection) settings.ErectionBarLap(grade, spec, &lap);
                else settings.ThroughBarLap(grade, spec, static_cast<BeamKind>(beamKind), &lap);

                // A level lap that would run past the support's far face stops short of it.
                if (std::abs(dir.z) < 1e-5 &&
                    side.end->FindBarSupports(line, nullptr, overrideMode, false, false, beamKind, reach)) {
                    const std::vector<SupportHit>& hits = side.end->hits;
                    const double nearFace = hits.front().point.Subtract(e.Point()).Dot(dir);
                    const double farFace = hits.back().point.Subtract(e.Point()).Dot(dir);
                    const int depth = static_cast<int>(farFace - nearFace);
                    int cover = 0;
                    settings.CoverForBar(depth, 1, 0, &cover);
                    bool runsOn = false;
                    if (side.neighbour != nullptr) {
                        BeamRebarCalculator* const beyond = side.atStart ? side.neighbour->GroupLast() : side.neighbour;
                        if (beyond->span != nullptr) {
                            sys::Point3d stop;
                            const sys::Line3d across(hits.front().point, dir);
                            runsOn = beyond->span->ContinuationTest(across, lap, hits.back().point, beam, stop,
                                                                   !side.atStart, overrideMode) == 1;
                        }
                    }
                    if (farFace - nearFace - cover < lap - nearFace && !runsOn) {
                        int rowCover = 0;
                        settings.CoverForBar(depth, 1, row, &rowCover);
                        lap = static_cast<int>(farFace) - rowCover;
                        if (arc) {
                            e.MoveAlongArc(hits.front().point);
                            e.Straight() = lap;
                            lap = 0;
                        }
                        e.Shape().Clear();
                        RebarShapeCode::BuildEnd(&e.Shape(), 0, 0, bar->kindSpec.spec.DiameterMm(),
                                                 15 * bar->kindSpec.spec.DiameterMm(), 0);
                    }
                }
                if (lap <= 0) continue;
                if (arc || hasArc != 0 || side.calc->hasArc != 0) {
                    laps[s] = lap;
                    noted = true;
                } else {
                    // The zone covers the lap: from the moved start point, or from the end point
                    // before it moves, on into the span.
                    const sys::Point3d zoneStart = side.atStart ? e.Point().Add(dir.Multiply(lap)) : e.Point();
                    e.Point() = e.Point().Add(dir.Multiply(lap));
                    if (settings.AddedStirrupsAtLaps()) {
                        // The group's station start plus the distance along its centre line as
                        // it lies now, moved onto the supports: the measure of its zones.
                        std::vector<sys::Point2d> groupLine;
                        AppendGroupCentreLine(groupLine);
                        const double along = AlongLine(groupLine, {zoneStart.x, zoneStart.y});
                        MarkExtraRange(station.start + static_cast<int>(std::lround(along)), lap, false);
                    }
                }
            }
            if (noted && span != nullptr) {
                // Arc bars are laid again along the centre line, lengthened by their laps.
                const double z = bar->vertices.front().z;
                std::vector<sys::Point3d> points{bar->vertices.front()};
                std::vector<double> bulges;
                const int offset = static_cast<int>(section.width / 2.0) - static_cast<int>(bar->startSideOffset);
                span->OffsetBarPath(offset, static_cast<int>(bar->startTrim) - laps[0],
                                    static_cast<int>(bar->endTrim) - laps[1], points, bulges);
                if (points.size() >= 2) {
                    for (sys::Point3d& p : points)
                        p.z = z;
                    bar->vertices = std::move(points);
                    bar->bulges = std::move(bulges);
                    bar->bulges.resize(bar->vertices.size());
                }
            }
        }
    }
}

} // namespace korvath
