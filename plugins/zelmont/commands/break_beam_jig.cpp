/*
 * Turns picked points into break requests, which reach the member through GetProperty. The centre
 * lines are copied once at construction, and LocatePoint measures against that copy for both the
 * picks and the preview, so the two agree. TakePoint fills the start and the end in turn and
 * breaks at once when a pick falls in a joint; BreakBetweenPoints is called after both are taken.
 * A break does not refresh the copied centre lines.
 */
#include "plugins/zelmont/commands/break_beam_jig.h"

#include <cmath>

#include "plugins/zelmont/beam/beam_form_requests.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/draw/world_draw.h"

namespace zelmont {

namespace {

// The request is taken by value because its transaction is filled in here. The member is fetched
// again by id inside that transaction; if the id no longer gives a beam, an empty transaction is
// committed.
void Break(std::uint64_t member, sys::Database& database, BeamFormBreakRequest request) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    request.transaction = transaction;
    if (auto* beam = dynamic_cast<ZrdMBFouces*>(transaction->GetObject(member, true)))
        beam->GetProperty(4004, &request);
    transaction->Commit();
}

} // namespace

BreakBeamJig::BreakBeamJig(std::uint64_t id, const ZrdMBFouces& beam) : member(id) {
    beam.GetProperty(4003, &spans);
}

// Checks the spans in order, each one before the gap that precedes it, and the first hit wins. The
// three outputs are written only on a hit; on 0 the point stays as it was passed.
int BreakBeamJig::LocatePoint(sys::Point2d* point, sys::Point2d* direction, int* index) const {
    const sys::Point2d p = *point;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const std::vector<sys::Point2d>& c = spans[i].points;
        for (std::size_t k = 0; k + 1 < c.size(); ++k) {
            const sys::Point2d t = (c[k + 1] - c[k]).Normalized();
            const double l = (c[k + 1] - c[k]).Dot(t);
            // along is the distance from the segment's start and across the distance from its
            // line. For a segment from (0,0) to (100,0), width 100 and a point (30,40), along is
            // 30 and across 40, within the limit of 52, so the point becomes (30,0).
            const double along = (p - c[k]).Dot(t);
            const double across = std::fabs((p - c[k]).Dot(sys::Point2d(-t.y, t.x)));
            // The start of a segment is excluded and its end included, so a vertex on a straight
            // chain belongs to one segment only. The factor 0.52 reaches slightly past the half
            // width, so a pick on the beam's edge still counts.
            if (along > 0 && along <= l && across <= 0.52 * spans[i].width) {
                *index = static_cast<int>(i);
                *direction = t;
                *point = c[k].Add(t.Multiply(along));
                return 1;
            }
        }
        if (i > 0 && !spans[i - 1].points.empty() && !c.empty()) {
            const sys::Point2d q = spans[i - 1].points.back();
            const sys::Point2d s = c.front();
            const double g = (s - q).Length();
            // Spans whose ends are 10 or less apart have no joint to hit, so a point there can
            // only be found on a span.
            if (g > 10) {
                const sys::Point2d t = (s - q).Normalized();
                const double along = (p - q).Dot(t);
                // Only a point within the gap counts: not one behind it, and not one off to
                // the side farther than a point on a span may lie.
                const double across = std::fabs((p - q).Dot(sys::Point2d(-t.y, t.x)));
                // One unit is kept clear at both ends of the gap: with a gap of 300, along must
                // lie between 1 and 299. The side limit and the reported index are those of the
                // span before the gap.
                if (along > 1 && along < g - 1 && across <= 0.52 * spans[i - 1].width) {
                    *index = static_cast<int>(i) - 1;
                    *direction = t;
                    *point = q.Add(t.Multiply(along));
                    return 2;
                }
            }
        }
    }
    return 0;
}

// haveStart flips with each call, also when the point misses the member. A hit replaces the stored
// point by its projection on the centre line, while a miss keeps the raw point and the previous
// span index.
int BreakBeamJig::TakePoint(const sys::Point2d& point, sys::Database& database) {
    sys::Point2d direction;
    int result;
    int span = 0;
    if (!haveStart) {
        startPoint = point;
        haveStart = true;
        result = LocatePoint(&startPoint, &direction, &span);
        if (result != 0) startSpan = span;
    } else {
        endPoint = point;
        haveStart = false;
        result = LocatePoint(&endPoint, &direction, &span);
        if (result != 0) endSpan = span;
    }
    if (result == 2) BreakAtJoint(span, database);
    return result;
}

void BreakBeamJig::BreakAtJoint(int span, sys::Database& database) {
    BeamFormBreakRequest request;
    request.span = span;
    request.mode = 2;
    Break(member, database, request);
}

void BreakBeamJig::BreakBetweenPoints(sys::Database& database) {
    if (startSpan != endSpan) return;
    sys::Point2d a = startPoint, b = endPoint, d;
    int i = -1, j = -1;
    // Both points are located again, on copies, because a missed pick leaves an old span index
    // behind. Only two points inside the same span go through; a point in a joint returns 2 and
    // ends the call.
    if (LocatePoint(&a, &d, &i) != 1 || LocatePoint(&b, &d, &j) != 1 || i != startSpan || j != startSpan)
        return;
    BeamFormBreakRequest request;
    request.span = startSpan;
    // The jig's mode and the request's mode are numbered differently: 1 here becomes 3, and 0
    // becomes 1.
    request.mode = mode == 1 ? 3 : 1;
    request.a = startPoint;
    request.b = endPoint;
    Break(member, database, request);
}

void BreakBeamJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    sys::Point2d p(cursor.point.x, cursor.point.y);
    sys::Point2d t(1, 0);
    int index = 0;
    const int where = LocatePoint(&p, &t, &index);
    // index means something only after a hit; off the member the width is 0 and nothing but the
    // colour is set.
    const double w = where != 0 ? spans[static_cast<std::size_t>(index)].width : 0;
    const sys::Point2d n(-t.y, t.x);
    const sys::Point2d h = n.Multiply(w * 0.5);
    draw->SetColor(0, 255, 0);
    if (where == 1) {
        draw->DrawText(p.ToPoint3d(), mode == 1 ? L"打断梁" : L"打断跨", 100, 0, 0, 0.7f);
        if (haveStart) {
            draw->DrawLine2d(startPoint, p);
            draw->DrawLine2d(startPoint.Add(h), startPoint.Subtract(h));
            draw->DrawLine2d(p.Add(h), p.Subtract(h));
        }
    } else if (where == 2) {
        // Draws two arrows pointing away from the joint, one for each sign of s. Each has a bar
        // across the beam 10 from the point, a shaft from 10 to 49 and a head with its tip at 50.
        for (const double s : {1.0, -1.0}) {
            const sys::Point2d u = t.Multiply(s);
            const sys::Point2d a[2] = {p.Add(h).Add(u.Multiply(10)), p.Subtract(h).Add(u.Multiply(10))};
            const sys::Point2d b[2] = {p.Add(u.Multiply(10)), p.Add(u.Multiply(49))};
            const sys::Point2d c[3] = {p.Add(n.Multiply(20)).Add(u.Multiply(40)), p.Add(u.Multiply(50)),
                                       p.Subtract(n.Multiply(20)).Add(u.Multiply(40))};
            draw->DrawPolyline(a, 2, 5, false);
            draw->DrawPolyline(b, 2, 5, false);
            draw->DrawPolyline(c, 3, 5, false);
        }
    }
}

} // namespace zelmont
