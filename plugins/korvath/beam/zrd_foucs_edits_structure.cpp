// Beam edits that change the span list: joining, splitting and moving spans, aligning an
// edge, extending free ends to members, and the span kinds and marks as a whole.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "plugins/korvath/beam/beam_location_distance.h"
#include "plugins/korvath/beam/span_end_candidate.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace korvath {

namespace {

// Span ends closer than this (squared, mm²) count as joined to their neighbour.
constexpr double kJoinedEndSquared = 16.0;
// The outline's box grows by this much on each side before the candidates are asked for meeting
// points.
constexpr double kSearchMargin = 1000.0;

// Positions come as doubles; the span is the one the position lies in.
bool IsIndex(const ZrdFoucs& beam, double position, int* index)
{
    // Written as a negation so that NaN fails too. Checking the range before the cast keeps the
    // conversion defined; 2.7 gives span 2.
    if (!(position >= 0.0) || position >= beam.SpanCount()) return false;
    *index = static_cast<int>(position);
    return true;
}

// For callers that need a span of their own while the source beam keeps its one.
BeamSpanModel CopyOf(const BeamSpanModel& span)
{
    BeamSpanModel copy;
    span.CopyTo(copy);
    return copy;
}

sys::Point2d PointOf(const sys::PolyVertex& v) { return v.point; }

// Moves the end vertex to the nearest meeting point when it is not already there.
void ExtendTo(std::vector<LineMeeting>& hits, BeamSpanModel& span, int vertex)
{
    if (hits.empty()) return;
    // A stable sort lets the earlier candidate win among equal distances.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const LineMeeting& a, const LineMeeting& b) { return a.distance < b.distance; });
    // A distance of exactly zero means the vertex is already there, so SetVertex is not called.
    if (hits.front().distance != 0.0) span.SetVertex(vertex, hits.front().point);
}

} // namespace

// Within one beam two neighbouring spans become one; between two beams a receives b's spans at the
// end where they meet. b keeps its own spans, so removing b is left to the caller. When the result
// is false neither beam has changed.
bool ZrdFoucs::JoinSpans(ZrdFoucs* a, double positionA, ZrdFoucs* b, double positionB)
{
    if (a == nullptr || b == nullptr) return false;
    int i = 0;
    int j = 0;
    if (!IsIndex(*a, positionA, &i) || !IsIndex(*b, positionB, &j)) return false;
    if (a == b) {
        if (std::abs(positionA - positionB) != 1.0) return false;
        // The lower index is the head whichever span was picked first: positions 2 and 1 give head
        // 1, which absorbs span 2 before that is erased.
        const int head = std::min(i, j);
        BeamSpanModel::AppendSpan(a->spans[static_cast<std::size_t>(head)], a->spans[static_cast<std::size_t>(head + 1)]);
        a->spans.erase(a->spans.begin() + head + 1);
        return true;
    }
    const int lastA = a->SpanCount() - 1;
    const int lastB = b->SpanCount() - 1;
    // When both beams have a single span, this test and the next can both hold; this one comes
    // first and puts b behind a.
    if (i == lastA && j == 0 && a->spans[static_cast<std::size_t>(i)].SameDirection(b->spans.front())) {
        for (const BeamSpanModel& span : b->spans) a->AppendSpan(span);
        return true;
    }
    if (i == 0 && j == lastB && b->spans.back().SameDirection(a->spans.front())) {
        // b's spans go ahead of a's, so the list is built aside: two spans of b and three of a
        // give b's at 0 and 1 and a's at 2 to 4. b's are copied because b keeps them, while a's
        // can be moved.
        std::vector<BeamSpanModel> joined;
        joined.reserve(b->spans.size() + a->spans.size());
        for (const BeamSpanModel& span : b->spans) joined.push_back(CopyOf(span));
        std::move(a->spans.begin(), a->spans.end(), std::back_inserter(joined));
        a->spans = std::move(joined);
        return true;
    }
    return false;
}

// The head stays at its index and the tail goes right behind it, so later spans move up by one and
// indices held elsewhere, such as annotationSpan, are not adjusted here.
void ZrdFoucs::SplitSpanAt(const BeamLocation& location)
{
    BeamSpanModel* span = GetSpan(location.span);
    if (span == nullptr) return;
    BeamSpanModel tail;
    if (!span->SplitAt(DistanceFromSpanStart(*span, location), location.width, tail)) return;
    // The insertion may reallocate the list, so `span` must not be used after it.
    spans.insert(spans.begin() + location.span + 1, std::move(tail));
}

// k is the last span that stays: with five spans and k = 1, spans 2, 3 and 4 move, and k = -1
// moves them all. The notation is copied even when no span is left to move.
void ZrdFoucs::MoveSpansToBeam(ZrdFoucs* from, ZrdFoucs* to, int k)
{
    if (from == nullptr || to == nullptr || from == to) return;
    to->notation = from->notation;
    const int first = std::max(k + 1, 0);
    if (first >= from->SpanCount()) return;
    for (int i = first; i < from->SpanCount(); ++i) to->AppendSpan(from->spans[static_cast<std::size_t>(i)]);
    // Erased only after every span has been appended, since the appending reads from this list.
    from->spans.erase(from->spans.begin() + first, from->spans.end());
}

// Only the first span with an outline edge matching the picked points is changed.
void ZrdFoucs::AlignSpanEdge(const sys::Point2d picked[2], const sys::Point2d target[2])
{
    for (BeamSpanModel& span : spans) {
        const int edge = span.FindOutlineEdge(this, picked[0], picked[1]);
        if (edge < 0) continue;
        // The edge number is passed above the low eight bits, which stay zero: edge 3 becomes 768.
        span.MoveOutlineEdge(this, edge << 8, sys::Segment2d{target[0], target[1]});
        return;
    }
}

// Each free end collects meeting points from all candidates and moves to the nearest. Spans are
// handled in order, so a span's start is compared with the previous span's end as already
// extended.
void ZrdFoucs::ExtendEndsToMembers(const std::vector<SpanEndCandidate>& candidates)
{
    const int n = SpanCount();
    for (int s = 0; s < n; ++s) {
        BeamSpanModel& span = spans[static_cast<std::size_t>(s)];
        const std::size_t count = span.centreLine.size();
        if (count < 2) continue;
        // The four points are copies, taken before ExtendTo moves a vertex.
        const sys::Point2d first = PointOf(span.centreLine.front());
        const sys::Point2d second = PointOf(span.centreLine[1]);
        const sys::Point2d last = PointOf(span.centreLine.back());
        const sys::Point2d beforeLast = PointOf(span.centreLine[count - 2]);

        // The gap is compared squared: 3 mm gives 9 and counts as joined, 5 mm gives 25 and leaves
        // the end free. The beam's first start and last end have no neighbour and are always free.
        const bool freeStart = s == 0 || spans[static_cast<std::size_t>(s - 1)].centreLine.empty() ||
                               PointOf(spans[static_cast<std::size_t>(s - 1)].centreLine.back())
                                       .Subtract(first)
                                       .LengthSquared() > kJoinedEndSquared;
        const bool freeEnd = s == n - 1 || spans[static_cast<std::size_t>(s + 1)].centreLine.empty() ||
                             PointOf(spans[static_cast<std::size_t>(s + 1)].centreLine.front())
                                     .Subtract(last)
                                     .LengthSquared() > kJoinedEndSquared;
        if (!freeStart && !freeEnd) continue;

        std::vector<sys::Point2d> outline;
        span.GetOutline(outline, this);
        if (outline.empty()) continue;
        sys::Bound2d box;
        for (const sys::Point2d& p : outline) box.Extend(p);
        box = box.Inflate(kSearchMargin, kSearchMargin);

        // Both directions follow the order of the vertices, so this one points into the span and
        // the end's points out of it.
        const sys::Point2d startDirection = second.Subtract(first).Normalized();
        const sys::Point2d endDirection = last.Subtract(beforeLast).Normalized();
        std::vector<LineMeeting> startHits;
        std::vector<LineMeeting> endHits;
        for (const SpanEndCandidate& candidate : candidates) {
            // Keeps the beam from being extended to itself. The id counts only together with kind
            // 4.
            if (candidate.kind == 4 && candidate.id == Handle()) continue;
            if (!candidate.meets) continue;
            if (freeStart) candidate.meets(first, startDirection, box, &startHits);
            if (freeEnd) candidate.meets(last, endDirection, box, &endHits);
        }
        // An end that is not free has collected no hits, and ExtendTo leaves it alone.
        ExtendTo(startHits, span, 0);
        ExtendTo(endHits, span, static_cast<int>(count) - 1);
    }
}

void ZrdFoucs::SetSpanKind(int span, int kind)
{
    if (BeamSpanModel* s = GetSpan(span)) s->SetCantileverKind(kind);
}

void ZrdFoucs::ClearSpanMarks()
{
    for (BeamSpanModel& span : spans) span.marks.clear();
}

void ZrdFoucs::RefreshSpanMarks()
{
    for (BeamSpanModel& span : spans) span.RefreshMarks(this);
}

// Appends to *out without clearing it. The result does not tell whether spans were copied: it is
// true only if the first span has a stirrup zone with a nonzero count.
bool ZrdFoucs::CopySpansOut(std::vector<BeamSpanModel>* out) const
{
    for (const BeamSpanModel& span : spans) out->push_back(CopyOf(span));
    if (spans.empty()) return false;
    const std::vector<StirrupZone>& zones = spans.front().stirrupZones;
    return std::any_of(zones.begin(), zones.end(), [](const StirrupZone& z) { return z.stirrupCount != 0; });
}

void ZrdFoucs::ResetSpanCaches()
{
    for (BeamSpanModel& span : spans) span.ResetCaches();
}

} // namespace korvath
