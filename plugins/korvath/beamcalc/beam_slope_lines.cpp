// BeamRebarCalculator::AddBeamLines and MarkLineStretch: the beam's own plan lines (centre
// and both sides) registered in the context as slope lines, one line for every straight run
// of equal width, with the stretches at their ends where the lines enter the supports. The
// stretches take their elevations from the roofs of the floor that they lie under.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/common/polyline_offsets.h"
#include "plugins/korvath/roof/plane_face.h"
#include "plugins/korvath/roof/roof_plan_polygon.h"
#include "plugins/korvath/supports/support_part.h"

namespace korvath {

namespace {

// The beam's lines run on as one slope line while they stay this close to one direction ...
constexpr double kBeamSlopeLinesStraightCosine = 0.9997;
// ... and this close across to the reference line.
constexpr double kStraightReach = 5.0;
// Crossings this close along a segment count as one.
constexpr double kCrossingMerge = 5.0;

// Where the segment from a to b crosses the outlines of the end's supports, in order from a,
// near-coincident crossings dropped; empty when the end has no supports.
std::vector<sys::Point2d> CrossingsWithSupports(const SpanEnd& end, const sys::Point2d& a, const sys::Point2d& b) {
    std::vector<sys::Point2d> out;
    const double length = b.Subtract(a).Length();
    if (end.parts.empty() || length <= 0.0) return out;
    const sys::Line2d line(a, b.Subtract(a).Normalized());
    std::vector<SupportHit> hits;
    for (SupportPart* part : end.parts) {
        if (part != nullptr) part->CrossLine(line, &hits, 2);
    }
    SortHitsByAlong(hits);
    double last = -1e300;
    for (const SupportHit& hit : hits) {
        if (hit.along < 0.0 || hit.along > length) continue;
        if (hit.along - last < kCrossingMerge) continue;
        last = hit.along;
        out.push_back(PlanPoint(hit.point));
    }
    return out;
}

} // namespace

void BeamRebarCalculator::AddBeamLines(bool noEndStretches) {
    if (context == nullptr || centreLine.size() < 2) return;
    std::vector<SlopeLine>& lines = context->roofSegments;
    const std::vector<sys::Point2d>& c = centreLine;

    // The reference: where the previous group ends, or this span's start.
    BeamRebarCalculator* p = PreviousGroup();
    if (p != nullptr && p->centreLine.size() < 2) p = nullptr;
    double referenceWidth = section.width;
    sys::Point2d r = c.front();
    sys::Point2d q = c[1].Subtract(c[0]).Normalized();
    if (p != nullptr) {
        const std::vector<sys::Point2d>& pc = p->centreLine;
        referenceWidth = p->section.width;
        r = pc.back();
        q = pc.back().Subtract(pc[pc.size() - 2]).Normalized();
    } else {
        lines.emplace_back(section.width);
    }
    if (lines.empty()) lines.emplace_back(referenceWidth);

    const double w = std::trunc(section.width * 0.5);
    std::vector<sys::Point2d> left;
    std::vector<sys::Point2d> right;
    OffsetPolyline(c, -w, left);
    OffsetPolyline(c, w, right);
    if (left.size() != c.size() || right.size() != c.size()) return;
    const auto append = [&](SlopeLine& line, std::size_t i) {
        line.lines[0].push_back(PointAtLevel(c[i], 0.0));
        line.lines[1].push_back(PointAtLevel(left[i], 0.0));
        line.lines[2].push_back(PointAtLevel(right[i], 0.0));
    };

    std::size_t first = 1;
    if (p == nullptr) {
        append(lines.back(), 0);
        first = 2;
    }
    bool closeStartLater = false;
    const sys::Point2d across(-q.y, q.x);
    for (std::size_t i = first; i < c.size(); ++i) {
        const sys::Point2d& g = c[i - 1];
        const sys::Point2d& h = c[i];
        const sys::Point2d e = g.Subtract(r).Normalized();
        const sys::Point2d f = h.Subtract(r).Normalized();
        if (referenceWidth == section.width && std::abs(f.Dot(e)) > kBeamSlopeLinesStraightCosine &&
            std::abs(q.Dot(e)) > kBeamSlopeLinesStraightCosine &&
            std::abs(across.Dot(g.Subtract(r))) < kStraightReach) {
            append(lines.back(), i - 1);
            continue;
        }
        // The straight run ends here.
        if (i == 1) {
            p->MarkLineStretch(lines.back(), false);
            closeStartLater = true;
        } else {
            append(lines.back(), i - 1);
            MarkLineStretch(lines.back(), true);
        }
        lines.emplace_back(referenceWidth);
        append(lines.back(), i - 1);
    }
    append(lines.back(), c.size() - 1);

    if (noEndStretches) return;
    if (closeStartLater) MarkLineStretch(lines.back(), true);
    if (p == nullptr) MarkLineStretch(lines.front(), true);
    if (NextGroup() == nullptr) MarkLineStretch(lines.back(), false);
}

void BeamRebarCalculator::MarkLineStretch(SlopeLine& line, bool atStart) {
    // A line that bends keeps only its ends.
    if (line.lines[1].size() > 2) {
        for (std::vector<sys::Point3d>& polyline : line.lines) {
            if (polyline.size() > 2) polyline.erase(polyline.begin() + 1, polyline.end() - 1);
        }
    }
    for (int k = 0; k < 3; ++k) {
        const std::vector<sys::Point3d>& polyline = line.lines[k];
        if (polyline.empty()) continue;
        const sys::Point3d& firstPoint = polyline.front();
        const sys::Point3d& lastPoint = polyline.back();
        if (atStart) {
            const std::vector<sys::Point2d> crossings =
                CrossingsWithSupports(leftEnd, PlanPoint(lastPoint), PlanPoint(firstPoint));
            if (!crossings.empty())
                line.startStretch[k] = {sys::Point3d(crossings.front().x, crossings.front().y, firstPoint.z), firstPoint};
        } else {
            const std::vector<sys::Point2d> crossings =
                CrossingsWithSupports(rightEnd, PlanPoint(firstPoint), PlanPoint(lastPoint));
            if (!crossings.empty())
                line.endStretch[k] = {lastPoint, sys::Point3d(crossings.front().x, crossings.front().y, lastPoint.z)};
        }
    }
    // The stretches take their elevations from the roofs they lie under; elsewhere they keep
    // the heights of the line's ends.
    if (context == nullptr || context->floorRoofs.empty()) return;
    std::vector<PlaneFace> roofs = context->floorRoofs;
    for (int k = 0; k < 3; ++k) {
        for (std::vector<sys::Point3d>* stretch : {&line.startStretch[k], &line.endStretch[k]}) {
            for (sys::Point3d& p : *stretch) {
                for (PlaneFace& roof : roofs) {
                    if (!InsideOrOnPolygon(roof.PlanOutline(), PlanPoint(p))) continue;
                    roof.PlaneHeightAt(p);
                    break;
                }
            }
        }
    }
}

} // namespace korvath
