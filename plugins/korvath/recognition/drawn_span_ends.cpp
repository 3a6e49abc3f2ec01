// The ends of drawn spans: which member face closes a run, and how a span end that stops
// short of a column or side beam face is moved onto it.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/recognition/drawn_beam_context.h"
#include "plugins/korvath/supports/support_part.h"
#include "tolvek/sys/geometry/line2d.h"

namespace korvath {

namespace {

void SortDescending(std::vector<SupportHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SupportHit& a, const SupportHit& b) { return a.along > b.along; });
}

// The crossings of the first member near the box that the line crosses at least twice.
bool FirstCrossedMember(const BeamSupportList& members, const sys::Line2d& line, const sys::Bound2d& box,
                        std::vector<SupportHit>& hits) {
    for (const auto& member : members) {
        if (member == nullptr || !member->box2d.IntersectsWithin(box, 2)) continue;
        hits.clear();
        member->CrossLine(line, &hits);
        if (hits.size() >= 2) return true;
    }
    return false;
}

} // namespace

bool DrawnRun::SupportAtEnd(const BeamSupportList& members, bool atStart, sys::Point2d edge[2]) const {
    const sys::Line2d line = atStart ? sys::Line2d::Through(end, start) : sys::Line2d::Through(start, end);
    const sys::Bound2d box(start, end);
    for (const auto& member : members) {
        if (member == nullptr || !member->box2d.IntersectsWithin(box, 2)) continue;
        std::vector<SupportHit> hits;
        member->CrossLine(line, &hits);
        if (hits.empty()) continue;
        SortHitsByAlong(hits);
        const SupportHit& hit = hits.front();
        if (std::abs(hit.along - length) > 1 || hit.part == nullptr) continue;
        // The face crossed: edge i runs from vertex i-1 to vertex i.
        if (hit.edge < 0 || hit.edge >= hit.part->vertexCount ||
            static_cast<std::size_t>(hit.part->vertexCount) > hit.part->vertices.size()) {
            continue;
        }
        edge[0] = hit.part->EdgeStartVertex(hit.edge);
        edge[1] = hit.part->vertices[static_cast<std::size_t>(hit.edge)];
        return true;
    }
    return false;
}

bool DrawnBeamContext::SideHitBehind(SupportHit& hit, const DrawnRun& run, const sys::Bound2d& box) const {
    std::vector<SupportHit> hits;
    if (!FirstCrossedMember(supports, sys::Line2d(run.start, run.direction), box, hits)) return false;
    SortDescending(hits);
    const double nearest = hits.front().along;
    if (nearest > -5 || nearest < -300) return false;
    hit = hits.front();
    return true;
}

bool DrawnBeamContext::SideMemberAtEnd(sys::Point2d& p, const DrawnRun& run, const sys::Bound2d& box) const {
    std::vector<SupportHit> hits;
    if (!FirstCrossedMember(sideMembers, sys::Line2d(run.start, run.direction), box, hits)) return false;
    SortDescending(hits);
    const double largest = hits.front().along;
    const double smallest = hits.back().along;
    if (largest < -50 || (largest >= 0 && smallest > 0) || largest > run.length / 2) return false;
    p = sys::Point2d(hits.front().point.x, hits.front().point.y);
    return true;
}

int DrawnBeamContext::SpanWidth(BeamSpanModel& span, ZrdFoucs* beam) const {
    notation::BeamSection own;
    QueryBeamSpan(span, kSpanSection, beam, &own);
    return own.width < 1 ? section.width : own.width;
}

void DrawnBeamContext::MoveSpanEnds(BeamSpanModel& span) {
    const int h = SpanWidth(span, nullptr) / 2;
    std::vector<sys::Point2d> points;
    span.CollectEdgePoints(points, false);
    if (points.size() < 2) return;
    for (int atEnd = 0; atEnd < 2; ++atEnd) {
        const sys::Point2d from = atEnd == 0 ? points.front() : points.back();
        const sys::Point2d towards = atEnd == 0 ? points[1] : points[points.size() - 2];
        DrawnRun r = DrawnRun::FromPoints(from, towards);
        sys::Point2d p = from;
        sys::Bound2d box(r.start, r.start.Add(r.direction.Multiply(r.length * 0.5)));
        bool found = SideMemberAtEnd(p, r, box);
        if (!found) {
            box = box.Inflate(200, 200);
            SupportHit e;
            SupportHit f;
            r.start = from.Add(r.normal.Multiply(h));
            r.end = towards.Add(r.normal.Multiply(h));
            const bool haveE = SideHitBehind(e, r, box);
            r.start = from.Subtract(r.normal.Multiply(h));
            r.end = towards.Subtract(r.normal.Multiply(h));
            const bool haveF = SideHitBehind(f, r, box);
            r.start = from;
            if (haveE) p = r.start.Add(r.direction.Multiply(e.along));
            if (haveF && (!haveE || e.along > f.along)) p = r.start.Add(r.direction.Multiply(f.along));
            found = haveE || haveF;
        }
        if (found) span.SetVertex(atEnd == 0 ? 0 : -1, p);
    }
}

} // namespace korvath
