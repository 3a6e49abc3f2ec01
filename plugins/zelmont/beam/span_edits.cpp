// Geometric edits of spans: grip moves with their snapping, alignment of an edge to a
// line, extension of free ends to the supports ahead, and the label anchor on a span.
#include <algorithm>
#include <cmath>

#include "plugins/zelmont/beam/beam_form_edge.h"
#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/beam_form_span.h"
#include "plugins/zelmont/beam/meet_lines.h"
#include "plugins/zelmont/beam/span_geometry.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/entity/grip.h"

namespace zelmont {

namespace {

// Snaps a moved end point q towards the fixed one f: axis-parallel within 25 pixels, onto
// the old direction within 25 pixels, and a single span never shorter than 50.
sys::Point2d SnapGripPoint(const sys::Point2d& f, sys::Point2d q, const sys::Point2d& oldDirection,
                           bool singleSpan, double pixel) {
    // Without a pixel size the distances cannot be turned into screen pixels, so q comes back as
    // dragged.
    if (pixel <= 0) return q;
    if (std::fabs(q.x - f.x) / pixel < 25) q.x = f.x;
    if (std::fabs(q.y - f.y) / pixel < 25) q.y = f.y;
    if (singleSpan && (q - f).LengthSquared() < 250) {
        const sys::Point2d e = q.IsEqual(f) ? oldDirection : (q - f).Normalized();
        q = f.Add(e.Multiply(50));
    }
    // Runs after the axis snaps and overrides them. The cross product with the unit vector d is
    // the distance of q from the old line through f. With f (0, 0), pixel size 1, an old direction
    // of about (0.99995, 0.01) and q (1000, 8), the axis snap gives (1000, 0); that is 10 off the
    // old line, so q lands back on it. A zero d skips the step.
    const sys::Point2d d = oldDirection.Normalized();
    if (d.LengthSquared() > 0 && std::fabs((q - f).Cross(d)) / pixel < 25)
        q = f.Add(d.Multiply((q - f).Dot(d)));
    return q;
}

} // namespace

// k picks the grip: 0 moves start, 1 and 3 move end, 4 bends an arc span. index must be this
// span's place in owner->spans, since the neighbours to snap to are found from it.
bool BeamFormSpan::MoveGrip(int k, const sys::GripDragData& drag, int index) {
    const sys::Point2d offset(drag.offset.x, drag.offset.y);
    const double pixel = drag.pixelSize;
    ZrdMBFouces* member = owner;
    // A span without an owner counts as a single span and has no neighbours to snap to.
    const int count = member != nullptr ? member->SpanCount() : 1;
    if (k == 4) {
        EdgeArc arc;
        if (bulge != 0.0f && EdgeArcOf(start, end, bulge, &arc)) {
            // The grip sits on the outer side arc; its ends are the span's ends pushed out.
            const sys::Point2d middle =
                arc.PointAt(0.5).Add((arc.PointAt(0.5) - arc.center).Normalized().Multiply(Width() / 2));
            const sys::Point2d dragged = middle.Add(offset);
            sys::Arc2d through;
            const sys::Point2d s = start.Add((start - arc.center).Normalized().Multiply(Width() / 2));
            const sys::Point2d e = end.Add((end - arc.center).Normalized().Multiply(Width() / 2));
            // start and end stay put; the drag changes the bulge alone. When s, the dragged point
            // and e lie almost in line no arc is built and the old bulge stays.
            if (ArcThroughThreePoints(s, dragged, e, &through)) {
                const double sweep = through.Sweep();
                // A right turn at the dragged point means that the arc runs clockwise from s to e,
                // which a negative bulge records. A half circle gives tan(180° / 4) = 1, so the
                // bulge is 1 or -1.
                const bool clockwise = (dragged - s).Cross(e - dragged) < 0;
                const double b = std::tan(sweep / 4);
                bulge = static_cast<float>(clockwise ? -b : b);
            }
        }
    } else if (k == 0) {
        start = start.Add(offset);
        const BeamFormSpan* previous =
            index > 0 && member != nullptr ? &member->spans[static_cast<std::size_t>(index - 1)] : nullptr;
        // The joint with the previous span is tried before the other snaps. Taking over its end
        // exactly keeps the chain closed, and ExtendToSupports then sees a joined end, not a free
        // one.
        if (previous != nullptr && pixel > 0 && std::fabs(start.x - previous->end.x) / pixel < 15 &&
            std::fabs(start.y - previous->end.y) / pixel < 15) {
            start = previous->end;
        } else {
            // start already holds the moved point, so the offset is taken off again to get the
            // direction the span had before the drag.
            start = SnapGripPoint(end, start, start.Subtract(offset) - end, count == 1, pixel);
        }
    } else if (k == 1 || k == 3) {
        end = end.Add(offset);
        const BeamFormSpan* next = member != nullptr && index + 1 < count
                                       ? &member->spans[static_cast<std::size_t>(index + 1)]
                                       : nullptr;
        if (next != nullptr && pixel > 0 && std::fabs(end.x - next->start.x) / pixel < 15 &&
            std::fabs(end.y - next->start.y) / pixel < 15) {
            end = next->start;
        } else {
            end = SnapGripPoint(start, end, end.Subtract(offset) - start, count == 1, pixel);
        }
    }
    ClearCaches();
    // True tells the caller that the ends have come within about 15.8 of each other (the square is
    // compared with 250).
    return (end - start).LengthSquared() < 250;
}

// Modes 1 and 2 slide the start or the end along the span's own line to where it meets the line
// ts-te; point is not used. Any other mode moves the whole span parallel to ts-te, so that the
// edge through point falls on that line.
void BeamFormSpan::AlignTo(int mode, const sys::Point2d& ts, const sys::Point2d& te,
                           const sys::Point2d& point) {
    const sys::Point2d d = (end - start).Normalized();
    sys::Point2d e = (te - ts).Normalized();
    if (mode == 1 || mode == 2) {
        sys::Point2d x;
        // Parallel lines have no meeting point, and the span stays as it is.
        if (!MeetLines(start, d, ts, e, &x)) return;
        (mode == 1 ? start : end) = x;
        return;
    }
    // Signed distance of the picked edge from the axis, measured along the span's perpendicular.
    const double h = (point - start).Dot(d.Perpendicular());
    sys::Point2d base = ts;
    const double dot = e.Dot(d);
    // A target more than about 53 degrees off the span's direction is refused. Below that the
    // target direction is turned, if need be, to run the same way as the span, so that start and
    // end do not change places and h keeps its sign.
    if (std::fabs(dot) < 0.6) return;
    if (dot < 0) {
        e = e.Negated();
        base = te;
    }
    const double length = (end - start).Length();
    // For a span (0, 0)-(6000, 0) with its edge at y = 150 and a target along y = 1000, h is 150
    // and the foot is (0, 1000); the span becomes (0, 850)-(6000, 850) and its edge lies on the
    // target.
    const sys::Point2d foot = base.Add(e.Multiply((start - base).Dot(e)));
    // The picked edge lies h to the side of the axis: the axis ends up h off the target.
    start = foot.Subtract(e.Perpendicular().Multiply(h));
    end = start.Add(e.Multiply(length));
}

void BeamFormSpan::PlaceLabel() {
    // A zero labelDirection marks a label not yet placed. Once it is set, later calls from this or
    // another span leave the label alone.
    if (owner == nullptr || owner->labelDirection.x != 0 || owner->labelDirection.y != 0) return;
    std::vector<sys::Point2d> axis;
    const int length = Centreline(&axis);
    // The distance left to walk along the axis. With segments of 1000 and 3000 and a ratio of 0.5
    // it starts at 2000, drops to 1000 after the first segment, and the anchor falls 1000 into the
    // second.
    double remaining = length * owner->LabelRatio();
    sys::Point2d base = axis.front();
    sys::Point2d direction = (end - start).Normalized();
    for (std::size_t i = 0; i + 1 < axis.size(); ++i) {
        const sys::Point2d seg = axis[i + 1] - axis[i];
        const double l = seg.Length();
        direction = seg.Normalized();
        // The last segment takes whatever is left, cut to its own length, so the anchor cannot run
        // past the end of the axis.
        if (remaining <= l || i + 2 == axis.size()) {
            base = axis[i].Add(direction.Multiply(std::min(remaining, l)));
            break;
        }
        remaining -= l;
    }
    owner->labelBase = base;
    owner->labelDirection = (owner->labelPlace & 1) != 0 ? direction.Negated() : direction;
}

namespace {

// The free end q moved onto the first face of a support along v.
sys::Point2d ExtendPointToNeighbour(const ZrdMBFouces& member, const sys::Point2d& q, const sys::Point2d& v,
                                    int top, int bottom) {
    const sys::Point2d n = v.Perpendicular();
    // The search box reaches 600 ahead of q and 100 to either side. All four corners go in because
    // v may be slanted, and two opposite ones would not span the bounds.
    sys::Bound2d box(q.Subtract(n.Multiply(100)), q.Add(v.Multiply(600)).Add(n.Multiply(100)));
    box.Extend(q.Add(n.Multiply(100)));
    box.Extend(q.Add(v.Multiply(600)).Subtract(n.Multiply(100)));
    std::vector<LineHit> hits;
    for (const auto& record : BeamFormNeighbours()) {
        // The member must not extend to its own outline. A handle of 0 identifies nothing, so such
        // a member is recognised by its address in the next test.
        if (record->entity != nullptr && record->entity->Handle() == member.Handle() && member.Handle() != 0)
            continue;
        if (record->entity == &member) continue;
        if (!NeighbourOverlapsRange(*record, box, top, bottom)) continue;
        std::vector<BeamFormEdge> edges;
        EdgesFromOutline(record->outline, &edges);
        LineSegmentIntersections(q, v, edges, &hits);
    }
    if (hits.empty()) return q;
    std::stable_sort(hits.begin(), hits.end(), [](const LineHit& a, const LineHit& b) { return a.t < b.t; });
    return hits.front().point;
}

} // namespace

void BeamFormSpan::ExtendToSupports(int index) {
    if (owner == nullptr) return;
    const SpanElevations v = Elevations();
    const int count = owner->SpanCount();
    // An end counts as joined when the neighbouring span's end lies within about 2.2 of it
    // (squared distance up to 5). Joined ends are not extended, which keeps the chain together.
    const bool freeStart =
        index == 0 || (owner->spans[static_cast<std::size_t>(index - 1)].end - start).LengthSquared() > 5;
    const bool freeEnd = index == count - 1 ||
                         (owner->spans[static_cast<std::size_t>(index + 1)].start - end).LengthSquared() > 5;
    if (freeStart)
        start = ExtendPointToNeighbour(*owner, start, (start - end).Normalized(), v.topStart, v.bottomStart);
    // start may have moved by now, but along the span's own line, so the direction to end is still
    // the same.
    if (freeEnd) end = ExtendPointToNeighbour(*owner, end, (end - start).Normalized(), v.topEnd, v.bottomEnd);
}

void ZrdMBFouces::ExtendEnds(const std::vector<ZrdMBFouces*>& members) {
    ClearBeamFormNeighbours();
    for (ZrdMBFouces* member : members) {
        if (member == nullptr) continue;
        CollectBeamFormNeighbours(member, 0, true);
        if (BeamFormNeighbours().empty()) break;
        // ExtendToSupports does nothing on a span without an owner, so the spans are adopted
        // before the loop.
        member->AdoptSpans();
        for (int i = 0; i < member->SpanCount(); ++i)
            member->spans[static_cast<std::size_t>(i)].ExtendToSupports(i);
        member->Rebuild(false);
    }
    // The neighbour list is shared and its records point to entities, so it is emptied again and
    // does not outlive the call.
    ClearBeamFormNeighbours();
}

namespace {

// The first segment of the polyline that the picked edge lies on; -1 if none.
int FindEdgeOnLine(const BeamFormEdge& picked, const std::vector<sys::Point2d>& line, bool closed) {
    const std::size_t n = line.size();
    // A closed line has one more segment, from the last point back to the first; the modulo below
    // supplies its end.
    const std::size_t segments = closed ? n : (n > 0 ? n - 1 : 0);
    for (std::size_t j = 0; j < segments; ++j) {
        const sys::Point2d& a = line[j];
        const sys::Point2d& b = line[(j + 1) % n];
        if (!sys::Bound2d(a, b).Intersects(picked.bounds)) continue;
        auto near = [](const sys::Point2d& p, const sys::Point2d& q) { return (p - q).LengthSquared() <= 2; };
        // Matching end points, in either order and within about 1.4, settle it at once, without
        // the direction and overlap tests below.
        if ((near(a, picked.start) && near(b, picked.end)) ||
            (near(a, picked.end) && near(b, picked.start))) {
            return static_cast<int>(j);
        }
        const sys::Point2d d = (b - a).Normalized();
        // The directions may differ by about 0.14 degrees, in the same or the opposite sense.
        if (std::fabs(d.Dot(picked.direction)) < 0.999997) continue;
        double ta = (a - picked.start).Dot(picked.direction);
        double tb = (b - picked.start).Dot(picked.direction);
        if (ta > tb) std::swap(ta, tb);
        // The common stretch, measured along the picked edge. A picked edge 1000 long and a
        // segment from 900 to 2000 share 100; less than 1 is no match, so segments that merely
        // touch end to end are passed over.
        const double lo = std::max(ta, 0.0);
        const double hi = std::min(tb, picked.length);
        if (hi - lo < 1) continue;
        if (std::fabs((a - picked.start).Dot(picked.normal)) > 5) continue;
        return static_cast<int>(j);
    }
    return -1;
}

} // namespace

void ZrdMBFouces::AlignEdge(const sys::Point2d& ps, const sys::Point2d& pe, const sys::Point2d& ts,
                            const sys::Point2d& te) {
    BeamFormEdge picked = MakeBeamFormEdge(ps, pe, -1, -1, nullptr, nullptr);
    AdoptSpans();
    // The first match wins and ends the search. Within a span the start is tried first, then the
    // end, then the outline, so an end line is taken as an end before the outline is looked at.
    for (BeamFormSpan& span : spans) {
        for (int atStart = 1; atStart >= 0; --atStart) {
            std::vector<sys::Point2d> cut;
            span.CutLine(&cut, atStart == 1);
            // Without a cut line the end is taken as square: a line across the axis, half the
            // width to each side.
            if (cut.empty()) {
                const sys::Point2d q = atStart == 1 ? span.start : span.end;
                const sys::Point2d n =
                    (span.end - span.start).Normalized().Perpendicular().Multiply(span.Width() / 2);
                cut = {q - n, q + n};
            }
            if (FindEdgeOnLine(picked, cut, false) >= 0) {
                span.AlignTo(atStart == 1 ? 1 : 2, ts, te, {});
                return;
            }
        }
        // The parallel move works from the straight line between the ends, so a bulged span can be
        // aligned by its ends alone.
        if (span.bulge == 0.0f) {
            std::vector<sys::Point2d> outline;
            span.Outline(&outline);
            const int j = FindEdgeOnLine(picked, outline, true);
            if (j >= 0) {
                // Any point of the matched segment gives AlignTo the distance of that edge from
                // the axis; its first vertex is used.
                span.AlignTo(0, ts, te, outline[static_cast<std::size_t>(j)]);
                return;
            }
        }
    }
}

} // namespace zelmont
