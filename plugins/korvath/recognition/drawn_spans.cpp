// The spans of a drawn beam: per run from the edge pairs of the plan, else across two side
// members or along the run itself; stretched over the run, lifted onto strip footings and
// with their ends moved onto the faces of the members that carry them.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/notation/cad_text_pick.h"
#include "plugins/korvath/recognition/drawn_beam_context.h"
#include "plugins/korvath/supports/support_part.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath {

namespace {

// Intervals that share one edge pair, and the summed length they cover.
struct SpanRow {
    std::vector<EdgeInterval*> intervals;
    double sum = 0.0;
};

bool HasOnePair(const EdgeInterval& iv) {
    return iv.pairs.size() == 1;
}

bool PairsMatch(const std::pair<double, double>& a, const std::pair<double, double>& b, double tolerance) {
    return std::abs(a.first - b.first) <= tolerance && std::abs(a.second - b.second) <= tolerance;
}

std::vector<sys::Point2d> CentrePoints(const BeamSpanModel& span) {
    std::vector<sys::Point2d> points;
    span.CollectEdgePoints(points, false);
    return points;
}

// The top of a strip footing (or kind-5 member) under a span end; INT_MAX when none.
int FootingTop(const SupportPart* part) {
    if (part == nullptr || part->support == nullptr || !part->support->IsKind5Or7()) return INT_MAX;
    if (part->bottom == kUnknownElevation) return INT_MAX;
    return part->top;
}

int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

} // namespace

void DrawnRun::BuildSpansFromEdges(const BeamSupportList& supports,
                                   std::vector<std::unique_ptr<BeamSpanModel>>& out) {
    std::vector<SpanRow> rows;
    for (std::size_t i = 0; i < intervals.size();) {
        EdgeInterval& first = intervals[i];
        if (!HasOnePair(first)) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        double chainEnd = first.to;
        std::pair<double, double> lastPair = first.pairs.front();
        while (j < intervals.size() && HasOnePair(intervals[j]) &&
               std::abs(chainEnd - intervals[j].from) <= 5 &&
               PairsMatch(intervals[j].pairs.front(), lastPair, 1)) {
            lastPair = intervals[j].pairs.front();
            chainEnd = intervals[j].to;
            first.ExtendBy(intervals[j]);
            ++j;
        }
        const auto [a, b] = first.pairs.front();
        const sys::Point2d centreStart =
            start.Add(direction.Multiply(first.from)).Add(normal.Multiply((a + b) / 2));
        const sys::Point2d centreEnd = centreStart.Add(direction.Multiply(first.to - first.from));
        first.supportList =
            SupportList(centreStart, centreEnd, sys::Bound3d(), sys::TruncToInt(std::abs(a + b)), 0, 0);
        first.supportList.CollectCrossings(supports);
        auto row = std::find_if(rows.begin(), rows.end(), [&](const SpanRow& r) {
            return PairsMatch(r.intervals.front()->pairs.front(), first.pairs.front(), 1);
        });
        if (row == rows.end()) {
            rows.push_back(SpanRow{});
            row = rows.end() - 1;
        }
        row->intervals.push_back(&first);
        row->sum += first.to - first.from;
        i = j;
    }
    if (rows.size() > 1) {
        std::stable_sort(rows.begin(), rows.end(),
                         [](const SpanRow& x, const SpanRow& y) { return x.sum > y.sum; });
        for (std::size_t r = 1; r < rows.size(); ++r) {
            for (EdgeInterval* iv : rows[r].intervals)
                iv->pairs.clear();
        }
    }
    for (std::size_t c = 0; c < intervals.size(); ++c) {
        EdgeInterval& current = intervals[c];
        if (!HasOnePair(current)) continue;
        for (std::size_t s = c + 1; s < intervals.size(); ++s) {
            EdgeInterval& next = intervals[s];
            if (!HasOnePair(next) || !PairsMatch(next.pairs.front(), current.pairs.front(), 5)) continue;
            const SupportList& ahead = next.supportList;
            const SupportList& here = current.supportList;
            const bool clearAhead = ahead.hits.empty() || ahead.hits.front().along > 20;
            const bool clearHere = here.hits.empty() || here.hits.back().along <= here.searchLength - 20;
            if (!clearAhead || !clearHere) continue;
            current.ExtendBy(next);
            current.supportList.AppendShifted(next.supportList);
        }
        const auto [a, b] = current.pairs.front();
        const sys::Point2d p0 = start.Add(direction.Multiply(current.from)).Add(normal.Multiply((a + b) / 2));
        auto span =
            std::make_unique<BeamSpanModel>(p0, p0.Add(direction.Multiply(current.to - current.from)));
        if (!current.texts.empty()) current.AssignAnnotations(*span);
        out.push_back(std::move(span));
    }
}

void DrawnRun::BuildFallbackSpan(std::vector<std::unique_ptr<BeamSpanModel>>& out,
                                 const BeamSupportList& sideMembers) {
    sys::Point2d p0 = start;
    sys::Point2d p1 = end;
    sys::Point2d edgeA[2];
    sys::Point2d edgeB[2];
    if (!sideMembers.empty() && SupportAtEnd(sideMembers, true, edgeA) &&
        SupportAtEnd(sideMembers, false, edgeB)) {
        const sys::Point2d u = edgeA[1].Subtract(edgeA[0]).Normalized();
        const sys::Point2d v = edgeB[1].Subtract(edgeB[0]).Normalized();
        const double cosine = u.Dot(v);
        if (std::abs(cosine) > 0.99999997) {
            const int i = cosine < 0 ? 1 : 0;
            const double b0 = edgeB[i].Subtract(edgeA[0]).Dot(u);
            const double b1 = edgeB[1 - i].Subtract(edgeA[0]).Dot(u);
            const double lo = std::max(b0, 0.0);
            const double hi = std::min(b1, edgeA[1].Subtract(edgeA[0]).Dot(u));
            if (lo <= hi) {
                const sys::Point2d n = u.Perpendicular();
                p0 = edgeA[0].Add(u.Multiply((lo + hi) / 2));
                p1 = p0.Add(n.Multiply(edgeB[0].Subtract(edgeA[0]).Dot(n)));
            }
        }
    }
    if (!(p1.Subtract(p0).LengthSquared() >= 250)) return;
    auto span = std::make_unique<BeamSpanModel>(p0, p1);
    if (!intervals.empty()) {
        EdgeInterval& first = intervals.front();
        for (std::size_t k = 1; k < intervals.size(); ++k) {
            first.texts.insert(first.texts.end(), intervals[k].texts.begin(), intervals[k].texts.end());
            intervals[k].texts.clear();
        }
        first.AssignAnnotations(*span);
    }
    out.push_back(std::move(span));
}

void DrawnBeamContext::BuildSpans(std::vector<std::unique_ptr<BeamSpanModel>>& out) {
    const double maxOffset = section.width == 0 ? 500.0 : 2.5 * section.width;
    std::vector<DrawnRun> runs;
    for (BeamSegment& segment : segments) {
        if (segment.swallowed || (std::abs(segment.end.x - segment.start.x) <= 5 &&
                                  std::abs(segment.end.y - segment.start.y) <= 5)) {
            continue;
        }
        DrawnRun run(&segment);
        run.FindEdgeLines(lineGroups, lineGroupDirs, maxOffset);
        run.AssignTexts(textGroups, textGroupDirs);
        runs.push_back(std::move(run));
    }
    const std::size_t firstOfAll = out.size();
    for (DrawnRun& run : runs) {
        const std::size_t first = out.size();
        run.DetectWidth(section.width);
        run.BuildSpansFromEdges(supports, out);
        if (out.size() == first) run.BuildFallbackSpan(out, sideMembers);
        for (std::size_t k = first; k < out.size();) {
            BeamSpanModel& span = *out[k];
            std::vector<sys::Point2d> p = CentrePoints(span);
            if (p.size() < 2) {
                ++k;
                continue;
            }
            const sys::Point2d u = p.back().Subtract(p.front()).Normalized();
            span.SetVertex(1, p[0].Add(u.Multiply(run.end.Subtract(p[0]).Dot(u))));
            span.SetVertex(0, p[0].Add(u.Multiply(run.start.Subtract(p[0]).Dot(u))));
            if (k == first) {
                ++k;
                continue;
            }
            p = CentrePoints(span);
            const std::vector<sys::Point2d> q = CentrePoints(*out[k - 1]);
            const double a0 = q.front().Subtract(p.front()).Dot(u);
            const double a1 = q.back().Subtract(p.front()).Dot(u);
            const double length = p.back().Subtract(p.front()).Dot(u);
            if (std::max(a0, 0.0) < std::min(length, a1)) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
            } else {
                ++k;
            }
        }
        if (run.segment == nullptr) continue;
        int t = FootingTop(run.segment->startSupport);
        t = std::min(t, FootingTop(run.segment->endSupport));
        if (t == INT_MAX) continue;
        const std::int64_t difference = static_cast<std::int64_t>(t) - floorTop;
        if (std::abs(difference) <= 9) continue;
        for (std::size_t k = first; k < out.size(); ++k)
            out[k]->SetTopElevationIfUnset(ClampToInt(difference));
    }
    for (std::size_t k = firstOfAll; k < out.size(); ++k)
        MoveSpanEnds(*out[k]);
}

} // namespace korvath
